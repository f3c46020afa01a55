/*
 * Lets the user size a poster, choose its pages and print them, with one PosterLayout behind all
 * the controls. Input changes the layout first; then the edits are rewritten from it and
 * PosterPreview::followLayout brings the preview along. The preview holds the page selection and
 * reports changes by a signal, which refreshes the labels. A new printer or other paper goes
 * through followPrinter, because lengths and pages depend on the printer's metrics. Printing asks
 * for the target, reads the selection again and runs printPoster.
 */
#include "ui/poster/print_poster_dialog.h"

#include "core/stream/stream_image.h"
#include "photo/options/global_config.h"
#include "ui/file_dialogs/file_chooser.h"
#include "ui/poster/poster_preview.h"
#include "ui/services/messages.h"
#include "ui/services/progress.h"
#include "ui/widgets/appearance/dpi_scale.h"
#include "ui/widgets/appearance/editor_window.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui/widgets/language/formatted.h"
#include "ui/widgets/numbers/show_value.h"
#include "ui_print_poster_dialog.h"

#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QShowEvent>
#include <QToolBar>

namespace {

constexpr auto valueChanged = qOverload<double>(&QDoubleSpinBox::valueChanged);
constexpr auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);

} // namespace

// The preview borrows the members poster_ and layout_, not the arguments. It is made once the
// layout has its page and, as the last member, is destroyed first. The border controls are filled
// before they are connected; otherwise filling them could already run changeSetup.
PrintPosterDialog::PrintPosterDialog(QWidget* parent, const PrintPosterDef& poster, int initialColumns)
    : QDialog(parent, editorWindowFlags), ui_(std::make_unique<Ui_PrintPosterDialog>()), poster_(poster),
      initialColumns_(initialColumns), printer_(GetCurrentPrinter()),
      layout_({poster.image.width(), poster.image.height()})
{
    ui_->setupUi(this);
    if (!hasSystemPrinter()) {
        ui_->printAction->setText(QObject::tr("Als PDF drucken..."));
        ui_->printAction->setToolTip(QObject::tr("Es ist kein Drucker eingerichtet; das Poster wird in eine PDF-Datei "
                                                 "gedruckt."));
    }
    layout_.setPage(PageMetrics::of(*printer_), PageSetup::load());
    preview_ = std::make_unique<PosterPreview>(*ui_->previewArea, poster_, layout_);

    buildToolBar();
    UpdateBorderControls();
    connectSizeControls();
    connectPageControls();
    connectPreviewCommands();
    dpiScale(this);
}

// Runs however the dialog was closed, so the page setup is kept after a cancel too.
PrintPosterDialog::~PrintPosterDialog()
{
    layout_.setup().save();
}

void PrintPosterDialog::buildToolBar()
{
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize({24, 24});
    bar->setStyleSheet("QToolBar QToolButton { padding: 6px; }");
    ui_->topToolbarWidget->layout()->addWidget(bar);

    const auto add = [bar](QAction* action, tIcons icon) {
        action->setIcon(IconList::get(icon));
        bar->addAction(action);
    };
    add(ui_->printAction, tIcons::printer);
    add(ui_->printerSetupAction, tIcons::printerSetup);
    bar->addSeparator();
    add(ui_->pageSizeAction, tIcons::fileMagnify);
    add(ui_->zoomInAction, tIcons::zoomIn);
    add(ui_->zoomOutAction, tIcons::zoomOut);
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    add(ui_->cancelAction, tIcons::close);

    connect(ui_->printAction, &QAction::triggered, this, &PrintPosterDialog::PrintPosterImg);
    connect(ui_->printerSetupAction, &QAction::triggered, this, &PrintPosterDialog::setUpPrinter);
    connect(ui_->cancelAction, &QAction::triggered, this, &QDialog::reject);
}

void PrintPosterDialog::connectSizeControls()
{
    connect(ui_->widthEdit, valueChanged, this, [this](double width) { setSide(Qt::Horizontal, width); });
    connect(ui_->heightEdit, valueChanged, this, [this](double height) { setSide(Qt::Vertical, height); });
    // A new unit changes only the numbers shown; the poster keeps its size in dots.
    connect(ui_->unitBox, indexChanged, this, &PrintPosterDialog::UpdateImageControls);
    connect(ui_->positionBox, indexChanged, this, [this](int position) {
        layout_.setPosition(position);
        preview_->followLayout();
    });

    const auto resizesOnClick = [this](QPushButton* button, const std::function<void()>& resize) {
        // `resize` refers to a temporary of the caller, so the connection keeps its own copy.
        connect(button, &QPushButton::clicked, this, [this, resize] {
            resize();
            showNewSize();
        });
    };
    // At least 1, since 9 / 10 is 0 in whole numbers. The step is taken from the width at each
    // click: 2000 grows by 200 to 2200, and a step back then takes off 220 and asks for 1980.
    const auto tenth = [this] { return std::max(layout_.size().width() / 10, 1); };
    resizesOnClick(ui_->bigger10Button, [this, tenth] { layout_.setWidth(layout_.size().width() + tenth()); });
    resizesOnClick(ui_->smaller10Button, [this, tenth] { layout_.setWidth(layout_.size().width() - tenth()); });
    resizesOnClick(ui_->pageWidthButton, [this] { layout_.SetPageNumber(layout_.grid().width(), Qt::Horizontal); });
    resizesOnClick(ui_->pageHeightButton, [this] { layout_.SetPageNumber(layout_.grid().height(), Qt::Vertical); });
}

