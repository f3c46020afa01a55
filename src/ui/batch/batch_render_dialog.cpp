/*
 * Builds the batch window and handles everything the user does to the list outside a run. The
 * model holds the entries; the view's current row decides what the info box shows, and its
 * selection decides what Remove and Reset act on. Entries are changed in place through pointers
 * from the model, after which `showEntries` brings the view, the actions and the info box up to
 * date. A wish to edit a project is only noted in `pendingProject_`; closing the window carries it
 * to the destructor, which passes it on. While a run is on, closing turns into a request to stop,
 * and the end of the run closes the window.
 */
#include "ui/batch/batch_render_dialog.h"

#include "photo/options/global_config.h"
#include "ui/batch/entry_texts.h"
#include "ui/batch/item_table_model.h"
#include "ui/batch/output_icons.h"
#include "ui/file_dialogs/open_dialog.h"
#include "ui/services/file_browser.h"
#include "ui/services/folders.h"
#include "ui/services/messages.h"
#include "ui/services/project_host.h"
#include "ui/services/shell_events.h"
#include "ui/widgets/appearance/dpi_scale.h"
#include "ui/widgets/appearance/theme.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui/widgets/icons/svg_icon.h"
#include "ui_batch_render_dialog.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QMenu>
#include <QProgressBar>

using vlx::BatchRenderEntry;
using vlx::tRenderError;

// The order matters: the list is loaded before `setUpActions`, which enables Start by its
// contents, and `showEntries` needs the selection model that `populateProjectsView` creates along
// with the view's model.
BatchRenderDialog::BatchRenderDialog(QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui_BatchRenderWindow>()), model_(new ItemTableModel(this, running_))
{
    ui_->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    ui_->overwriteFilesBox->setChecked(vlx::globalConfig.batchOverwrite);
    model_->loadFromFile(getDefaultBatchListFilename());

    setUpActions();
    setUpProgressBar();
    populateProjectsView();
    ui_->infoLabel->installEventFilter(this);
    connect(ui_->infoLabel, &QLabel::linkActivated, this, [this](const QString& link) {
        // The outputs are worked out anew at the click and compared by link, so nothing has to be
        // kept from the time the text was built. Without a current entry the loop runs over an
        // empty list.
        for (const batch::Output& output :
             currentEntry() ? batch::plannedOutputs(*currentEntry()) : std::vector<batch::Output>())
            if (link == output.link)
                openOutput(output);
    });
    showEntries();
    dpiScale(this);
}

// The event is posted rather than sent, so the main window handles it from the event loop and not
// in the middle of this teardown. The event queue owns it and deletes it.
BatchRenderDialog::~BatchRenderDialog()
{
    // The view outlives the members that its slots use.
    ui_->projectsView->selectionModel()->disconnect(this);
    // `eventFilter` reads `ui_`, so the filters have to go while that still exists.
    ui_->infoLabel->removeEventFilter(this);
    ui_->logOutput->viewport()->removeEventFilter(this);
    // Memory that runs out while the dialog closes ends the program, as it would anywhere else in the window.
    if (QWidget* window = mainWidget(); !pendingProject_.empty() && window)
        // NOLINTNEXTLINE(bugprone-unhandled-exception-at-new)
        QCoreApplication::postEvent(window, new LoadProjectEvent(pendingProject_, pendingProjectFlag_));
}

std::wstring BatchRenderDialog::getDefaultBatchListFilename()
{
    return AppDataDir + L"batchRenderList.json";
}

