#pragma once

#include "files/viewer/applet_interface.h"

#include <QDialog>

#include <memory>

class Ui_ExportDialog;

namespace quorfx {

/// Asks for the page's file, the viewer's size, the JPEG quality and the start view.
class ExportDialog : public QDialog {
    Q_OBJECT

public:
    /// The settings go straight into `record`, also if the user then cancels.
    explicit ExportDialog(_AppletRecord& record);
    ~ExportDialog() override;

    /// Runs the dialog with `page` as the proposed file, and replaces that if the user accepts.
    bool edit(QString& page);

    void accept() override;

private:
    void showSize();
    void storeSize();
    void browse();
    void pickStartView();

    std::unique_ptr<Ui_ExportDialog> ui_;
    _AppletRecord& record_;
    QString confirmedPage_; ///< the user has agreed to replace this one
};

} // namespace quorfx
