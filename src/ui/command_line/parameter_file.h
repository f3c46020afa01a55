#pragma once

#include <QString>

#include <optional>
#include <sys/types.h>

/// What a parameter file holds, or why it cannot be read.
struct ParameterFile {
    enum class Problem { none, missing, folder, forbidden, linkLoop, tooLong, noWriter, unreadable };

    QString text;
    Problem problem = Problem::none; ///< `none` where `text` is all of it
    int systemError = 0;             ///< the errno of an `unreadable` file, for which there are no words of our own
};

/// The file that a path leads to, the same for all its names: links, relative and absolute paths, "/dev/stdin" and
/// "/dev/fd/N" of a pipe. Its kind belongs to it: the node of a pipe that was removed may be given to a new plain file.
struct FileIdentity {
    dev_t device;
    ino_t node;
    mode_t kind; ///< the file type bits of st_mode
    auto operator<=>(const FileIdentity&) const = default;
};

/// Empty where `path` leads to nothing. Opens nothing, so a pipe keeps its text.
std::optional<FileIdentity> identityOf(const QString& path);

/// Reads the parameter file at `path` whole, as UTF-8. What can be read only once, such as a pipe or a terminal, is
/// read once in the program's life: a second call for the same file, by any name, returns what the first one found.
/// A named pipe that no program opens for writing within a second is an error rather than a wait for ever.
ParameterFile readParameterFile(const QString& path);

/// Why `file`, read from `path`, cannot be used: a sentence that names the file, in the user's language as it is when
/// this is called. Empty where the file was read.
QString parameterFileError(const QString& path, const ParameterFile& file);
