/*
 * Drives the single progress dialog from code that blocks the user-interface thread. Show()
 * creates it, set() moves the bar and now and then lets events run, and Close() deletes it. Those
 * events can call back into these functions, so the flags in `shown` guard against re-entry. A
 * click on Cancel merely raises Canceled, which the running operation has to check itself.
 */
#include "ui/services/progress.h"

#include "ui/services/messages.h"
#include "ui/services/progress_dialog.h"
#include "ui/services/project_host.h"
#include "ui/widgets/language/formatted.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QThread>

namespace {

/// Silent unless switched on through QT_LOGGING_RULES. The benchmark times the stages by it.
Q_LOGGING_CATEGORY(statusLog, "vexlora.status", QtWarningMsg)

constexpr int largestBarMaximum = 32767;
constexpr int updatesPerPump = 3;
constexpr int fractionSteps = 1000;

/// What the one dialog shows and where its calls stand. Only the user-interface thread touches it.
struct Shown {
    // Becomes null by itself if the dialog is destroyed together with its parent.
    QPointer<ProgressDialog> dialog;
    bool opening = false;
    bool closeRequested = false; ///< while opening
    bool updating = false;       ///< inside set(), which may process events that call it again
    // The last reported values before scaling to the bar, as getProgress() returns them.
    int done = 0;
    int total = 0;
    int updatesSincePump = 0;
};

Shown shown;

// Needs a dialog and a total of at least 1, by which it divides.
void showOnBar(int done, int total)
{
    if (done == shown.done && total == shown.total)
        return;
    shown.done = done;
    shown.total = total;

    const int maximum = std::min(total, largestBarMaximum);
    shown.dialog->progressBar()->setMaximum(maximum);
    // 80000 of 100000 becomes 80000 * 32767 / 100000 = 26213 on the bar. The product would not fit
    // in an int, hence the 64 bits.
    shown.dialog->progressBar()->setValue(int(int64_t(done) * maximum / total));
}

} // namespace

void Progress::Show(bool cancelAllowed, QWidget* parent)
{
    if (shown.opening)
        return;
    shown.done = shown.total = shown.updatesSincePump = 0;
    Canceled = false;

    // A dialog that is already open is reused, and its parent and Cancel button stay as they were.
    if (!shown.dialog) {
        // Falls back to false at the end of this block, so that the Close() below is carried out
        // and not postponed again.
        const QScopedValueRollback busy(shown.opening, true);
        shown.dialog = new ProgressDialog(parent && parent->isVisible() ? parent : mainWidget());
        shown.dialog->cancelButton()->setEnabled(cancelAllowed);
        shown.dialog->open();
    }
    if (QWidget* window = mainWidget())
        window->repaint();
    // Carries out a Close() that arrived while the dialog was opening, and clears the request so
    // that it cannot end a later dialog.
    if (std::exchange(shown.closeRequested, false))
        Close();
}

void Progress::Close()
{
    // Deleting now would destroy the dialog in the middle of its own open().
    if (shown.opening) {
        shown.closeRequested = true;
        return;
    }
    Type = warnOfLoss;
    // The pointer is emptied before the delete, so code reached from the destructor finds no
    // dialog. Deleting null is harmless when none was open.
    delete std::exchange(shown.dialog, nullptr).data();
}

void Progress::set(int done, int total)
{
    // The thread test comes first because the others read `shown`, which has no lock. A hidden
    // dialog also stops the event processing below.
    if (QThread::currentThread() != qApp->thread() || shown.updating || !isVisible())
        return;
    const QScopedValueRollback running(shown.updating, true);

    if (total >= 0)
        showOnBar(done, std::max(total, 1));
    if (++shown.updatesSincePump == updatesPerPump) {
        shown.updatesSincePump = 0;
        // Stays last, as the events may close the dialog.
        QCoreApplication::processEvents();
    }
}

void Progress::setFraction(double fraction)
{
    // The 0.5 rounds to the nearest step: 0.9996 gives 1000. Values above 1 count as 1.
    if (fraction >= 0)
        set(int(std::min(fraction, 1.0) * fractionSteps + 0.5), fractionSteps);
    else
        set(-1, -1);
}

void Progress::getProgress(int* done, int* total)
{
    *done = shown.done;
    *total = shown.total;
}

void Progress::clear()
{
    if (!shown.dialog)
        return;
    shown.done = 0;
    shown.dialog->progressBar()->setValue(0);
    shown.dialog->setStatus({});
}

void Progress::setStatusMsg(const std::wstring& text)
{
    setStatusMsg(QString::fromStdWString(text));
}

void Progress::setStatusMsg(const QString& text)
{
    // Logged before the test for a dialog, so the stages appear in the log without one too.
    qCDebug(statusLog).noquote() << text;
    if (!shown.dialog)
        return;
    shown.dialog->setStatus(formatted(QObject::tr("Status: %ls"), text));
    // Paints at once, since the operation may not return to the event loop for a while.
    shown.dialog->repaint();
}

void Progress::setTitle(const QString& title)
{
    if (shown.dialog)
        shown.dialog->setWindowTitle(title);
}

void Progress::setVisible(bool visible)
{
    if (shown.dialog)
        shown.dialog->setVisible(visible);
}

bool Progress::isVisible()
{
    return shown.dialog && shown.dialog->isVisible();
}

void Progress::MessageBoxCritical(const std::wstring& text, const std::wstring& title)
{
    if (shown.dialog || Messages::unattended)
        Messages::critical(shown.dialog, QString::fromStdWString(title), QString::fromStdWString(text));
}

int Progress::MessageBoxYesNo(const std::wstring& text, const std::wstring& title)
{
    // Compare the result with QMessageBox::Yes: No is not zero either.
    return shown.dialog ? Messages::ask(shown.dialog, QString::fromStdWString(title), QString::fromStdWString(text), {})
                        : 0;
}
