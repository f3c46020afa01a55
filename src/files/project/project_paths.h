#pragma once

#include <optional>
#include <string>

namespace vlx {

/// True when `path` is a file that can be read.
bool FileExists(const std::wstring& path);

/// How a project names the files it uses, and finds them again. A file beside the project is stored by its bare
/// name, so that the folder can be moved; any other by its full path.
class ProjectPaths {
public:
    static constexpr size_t maxStoredBytes = 1023;

    /// `alternativeFolder`, if not empty, is where the user says that missing files are.
    explicit ProjectPaths(const std::wstring& projectFile, std::wstring alternativeFolder = {});

    /// The UTF-8 name to store; nothing when it is too long for the file format.
    std::optional<std::string> getImgFileName(const std::wstring& path) const;
    /// The full path that a stored name stands for.
    std::wstring expandPath(const std::string& storedName) const;

    /// Where a source image is taken from: with an alternative folder, always from there.
    std::wstring sourceImagePath(const std::string& storedName) const;
    /// Finds the picture of a layer or a hotspot: where it was, else in the alternative folder, else in one that the
    /// user names, which then becomes the alternative. Empty when the user gives up.
    std::wstring checkExistence(const std::string& storedName);

private:
    std::wstring folder_;
    std::wstring alternativeFolder_;
};

} // namespace vlx
