// Walking the list, with progress and log.

#include "ui/batch/batch_render_dialog.h"

#include "core/interface/pano_interface.h"
#include "core/text/locale_text.h"
#include "core/threads/thread_pool.h"
#include "ui/batch/entry_texts.h"
#include "ui/batch/item_table_model.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui/widgets/icons/svg_icon.h"
#include "ui_batch_render_dialog.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QThread>

#include <set>

using vlx::BatchRenderEntry;
using vlx::tBatchResult;
using vlx::tRenderError;

namespace {

// The log is HTML, which would swallow ordinary leading spaces.
const char* const indent = "&nbsp;&nbsp;";

} // namespace

// One action starts, pauses and resumes. During a run this slot is entered a second time from the
// events that the first call pumps, and `running_` tells the two cases apart.
void BatchRenderDialog::on_actionRun_triggered()
{
    if (running_)
        return togglePause();
    if (model_->list().projects().empty() || !checkForUndoneProjects())
        return;

    {
        // `initBatchProgress` puts callbacks that capture this window into `PanoInterface`. The
        // guard has to exist before that, and its scope ends before `exitBatchProgress`, which may
        // close the window.
        const vlx::InterfaceOverride restoreCallbacks;
        initBatchProgress();
        runBatch();
    }
    exitBatchProgress();
}

// Clearing `paused_` lets the waiting loop in `togglePause` end; otherwise a paused render would
// not get to see the stop. Outside a run the flag must stay unset, since only `exitBatchProgress`
// clears it and Start is disabled until then.
void BatchRenderDialog::on_actionStop_triggered()
{
    if (!running_)
        return;
    paused_ = false;
    stopRequested_ = true;
    showRunAction();
    showStatus(QObject::tr("Wird abgebrochen!"));
}

// Pausing blocks the main thread inside the progress report and merely keeps events flowing. The
// click that resumes arrives through `processEvents` as a nested call, which flips `paused_` and
// returns, and then the loop of the outer call ends.
void BatchRenderDialog::togglePause()
{
    constexpr int pollMilliseconds = 16;
    paused_ = !paused_;
    showRunAction();
    addLogMsg(indent + (paused_ ? QObject::tr("Pausiert!") : QObject::tr("Berechnung fortgesetzt.")));
    if (!paused_)
        return progressLabelUpdate();

    // The render waits in the progress report that let this click through.
    progressLabel_->setText(QObject::tr("Pausiert!"));
    while (paused_) {
        // The short sleep keeps the wait from using up a processor core, while clicks are still
        // answered promptly.
        QThread::msleep(pollMilliseconds);
        QCoreApplication::processEvents();
    }
}

void BatchRenderDialog::showRunAction()
{
    // A paused run shows the same icon and text as an idle window. After a stop the action stays
    // disabled until the run has wound up.
    const bool pauses = running_ && !paused_;
    ui_->actionRun->setIcon(SvgIcon::icon(svgPath(pauses ? "pause" : "play")));
    ui_->actionRun->setText(pauses ? QObject::tr("Pausieren") : QObject::tr("Starten"));
    ui_->actionRun->setIconText(pauses ? QObject::tr("Pause") : QObject::tr("Start"));
    ui_->actionRun->setEnabled(!stopRequested_ && (running_ || !model_->list().projects().empty()));
    ui_->actionStop->setEnabled(running_ && !stopRequested_);
}

// Asks only if no entry is left to do. With 5 entries, 3 done and 1 failed, 4 < 5 and the run
// starts without a question, leaving those 4 as they are.
bool BatchRenderDialog::checkForUndoneProjects()
{
    auto& entries = model_->list().projects();
    const auto done = std::ranges::count_if(entries, &BatchRenderEntry::succeeded);
    const auto failed = std::ranges::count_if(entries, &BatchRenderEntry::failed);
    if (done + failed < std::ssize(entries))
        return true;

    QMessageBox box(QMessageBox::Question, QObject::tr("Keine unerledigten Projekte!"), {}, QMessageBox::NoButton,
                    this);
    if (done && failed)
        box.setText(QObject::tr("Alle Projekte wurden bereits berechnet oder mit einem Fehler beendet.\nMöchten Sie "
                                "alle Projekte neu berechnen oder die gescheiterten Projekte erneut versuchen?"));
    else if (done)
        box.setText(QObject::tr("Alle Projekte wurden bereits berechnet.\nMöchten Sie alle Projekte neu berechnen?"));
    else if (failed)
        box.setText(QObject::tr("Alle Projekte wurden bereits berechnet und sind fehlgeschlagen.\nMöchten Sie die "
                                "Projekte erneut berechnen?"));
    // Without a successful entry this stays null and cannot match the clicked button, which is
    // known to exist by then. The loop below then goes by `failed` alone.
    const QAbstractButton* all =
        done ? box.addButton(QObject::tr("Alle neu berechnen"), QMessageBox::AcceptRole) : nullptr;
    if (failed)
        box.addButton(QObject::tr("Fehlgeschlagene erneut berechnen"), QMessageBox::DestructiveRole);
    const QAbstractButton* cancel = box.addButton(QObject::tr("Abbrechen"), QMessageBox::RejectRole);
    box.exec();
    if (!box.clickedButton() || box.clickedButton() == cancel)
        return false;

    // Resetting `result` is enough for `runBatch` to pick an entry up again.
    for (BatchRenderEntry& entry : entries)
        if (box.clickedButton() == all || entry.failed())
            entry.result = tBatchResult::notStarted;
    return true;
}

