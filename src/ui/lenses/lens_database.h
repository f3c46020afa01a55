#pragma once

#include <QString>

#include <array>
#include <vector>

/// One named set of lens settings.
struct lensDBEntry {
    /// As the file stores them; these are not the engine's lens codes.
    enum LensType : int { rectilinear = 0, fullFrameFisheye = 1, circularFisheye = 2 };
    using Distortion = std::array<double, 6>; ///< a, b, c, d, and the centre's shift in x and y
    using Vignetting = std::array<double, 3>;

    bool operator==(const lensDBEntry&) const = default;

    QString name{};
    double focalLength = 35; ///< millimetres
    int lensType = rectilinear;
    Distortion distortion{};
    Vignetting vignetting{};
    std::array<int, 2> reserved{}; ///< only carried through the file
};

/// `entry` with the value of `fallback` in place of every number that no lens can have.
lensDBEntry checkedEntry(lensDBEntry entry, const lensDBEntry& fallback);

/// The user's stored lenses: a UTF-8 text file with one entry per line, in 14 columns between tabs.
class LensDatabase {
public:
    /// Reads the file, skipping lines that are no entry. A missing file is an empty database.
    explicit LensDatabase(std::wstring path);

    const std::wstring& path() const { return path_; }
    const std::vector<lensDBEntry>& entries() const { return entries_; }
    /// Compares exactly; -1 when there is none.
    int indexOf(const QString& name) const;
    /// `name` as the file can hold it.
    static QString storableName(QString name);

    // Both rewrite the file. When that fails, or the file could not be read, they answer false and nothing changes.

    /// Replaces the entry of that name, or adds it and sorts the list. The name must not be empty.
    [[nodiscard]] bool store(lensDBEntry entry);
    [[nodiscard]] bool remove(int index);

private:
    bool commit(std::vector<lensDBEntry> entries);

    std::wstring path_;
    std::vector<lensDBEntry> entries_;
    bool unreadable_ = false;
};
