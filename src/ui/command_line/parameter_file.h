#pragma once

#include <QString>

/// What a parameter file holds, or why it cannot be read.
struct ParameterFile {
    QString text;
    QString error; ///< a sentence that names the file; empty when `text` is all of it
};

/// Reads the parameter file at `path` whole, as UTF-8. A pipe, such as "/dev/stdin" or a named one, is read once in
/// the program's life: a second call returns what the first one found. A named pipe that no program opens for
/// writing within a second is an error rather than a wait for ever.
ParameterFile readParameterFile(const QString& path);