void BatchRenderDialog::setUpActions()
{
    const std::pair<QAction*, const char*> icons[] = {{ui_->actionStop, "stop"},    {ui_->actionUpdate, "undo"},
                                                      {ui_->actionRemove, "trash"}, {ui_->actionAdd, "addToStack"},
                                                      {ui_->actionEdit, "pencil"},  {ui_->actionClose, "close"}};
    for (const auto& [action, name] : icons)
        action->setIcon(SvgIcon::icon(svgPath(name)));
    ui_->clearLogButton->setIcon(SvgIcon::icon(svgPath("trash"), /*recolour=*/true, 0xAAAAAA, 0x333333));
    // The button sits in the corner of the log's viewport, clear of its scroll bars.
    ui_->logOutput->viewport()->installEventFilter(this);
    showRunAction();

    // An empty widget that takes all spare width pushes Close to the far end of the tool bar.
    auto* gap = new QWidget(ui_->toolBar);
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ui_->toolBar->insertWidget(ui_->actionClose, gap);

    // Slots named after the pattern on_actionAdd_triggered are connected by `setupUi` through
    // their names. Connecting one here as well would run it twice, and renaming one, or its
    // action, cuts the link without a compile error.
    connect(ui_->actionRemove, &QAction::triggered, this, &BatchRenderDialog::removeSelected);
    connect(ui_->actionUpdate, &QAction::triggered, this, &BatchRenderDialog::showEntries);
    connect(ui_->actionClose, &QAction::triggered, this, &QWidget::close);
    connect(ui_->clearLogButton, &QPushButton::clicked, ui_->logOutput, &QTextEdit::clear);
}

void BatchRenderDialog::setUpProgressBar()
{
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName("progressBar");
    // A thousand steps let the bar move by tenths of a percent. `showFraction` and
    // `progressLabelUpdate` both calculate with this maximum, so it can be changed here alone.
    progressBar_->setMaximum(1000);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    ui_->statusbar->addWidget(progressBar_, 1);

    progressLabel_ = new QLabel(progressBar_);
    // Status texts come from outside the dialog; as plain text, a "<" in one of them is shown and
    // not read as markup.
    progressLabel_->setTextFormat(Qt::PlainText);
    progressLabel_->setStyleSheet(
        "QLabel { color: white; background-color: rgba(160, 160, 160, 160); border-radius: 4px; "
        "padding-left: 8px; padding-right: 8px;  }");
    addDropShadow(progressLabel_);
    progressLabel_->hide();
    auto* layout = new QHBoxLayout(progressBar_);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->addWidget(progressLabel_, 0, Qt::AlignCenter);
}

void BatchRenderDialog::populateProjectsView()
{
    // Setting the model comes first: it creates the selection model that the connections below
    // use, and gives the header the sections whose resize mode is set.
    QTreeView* view = ui_->projectsView;
    view->setModel(model_);
    // A view does not take ownership of its delegates, so this one gets the view as its parent.
    view->setItemDelegateForColumn(ItemTableModel::outputColumn, new MultiIconDelegate(view));
    view->header()->setStretchLastSection(false);
    view->header()->setMinimumSectionSize(dpiScaled(30) + 8);
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The project column takes the width that the others, sized to their contents, leave over.
    view->header()->setSectionResizeMode(ItemTableModel::projectColumn, QHeaderView::Stretch);

    // Start is there only for a list with entries.
    connect(model_, &QAbstractItemModel::rowsInserted, this, &BatchRenderDialog::showRunAction);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &BatchRenderDialog::showRunAction);
    connect(model_, &QAbstractItemModel::modelReset, this, &BatchRenderDialog::showRunAction);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, &BatchRenderDialog::showEntries);
    // A Ctrl-click can deselect the last row and still leave it current. Clearing the current
    // index then keeps the info box, Edit and the folder action from working on a row that no
    // longer looks chosen.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, view] {
        if (!view->selectionModel()->hasSelection())
            view->selectionModel()->clearCurrentIndex();
        updateActions();
    });

    const auto* icons = new IconInteractionFilter(view);
    // The icon's number is used as an index into the planned outputs. These are worked out afresh
    // and may be fewer than when the icons were painted, hence the range test.
    connect(icons, &IconInteractionFilter::iconClicked, this, [this, view](const QModelIndex& index, int icon) {
        view->setCurrentIndex(index);
        // With Ctrl held the click may have deselected the row, which leaves no current one.
        const BatchRenderEntry& clicked = *model_->entry(index.row());
        if (const auto outputs = batch::plannedOutputs(clicked); clicked.succeeded() && icon < std::ssize(outputs))
            openOutput(outputs[icon]);
    });
    connect(icons, &IconInteractionFilter::iconHovered, this, [this, view](const QModelIndex& index) {
        view->viewport()->setCursor(model_->projectSuccessfullySaved(index.row()) ? Qt::PointingHandCursor
                                                                                  : Qt::ArrowCursor);
    });

    auto* menu = new QMenu(view);
    menu->addActions({ui_->actionAdd, ui_->actionRemove, ui_->actionEdit, ui_->actionReset, ui_->actionOpenProjFolder});
    // The position arrives in the coordinates of the viewport, not of the view, which would be off
    // by the height of the header. `popup` returns at once, so no nested event loop is started
    // here.
    connect(view, &QWidget::customContextMenuRequested, menu,
            [view, menu](QPoint position) { menu->popup(view->viewport()->mapToGlobal(position)); });
}

