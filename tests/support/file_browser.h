#pragma once

#include "support/modal.h"

#include <QFileDialog>
#include <QLineEdit>

namespace vlx::test {

/// Types the paths into an open file dialog and accepts it, whether its name field has the focus or not. Answer every
/// file dialog so: QFileDialog::selectFile() leaves a name field that has the focus as it is, so that a dialog whose
/// window was activated before the answer came would stay open without a name, and the test would wait in its exec().
inline void chooseFiles(QFileDialog& dialog, const QStringList& paths)
{
    control<QLineEdit>(dialog, "fileNameEdit").setText(paths.size() == 1 ? paths[0] : '"' + paths.join("\" \"") + '"');
    static_cast<QDialog&>(dialog).accept();
}

} // namespace vlx::test
