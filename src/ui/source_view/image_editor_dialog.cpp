/*
 * Takes an editor dialog through one begin() and at most one finish(): the first show starts
 * editing, and done() ends it. A derived class has to call completeForm() beforehand, since the
 * styling needs the label it hands over.
 */
#include "ui/source_view/image_editor_dialog.h"

#include "ui/widgets/appearance/dpi_scale.h"
#include "ui/widgets/appearance/editor_window.h"
#include "ui/widgets/appearance/theme.h"

#include <QEvent>
#include <QLabel>

ImageEditorDialog::ImageEditorDialog(QWidget* parent) : QDialog(parent, editorWindowFlags)
{
    setModal(true);
    setSizeGripEnabled(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void ImageEditorDialog::completeForm(QLabel* instructions)
{
    instructions_ = instructions;
    dpiScale(this);
    coverParentWindow(*this);
    updateStyle();
}

void ImageEditorDialog::showEvent(QShowEvent* event)
{
    if (phase_ == Phase::constructed) {
        // The phase changes before begin(), so a done() called from within it still reaches
        // finish().
        phase_ = Phase::editing;
        begin();
    }
    QDialog::showEvent(event);
}

void ImageEditorDialog::done(int result)
{
    QDialog::done(result);
    // A dialog closed without being shown goes straight to finished, so neither finish() nor a
    // later begin() runs.
    if (std::exchange(phase_, Phase::finished) == Phase::editing)
        finish(result == Accepted);
}

void ImageEditorDialog::changeEvent(QEvent* event)
{
    if (instructions_ && (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange))
        updateStyle();
    QDialog::changeEvent(event);
}

void ImageEditorDialog::updateStyle()
{
    instructions_->setStyleSheet(isDarkTheme() ? "background-color: #2a2a2a; color: white;"
                                               : "background-color: white; color: black;");
}
