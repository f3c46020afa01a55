#pragma once

#include "support/modal.h"

#include <QFileDialog>
#include <QLineEdit>

namespace vlx::test {

/// Types the paths into an open file dialog and accepts it.
inline void chooseFiles(QFileDialog& dialog, const QStringList& paths)
{
    control<QLineEdit>(dialog, "fileNameEdit").setText(paths.size() == 1 ? paths[0] : '"' + paths.join("\" \"") + '"');
    static_cast<QDialog&>(dialog).accept();
}

} // namespace vlx::test