// Without a current index the row is -1, for which the answer is expected to be null; callers have
// to test for that.
BatchRenderEntry* BatchRenderDialog::currentEntry() const
{
    return model_->entry(ui_->projectsView->currentIndex().row());
}

bool BatchRenderDialog::isSelected(int row) const
{
    return ui_->projectsView->selectionModel()->rowIntersectsSelection(row);
}

// Making the row current also reaches `showEntries` through `currentChanged`, but not if it was
// current already. `addProject` therefore calls `showEntries` itself.
void BatchRenderDialog::selectRow(int row)
{
    ui_->projectsView->selectionModel()->setCurrentIndex(model_->index(row, 0), QItemSelectionModel::ClearAndSelect |
                                                                                    QItemSelectionModel::Rows);
    ui_->projectsView->scrollTo(model_->index(row, 0));
}

void BatchRenderDialog::showEntries()
{
    // Entries are changed directly, without a signal from the model, so the view has to be told to
    // repaint.
    ui_->projectsView->viewport()->update();
    updateActions();
    updateInfoBox();
}

void BatchRenderDialog::updateActions()
{
    const QModelIndexList rows = ui_->projectsView->selectionModel()->selectedRows();
    const bool anyRendering = std::ranges::any_of(
        rows, [this](const QModelIndex& index) { return model_->entry(index.row())->isRendering(); });
    // One rendering row in the selection blocks the action for all of it. Reset follows the same
    // condition, whereas Edit and the folder action below go by the current row.
    ui_->actionRemove->setEnabled(!rows.isEmpty() && !anyRendering);
    ui_->actionReset->setEnabled(ui_->actionRemove->isEnabled());
    ui_->actionRemove->setText(rows.size() == 1 ? QObject::tr("Projekt entfernen") : QObject::tr("Projekte entfernen"));
    ui_->actionRemove->setToolTip(ui_->actionRemove->text());
    ui_->actionEdit->setEnabled(currentEntry() && !currentEntry()->isRendering());
    ui_->actionOpenProjFolder->setEnabled(currentEntry());
}

// File names are shortened to the present width of the label, which makes the text valid for that
// width only; `eventFilter` calls this again after a resize.
void BatchRenderDialog::updateInfoBox()
{
    QLabel& label = *ui_->infoLabel;
    BatchRenderEntry* entry = currentEntry();
    if (!entry || !vlx::BatchRenderer::updateProjectInfo(*entry))
        return label.clear();

    constexpr int cellMargins = 30;
    int captionWidth = 0;
    // The widest caption sets the room for the names: a label of 400 pixels with a caption of 90
    // leaves 400 - 90 - 30 = 280 for each.
    for (const batch::Output& output : batch::plannedOutputs(*entry))
        captionWidth = std::max(captionWidth, label.fontMetrics().horizontalAdvance(output.caption));
    label.setText(
        batch::toInfoText(*entry, label.palette().color(QPalette::WindowText).name(), [&](const QString& name) {
            return label.fontMetrics().elidedText(name, Qt::ElideMiddle, label.width() - captionWidth - cellMargins);
        }));
}