// Routes progress, status and errors of the renderer into this window for the length of the run.
// Showing and closing a progress window become empty calls, as the bar is part of the dialog.
void BatchRenderDialog::initBatchProgress()
{
    running_ = true;
    showRunAction();

    vlx::_ProgressProcs& progress = vlx::PanoInterface->progressProcs;
    progress.show = [](bool) {};
    progress.closeProgress = [] {};
    progress.setStatus = [this](const std::wstring& text) { showStatus(QString::fromStdWString(text)); };
    progress.setProgress = [this](double fraction) { showFraction(fraction); };
    progress.canceled = [this] { return stopRequested_.load(); };

    // Only the end of the run takes a Stop back.
    progress.resetCanceled = [] {};

    // Errors go to the log and are answered with OK, so that no message box holds up an unattended
    // run.
    progress.progMsgBoxError =
        vlx::PanoInterface->messageProcs.messageBoxError = [this](const std::wstring& text, const std::wstring&) {
            // Escaping comes first; the other way round, the inserted line breaks would be escaped
            // too and appear as text.
            addLogMsg(QString::fromStdWString(text).toHtmlEscaped().replace('\n', "<br>"));
            return vlx::buttonOk;
        };
}

void BatchRenderDialog::exitBatchProgress()
{
    // `running_` has to be false before `close`, or `closeEvent` would refuse again and ask about
    // a run that is over.
    running_ = stopRequested_ = false;
    status_.clear();
    progressBar_->setValue(0);
    progressLabel_->hide();
    showRunAction();
    if (std::exchange(closeRequested_, false))
        close();
}

void BatchRenderDialog::runBatch()
{
    auto& entries = model_->list().projects();
    // An entry aborted earlier is due again, but only once per run: its name in this set keeps it
    // from being chosen over and over while it still carries `userAbort`.
    std::set<std::wstring> tried;
    const auto waits = [&](const BatchRenderEntry& entry) {
        return entry.result != tBatchResult::finished ||
               (entry.errorCode == tRenderError::userAbort && !tried.contains(entry.fileName));
    };

    for (bool goOn = true; goOn && !stopRequested_;) {
        // The search starts at the top after each entry, because the list can change during a
        // render. Projects added or reset meanwhile are found this way.
        const auto next = std::ranges::find_if(entries, waits);
        if (next == entries.end())
            return;
        // The status is set in the list before the copy is taken. From here on the window's
        // actions treat the row as being rendered.
        next->result = tBatchResult::rendering;
        BatchRenderEntry entry = *next;
        tried.insert(entry.fileName);
        showEntries();

        goOn = renderEntry(entry);

        // A row that is being rendered cannot be removed, but it can have moved.
        *std::ranges::find_if(entries, [&](const BatchRenderEntry& row) {
            return row.isRendering() && row.fileName == entry.fileName;
        }) = entry;
        addLogMsg({});
        showEntries();
    }
}

/// False if the user cancelled.
bool BatchRenderDialog::renderEntry(BatchRenderEntry& entry)
{
    addLogMsg(QObject::tr("Starte Berechnung von %1").arg(QString::fromStdWString(entry.fileName).toHtmlEscaped()));
    // This marks the working copy only. The row in the list counts as rendering until `runBatch`
    // writes the copy back.
    entry.result = tBatchResult::finished;
    // A project that cannot be read is logged and counts as dealt with; the answer is true, so the
    // batch goes on.
    if (const tRenderError refusal = vlx::BatchRenderer::readProjectInfo(entry); refusal != tRenderError::noError) {
        entry.errorCode = refusal;
        printLogResult(entry);
        return true;
    }
    // Only if every output would be skipped is there nothing to render. With 3 outputs and 2
    // existing files the render goes ahead and is told to leave those 2 out.
    if (checkForOverwrite(entry) == entry.settings.numberOfOutputs()) {
        addLogMsg(QObject::tr("Keine Ausgabe generiert."));
        return true;
    }

    // Each entry starts with a fresh tracker. It has to be in place before `render`, whose
    // progress reports are fed into it.
    tracker_ = ProgressTracker(entry.settings.numberOfOutputs());
    vlx::RenderDurations durations;
    entry.errorCode = vlx::BatchRenderer::render(entry, tracker_.phaseCount, durations,
                                                 /*skipExisting=*/!ui_->overwriteFilesBox->isChecked());
    printLogResult(entry);
    printLogDurations(durations);
    // A failure does not end the batch, an abort does.
    return entry.errorCode != tRenderError::userAbort;
}