void PrintPosterDialog::connectPageControls()
{
    // `side` is copied because the connection outlives the loop. The inner lambda may use
    // references, since changeSetup calls it before returning.
    for (size_t side = 0; side < borderEdits().size(); ++side)
        connect(borderEdits()[side], valueChanged, this,
                [this, side](double border) { changeSetup([&](PageSetup& setup) { setup.borders[side] = border; }); });
    connect(ui_->borderUnitBox, indexChanged, this,
            [this](int unit) { changeSetup([&](PageSetup& setup) { setup.setBorderUnit(LengthUnit(unit)); }); });
    connect(ui_->fillEdit, valueChanged, this,
            [this](double overlap) { changeSetup([&](PageSetup& setup) { setup.overlap = overlap; }); });
    connect(ui_->cutMarkersBox, &QCheckBox::toggled, this,
            [this](bool on) { changeSetup([&](PageSetup& setup) { setup.cutMarks = on; }); });
    connect(ui_->glueStripsBox, &QCheckBox::toggled, this,
            [this](bool on) { changeSetup([&](PageSetup& setup) { setup.glueStrips = on; }); });
}

void PrintPosterDialog::connectPreviewCommands()
{
    PosterPreview* preview = preview_.get();
    connect(ui_->pageSizeAction, &QAction::triggered, preview, &PosterPreview::zoomToFit);
    connect(ui_->zoomInAction, &QAction::triggered, preview, &PosterPreview::zoomIn);
    connect(ui_->zoomOutAction, &QAction::triggered, preview, &PosterPreview::zoomOut);
    connect(ui_->selectAllPagesAction, &QAction::triggered, preview, [preview] { preview->selectAll(true); });
    connect(ui_->deselectPagesAction, &QAction::triggered, preview, [preview] { preview->selectAll(false); });
    connect(preview, &PosterPreview::selectionChanged, this, &PrintPosterDialog::UpdatePageLabel);
    connect(ui_->previewArea, &QWidget::customContextMenuRequested, this, [this](QPoint point) {
        QMenu::exec({ui_->selectAllPagesAction, ui_->deselectPagesAction}, ui_->previewArea->mapToGlobal(point),
                    nullptr, this);
    });
}

// The position in this array is the index into PageSetup::borders, both when an edit is read and
// when it is filled, so the order must not change on its own.
std::array<QDoubleSpinBox*, 4> PrintPosterDialog::borderEdits() const
{
    return {ui_->leftBorderEdit, ui_->topBorderEdit, ui_->rightBorderEdit, ui_->bottomBorderEdit};
}

// The entries of unitBox must stand in the order of the LengthUnit values, because the index is
// converted without a check.
LengthUnit PrintPosterDialog::sizeUnit() const
{
    return LengthUnit(ui_->unitBox->currentIndex());
}

void PrintPosterDialog::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for instance after minimizing; they
    // must not throw away the size that the user has set.
    if (!event->spontaneous()) {
        coverParentWindow(*this);
        layout_.setInitialSize(initialColumns_);
        showNewSize();
    }
    QDialog::showEvent(event);
}

// When the layout takes the length, only the other side's edit is rewritten, so the number being
// typed stays untouched. When it refuses, the edit itself goes back to the size that the layout
// has.
void PrintPosterDialog::setSide(Qt::Orientation axis, double length)
{
    const double pixels = layout_.page().toPixels(length, sizeUnit(), axis);
    if (axis == Qt::Horizontal ? layout_.setWidth(pixels) : layout_.setHeight(pixels))
        showSide(axis == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal);
    else
        showSide(axis);
    preview_->followLayout();
}

// Changes a copy and gives it back through setPage, so the layout sees only a complete setup. The
// border controls are refreshed as well, because a new unit can alter the borders and their
// maximum. Unlike showNewSize, this does not fit the view again.
void PrintPosterDialog::changeSetup(const std::function<void(PageSetup&)>& change)
{
    PageSetup setup = layout_.setup();
    change(setup);
    layout_.setPage(layout_.page(), setup);
    UpdateBorderControls();
    UpdateImageControls();
    preview_->followLayout();
}

