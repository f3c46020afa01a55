#pragma once

#include <QString>

namespace vlx {

/// Why a file cannot be written as `path` as things stand, in the system's words; empty when it can. Saving writes
/// beside the target and renames, so this asks the same of the folder and of the target as a save would. Leaves
/// nothing behind. A disk that fills up during the write is not foreseen.
QString outputProblem(const QString& path);

} // namespace vlx
