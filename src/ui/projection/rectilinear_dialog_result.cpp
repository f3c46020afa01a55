// Rendering a projection at its full size, and saving or printing the result.

#include "core/stream/stream_image.h"
#include "photo/options/global_config.h"
#include "ui/poster/print_poster_dialog.h"
#include "ui/projection/projection_catalog.h"
#include "ui/projection/projection_saving.h"
#include "ui/projection/rectilinear_dialog.h"
#include "ui/projection/result_view.h"
#include "ui/services/messages.h"
#include "ui/services/progress.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui/widgets/language/formatted.h"
#include "ui_rectilinear_dialog.h"

#include <QScopedValueRollback>

using namespace vlx;
using VxRenderer::StreamImage;

namespace {

// The place of the result sheet in the tab widget. Showing and removing it both rely on this
// index.
constexpr int resultTab = 1;

} // namespace

// Creates result_ first, because showResult at the end already uses it. The save and print slots
// take the image without a check. They rely on showResult, which enables both buttons just while
// there is one.
void RectilinearDialog::setUpResultSheet()
{
    result_ = std::make_unique<ResultView>(*ui_->resultCanvas, source_);
    connect(result_.get(), &ResultView::zoomChanged, ui_->zoomLabel, &QLabel::setText);
    connect(ui_->renderButton, &QPushButton::clicked, this, &RectilinearDialog::render);

    const auto setUp = [this](QPushButton* button, tIcons icon, auto action) {
        button->setIcon(IconList::get(icon));
        connect(button, &QPushButton::clicked, this, action);
    };
    setUp(ui_->rSizeButton, tIcons::fullSize, [this] { result_->zoomToOriginalSize(); });
    setUp(ui_->zoomInButton, tIcons::zoomIn, [this] { result_->zoomIn(); });
    setUp(ui_->zoomOutButton, tIcons::zoomOut, [this] { result_->zoomOut(); });
    setUp(ui_->saveButton, tIcons::saveImage, [this] { save(*result_->image()); });
    setUp(ui_->printButton, tIcons::printer, [this] {
        PrintPosterDialog(this, {*result_->image(), source_.tonemapper(), source_.displayTransform()},
                          /*initialColumns=*/1)
            .exec();
    });
    showResult(nullptr);
}

void RectilinearDialog::render()
{
    // Takes over a size that is still being typed, so that the size below is the one on screen.
    if (editTimer_.isActive())
        refresh();
    const tSize size = source_.actualSize(settings_);
    const int limit = globalConfig.maxInternalRenderSize;
    // Computed in 64 bits, since 50,000 x 50,000 pixels exceed a 32-bit int. The division drops
    // the remainder: with a limit of 100, an image of 100,999,999 pixels still counts as 100 and
    // is kept in memory.
    const bool toDisk = int64_t(size.width) * size.height / 1'000'000 > limit;
    if (toDisk &&
        !Messages::confirm(
            this, tr("Hinweis!"),
            formatted(
                tr("Größen über %d Megapixel können nur direkt auf einen Datenträger ausgegeben werden! Fortfahren?"),
                limit)))
        return;

    // Takes the previous result away before the work starts. If rendering fails, no old image
    // remains that could be saved under the new settings.
    showResult(nullptr);
    std::unique_ptr<StreamImage> image = renderOutput();
    if (!image)
        return Messages::error(tr("Fehler beim Speichern! Datenträger voll oder schreibgeschützt?"), this);
    // Reached after success, so settings that failed to render do not enter the list.
    addSettingToLastUsed(settings_);
    populateLastUsedBox();
    // The large image is handed to save and released when this method ends; it gets no result tab.
    // Smaller ones pass to result_.
    if (toDisk)
        save(*image);
    else
        showResult(std::move(image));
}

std::unique_ptr<StreamImage> RectilinearDialog::renderOutput()
{
    // Holds back renderPreview during the work. The old value returns however the method is left,
    // also by an exception.
    const QScopedValueRollback busy(rendering_, true);
    const WaitCursor waiting;
    const ProgressScope progress(/*cancelAllowed=*/false, this);
    Progress::setStatusMsg(tr("Projektion erstellen..."));
    return renderProjection(source_, settings_, Progress::setFraction);
}

void RectilinearDialog::showResult(std::unique_ptr<StreamImage> image)
{
    // The pointer is tested up here because the move in the last line leaves it empty.
    ui_->saveButton->setEnabled(image != nullptr);
    ui_->printButton->setEnabled(image != nullptr);
    if (image) {
        ui_->tabWidget->insertTab(resultTab, ui_->resultSheet, tr("Ergebnis"));
        ui_->tabWidget->setCurrentIndex(resultTab);
    } else {
        // Removing a tab does not delete its page, so resultSheet can be inserted again for the
        // next result.
        ui_->tabWidget->removeTab(resultTab);
    }
    result_->setImage(std::move(image));
}

void RectilinearDialog::save(StreamImage& image)
{
    if (project_)
        saveProjection(this, image, *project_);
}