void BatchRenderDialog::openOutput(const batch::Output& output)
{
    if (output.kind == batch::OutputKind::viewer)
        QDesktopServices::openUrl(QUrl::fromLocalFile(output.fileName));
    else
        showFileInExplorer(output.fileName);
}

// A negative index means that the project is not listed yet. A listed one is read again and loses
// its old result, unless it is being rendered: then it is left alone, and the call still succeeds
// and may select it.
tRenderError BatchRenderDialog::addProject(const std::wstring& fileName, bool select)
{
    if (const int listed = model_->list().containsProject(fileName); listed < 0) {
        if (const tRenderError refusal = model_->addProject(fileName); refusal != tRenderError::noError)
            return refusal;
    } else if (BatchRenderEntry& entry = *model_->entry(listed); !entry.isRendering()) {
        if (const tRenderError refusal = vlx::BatchRenderer::readProjectInfo(entry); refusal != tRenderError::noError)
            return refusal;
        entry.resetStatus();
    }
    // The row is looked up again because `listed` is negative for a project that has just been
    // added.
    if (select)
        selectRow(model_->list().containsProject(fileName));
    showEntries();
    return tRenderError::noError;
}

bool BatchRenderDialog::showFailedLoadMessage(tRenderError code, const std::wstring& fileName)
{
    // The name is put in by text replacement and not by a printf call, so a percent sign in a file
    // name does no harm.
    const auto naming = [&](QString text) {
        return text.replace("%ls", QString::fromStdWString(ExtractFileName(fileName))).toStdWString();
    };
    const vlx::_MessageProcs& boxes = vlx::PanoInterface->messageProcs;
    // Only a project without output and one that is not ready can be mended by editing, so only
    // these two lead to a question. Any other code is reported and the answer is false.
    if (code != tRenderError::noValidOutput && code != tRenderError::notReadyToRender) {
        boxes.messageBoxError(
            naming(code == tRenderError::noValidPanorama
                       ? QObject::tr("Es scheint bei %ls nicht um ein gültiges Panorama-Projekt zu handeln!")
                       : QObject::tr("Es ist ein Fehler aufgetreten beim Verarbeiten von %ls")),
            {});
        return false;
    }

    const bool lacksOutput = code == tRenderError::noValidOutput;
    const QString question =
        lacksOutput ? QObject::tr("Das Projekt %ls enthält keine Ausgabeinformation!\nBatch-Renderer schließen und "
                                  "Panorama bearbeiten?")
                    : QObject::tr("Das Panorama %ls ist noch nicht bereit zum Berechnen/Zuschneiden.\nBatch-Renderer "
                                  "schließen und Panorama bearbeiten?");
    if (boxes.messageBoxQuestion(naming(question), {}) != vlx::buttonYes)
        return false;
    // This only notes the project. The caller has to close the window for the destructor to hand
    // it on.
    pendingProject_ = fileName;
    pendingProjectFlag_ = lacksOutput;
    return true;
}

void BatchRenderDialog::on_actionAdd_triggered()
{
    IOpenProjectDialog chooser;
    chooser.SetTitle(QObject::tr("Projekte hinzufügen...").toStdWString());
    chooser.SetInitialDir(vlx::globalConfig.loadProjDir);
    chooser.SetMultiselect(true);
    if (!chooser.Execute())
        return;

    std::vector<std::wstring> files;
    vlx::globalConfig.loadProjDir = chooser.GetFileNames(files);
    // After a refusal the loop goes on with the next file, unless the user wants to edit the
    // refused project. Then the window closes at once and the remaining files are not added.
    for (const std::wstring& file : files) {
        if (const tRenderError refusal = addProject(file, /*select=*/true);
            refusal != tRenderError::noError && showFailedLoadMessage(refusal, file)) {
            close();
            return;
        }
    }
}

