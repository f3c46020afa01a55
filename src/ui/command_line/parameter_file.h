#pragma once

#include <QString>

/// What a parameter file holds, or why it cannot be read.
struct ParameterFile {
    enum class Problem { none, unreadable, tooLong, noWriter };

    QString text;
    Problem problem = Problem::none; ///< `none` where `text` is all of it
    QString systemReason;            ///< the system's words for an `unreadable` file
};

/// Reads the parameter file at `path` whole, as UTF-8. A pipe, such as "/dev/stdin" or a named one, is read once in
/// the program's life: a second call returns what the first one found. A named pipe that no program opens for
/// writing within a second is an error rather than a wait for ever.
ParameterFile readParameterFile(const QString& path);

/// Why `file`, read from `path`, cannot be used: a sentence that names the file, in the user's language as it is when
/// this is called. Empty where the file was read.
QString parameterFileError(const QString& path, const ParameterFile& file);