// Logs each planned output that exists already and returns their number, which is 0 when
// overwriting is allowed.
int BatchRenderDialog::checkForOverwrite(const BatchRenderEntry& entry)
{
    int skipped = 0;
    for (const batch::Output& output : batch::plannedOutputs(entry))
        if (!ui_->overwriteFilesBox->isChecked() && QFileInfo::exists(output.fileName)) {
            addLogMsg(QObject::tr("Datei %1 existiert bereits! Übersprungen.").arg(output.fileName.toHtmlEscaped()));
            ++skipped;
        }
    return skipped;
}

void BatchRenderDialog::showFraction(double fraction)
{
    // Widgets may be touched on the main thread only, so reports from workers are dropped. Written
    // this way round, the range test turns away NaN as well.
    if (!vlx::ThreadPool::mainThread || progressRunning_ || !(fraction >= 0 && fraction <= 1))
        return;
    // Updating the label pumps events, which could bring another report in here. The flag turns
    // that one away and is reset on every way out.
    const QScopedValueRollback reporting(progressRunning_, true);
    // An overall progress of 0.4237 becomes step 424 of 1000. Reports that do not change the step
    // cost no repaint and pump no events.
    if (const int value = qRound(progressBar_->maximum() * tracker_.updateProgress(fraction));
        value != progressBar_->value()) {
        progressBar_->setValue(value);
        progressLabelUpdate();
    }
}

void BatchRenderDialog::showStatus(const QString& text)
{
    if (!vlx::ThreadPool::mainThread)
        return;
    status_ = text;
    progressLabelUpdate();
}

/// This is also what keeps the window alive during a run.
void BatchRenderDialog::progressLabelUpdate()
{
    // The whole-number division rounds down, so step 424 reads 42% and 999 still 99%.
    progressLabel_->setText(QString::number(progressBar_->value() * 100 / progressBar_->maximum()) + "% - " + status_);
    progressLabel_->setVisible(running_ && progressBar_->value() > 0);
    QCoreApplication::processEvents();
}

// Takes HTML, so callers have to escape file names and messages first. Messages from worker
// threads are dropped.
void BatchRenderDialog::addLogMsg(const QString& html)
{
    // The tag keeps the browser from guessing whether the text is rich.
    if (vlx::ThreadPool::mainThread)
        ui_->logOutput->append("<span>" + html + "</span>");
}

// There are three outcomes: a failure with its reason and, if there is one, the problem met on
// saving; a success; and for anything else, such as an abort, the bare reason.
void BatchRenderDialog::printLogResult(const BatchRenderEntry& entry)
{
    const QString reason = batch::errorCodeToDescriptiveString(entry.errorCode);
    const QString problem = QString::fromStdWString(entry.saveProblem).toHtmlEscaped();
    if (entry.failed())
        addLogMsg(QObject::tr("Berechnung fehlgeschlagen:") + "<br>" + indent + reason +
                  (problem.isEmpty() ? QString() : QString("<br>") + indent + problem));
    else
        addLogMsg(entry.succeeded() ? QObject::tr("<b>Projekt erfolgreich berechnet!</b>") : reason);
}

void BatchRenderDialog::printLogDurations(const vlx::RenderDurations& durations)
{
    const std::pair<QString, double> rows[] = {
        {QObject::tr("Gesamtdauer:"), durations.init + durations.load + durations.render},
        {QObject::tr("Initialisieren:"), durations.init},
        {QObject::tr("Laden:"), durations.load},
        {QObject::tr("Rendern:"), durations.render},
        {QObject::tr("Speichern:"), durations.save}};
    QString table = R"(<table border="0" >)";
    for (const auto& [label, milliseconds] : rows) {
        // Durations are in milliseconds: 12340 is printed as 12.34 seconds.
        const std::wstring seconds =
            vlx::locale_swprintf(QObject::tr("%.2f sek").toStdWString().c_str(), milliseconds / 1000);
        table += "<tr><td>" + (indent + label) + "</td><td>" + QString::fromStdWString(seconds) + "</td></tr>";
    }
    addLogMsg(table + "</table>");
}
