#pragma once

#include <functional>
#include <string>

namespace vlx {

enum class PrivateFolder { ready, foreign, failed };

/// Creates `path` for its owner alone if it is missing. A link, or a folder of another user, is `foreign`.
PrivateFolder makePrivateFolder(std::wstring path);

/// Says, for its lifetime, that this process works in a folder. The system withdraws it after a crash.
class FolderClaim {
public:
    /// Runs `whileAlone`, if given, when nobody else claims the folder; newcomers wait until it has returned.
    explicit FolderClaim(const std::wstring& folder, const std::function<void()>& whileAlone = {});
    ~FolderClaim();
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;

private:
    int descriptor_;
};

} // namespace vlx