void BatchRenderDialog::removeRowsIf(const std::function<bool(int row)>& test)
{
    // Removing a row can change the selection.
    std::vector<int> rows;
    // Rows are gathered from the bottom up, so a removal does not shift those still to come: for
    // rows 1 and 3, row 3 goes first and 1 keeps its number.
    for (int row = model_->rowCount() - 1; row >= 0; --row)
        if (test(row))
            rows.push_back(row);
    for (const int row : rows)
        model_->removeProject(row);
    showEntries();
}

void BatchRenderDialog::removeSelected()
{
    removeRowsIf([this](int row) { return isSelected(row); });
}

void BatchRenderDialog::removeAll()
{
    removeRowsIf([](int) { return true; });
}

void BatchRenderDialog::removeFinished()
{
    // `finished` says only that the run is through with an entry. Refused and failed ones have
    // this result too and are removed as well.
    removeRowsIf([this](int row) { return model_->entry(row)->result == vlx::tBatchResult::finished; });
}

void BatchRenderDialog::on_actionReset_triggered()
{
    // The rendering row has to keep its status, because `runBatch` finds it again by that when the
    // result is written back.
    for (int row = 0; row < model_->rowCount(); ++row)
        if (isSelected(row) && !model_->entry(row)->isRendering())
            model_->entry(row)->resetStatus();
    showEntries();
}

void BatchRenderDialog::on_actionEdit_triggered()
{
    if (!currentEntry())
        return;
    // The name is copied before `close`, which resets the entry and saves the list. During a run
    // the user may decline to stop, and `closeEvent` then drops the request.
    pendingProject_ = currentEntry()->fileName;
    pendingProjectFlag_ = true;
    close();
}

void BatchRenderDialog::on_actionOpenProjFolder_triggered()
{
    if (currentEntry())
        showFileInExplorer(QString::fromStdWString(currentEntry()->fileName));
}

bool BatchRenderDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_->infoLabel && event->type() == QEvent::Resize)
        updateInfoBox();
    // The button keeps its size and is only moved, so that its lower right corner stays 2 scaled
    // pixels inside that of the viewport.
    if (watched == ui_->logOutput->viewport() && event->type() == QEvent::Resize) {
        const int gap = dpiScaled(2);
        QRect place = ui_->clearLogButton->geometry();
        place.moveBottomRight(ui_->logOutput->viewport()->geometry().bottomRight() - QPoint(gap, gap));
        ui_->clearLogButton->setGeometry(place);
    }
    // The watched widgets still have to handle their own events, so nothing is swallowed here.
    return QMainWindow::eventFilter(watched, event);
}

void BatchRenderDialog::closeEvent(QCloseEvent* event)
{
    if (running_) {
        // The run is still on the call stack below this event, so the window cannot close now. If
        // the user agrees, `closeRequested_` makes `exitBatchProgress` close it once the run has
        // returned. If not, a pending edit is forgotten, or it would come up at some later close.
        event->ignore();
        closeRequested_ = Messages::confirm(this, QObject::tr("Schließen bestätigen"),
                                            QObject::tr("Laufenden Batch-Prozess abbrechen?"));
        if (closeRequested_)
            on_actionStop_triggered();
        else
            pendingProject_.clear();
        return;
    }

    // A project handed over for editing will need rendering again. It is reset before the list is
    // saved, so that the file already has the new status.
    if (BatchRenderEntry* edited = model_->entry(model_->list().containsProject(pendingProject_)))
        edited->resetStatus();
    model_->list().saveToFile(getDefaultBatchListFilename());
    vlx::globalConfig.batchOverwrite = ui_->overwriteFilesBox->isChecked();
}