void PrintPosterDialog::showNewSize()
{
    UpdateImageControls();
    preview_->followLayout();
    preview_->zoomToFit();
}

void PrintPosterDialog::showSide(Qt::Orientation axis)
{
    const bool horizontal = axis == Qt::Horizontal;
    // The layout's size is one less than the number of dots: 2999 is shown as the length of 3000
    // dots.
    const int printedDots = (horizontal ? layout_.size().width() : layout_.size().height()) + 1;
    showValue(horizontal ? ui_->widthEdit : ui_->heightEdit, layout_.page().fromPixels(printedDots, sizeUnit(), axis));
}

void PrintPosterDialog::UpdateImageControls()
{
    showSide(Qt::Horizontal);
    showSide(Qt::Vertical);
}

void PrintPosterDialog::UpdateBorderControls()
{
    const PageSetup& setup = layout_.setup();
    // Needs no blocker: the box already shows this unit or, in the constructor, is not connected
    // yet.
    ui_->borderUnitBox->setCurrentIndex(int(setup.borderUnit));
    for (size_t side = 0; QDoubleSpinBox * edit : borderEdits()) {
        // Lowering the maximum can clamp the value and emit valueChanged; unblocked, changeSetup
        // would store the clamped number as the border.
        const QSignalBlocker blocker(edit);
        if (edit->maximum() != setup.maxBorder())
            edit->setMaximum(setup.maxBorder());
        showValue(edit, setup.borders[side++]);
    }
    showValue(ui_->fillEdit, setup.overlap);
}

// Runs on selectionChanged alone, so the page numbers are refreshed when the preview reports, not
// directly by a change of the layout.
void PrintPosterDialog::UpdatePageLabel()
{
    const QSize grid = layout_.grid();
    ui_->pagesLabel->setText(formatted(QObject::tr("Seitenzahl: %d x %d Seiten"), grid.width(), grid.height()));
    ui_->selectedLabel->setText(formatted(QObject::tr("%d Seite(n) ausgewählt"), preview_->selectedPages().size()));
}

// Takes over the printer, which must not be null, as followPrinter reads its metrics at once.
void PrintPosterDialog::setPrinter(std::unique_ptr<QPrinter> printer)
{
    printer_ = std::move(printer);
    followPrinter();
}

void PrintPosterDialog::followPrinter()
{
    layout_.setPage(PageMetrics::of(*printer_), layout_.setup());
    UpdateBorderControls();
    showNewSize();
}

void PrintPosterDialog::setUpPrinter()
{
    QPrintDialog dialog(printer_.get(), this);
    dialog.setOptions(QPrintDialog::PrintShowPageSize);
    if (dialog.exec() == Accepted)
        followPrinter();
}

bool PrintPosterDialog::choosePrintTarget()
{
    if (printer_->outputFormat() == QPrinter::NativeFormat) {
        QPrintDialog dialog(printer_.get(), this);
        dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize);
        if (dialog.exec() != Accepted)
            return false;
        followPrinter();
        return true;
    }
    // After a failed run the printer keeps its file name, so another try prints to the same file
    // without asking.
    if (!printer_->outputFileName().isEmpty())
        return true;

    QString type = QObject::tr("PDF-Dokument (*.pdf)");
    const QString proposal =
        pathInFolder(QObject::tr("Panorama-Bild") + ".pdf", QString::fromStdWString(vlx::globalConfig.saveImgDir));
    const QString path = browseForSaving(this, QObject::tr("Als PDF drucken..."), proposal, {type}, type);
    printer_->setOutputFileName(path);
    return !path.isEmpty();
}

void PrintPosterDialog::PrintPosterImg()
{
    const auto noPage = [this] {
        Messages::information(this, QObject::tr("Hinweis"), QObject::tr("Es ist keine Seite zum Drucken ausgewählt!"));
    };
    if (preview_->selectedPages().empty())
        return noPage();
    if (!choosePrintTarget())
        return;
    // Other paper, chosen in the printer's dialog, lays the poster out anew.
    const std::vector<QPoint> pages = preview_->selectedPages();
    if (pages.empty())
        return noPage();

    printer_->setDocName(QObject::tr("Panorama-Bild"));
    // The lambda ends the ProgressScope before a message appears or the printer is replaced.
    const bool printed = [&] {
        const ProgressScope progress(/*cancelAllowed=*/false, this);
        Progress::setTitle(QObject::tr("Drucken..."));
        return printPoster(*printer_, poster_, layout_, pages, Progress::setFraction);
    }();
    // A fresh printer of the same name replaces the used one, so settings made for this run are
    // not carried into the next. The layout and the view follow it.
    if (printed)
        setPrinter(GetCurrentPrinter(printer_->printerName()));
    else
        Messages::critical(this, QObject::tr("Fehler"), QObject::tr("Fehler beim Drucken"));
}
