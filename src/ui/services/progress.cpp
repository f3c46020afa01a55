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

QPointer<ProgressDialog> progdlg;
bool opening = false;
bool closeRequested = false; ///< while opening
bool progressRunning = false;
int prev_done = 0;
int prev_all = 0;
int pp_counter = 0;

void showOnBar(int done, int total)
{
    if (done == prev_done && total == prev_all)
        return;
    prev_done = done;
    prev_all = total;

    const int maximum = std::min(total, largestBarMaximum);
    progdlg->progressBar()->setMaximum(maximum);
    progdlg->progressBar()->setValue(int(int64_t(done) * maximum / total));
}

} // namespace

void Progress::Show(bool cancelAllowed, QWidget* parent)
{
    if (opening)
        return;
    prev_done = prev_all = pp_counter = 0;
    Canceled = false;

    if (!progdlg) {
        const QScopedValueRollback busy(opening, true);
        progdlg = new ProgressDialog(parent && parent->isVisible() ? parent : mainWidget());
        progdlg->cancelButton()->setEnabled(cancelAllowed);
        progdlg->open();
    }
    if (QWidget* window = mainWidget())
        window->repaint();
    if (std::exchange(closeRequested, false))
        Close();
}

void Progress::Close()
{
    if (opening) {
        closeRequested = true;
        return;
    }
    Type = warnOfLoss;
    delete std::exchange(progdlg, nullptr).data();
}

void Progress::set(int done, int total)
{
    if (QThread::currentThread() != qApp->thread() || progressRunning || !isVisible())
        return;
    const QScopedValueRollback running(progressRunning, true);

    if (total >= 0)
        showOnBar(done, std::max(total, 1));
    if (++pp_counter == updatesPerPump) {
        pp_counter = 0;
        QCoreApplication::processEvents();
    }
}

void Progress::setFraction(double fraction)
{
    if (fraction >= 0)
        set(int(std::min(fraction, 1.0) * fractionSteps + 0.5), fractionSteps);
    else
        set(-1, -1);
}

void Progress::getProgress(int* done, int* total)
{
    *done = prev_done;
    *total = prev_all;
}

void Progress::clear()
{
    if (!progdlg)
        return;
    prev_done = 0;
    progdlg->progressBar()->setValue(0);
    progdlg->setStatus({});
}

void Progress::setStatusMsg(const std::wstring& text)
{
    setStatusMsg(QString::fromStdWString(text));
}

void Progress::setStatusMsg(const QString& text)
{
    qCDebug(statusLog).noquote() << text;
    if (!progdlg)
        return;
    progdlg->setStatus(formatted(QObject::tr("Status: %ls"), text));
    progdlg->repaint();
}

void Progress::setTitle(const QString& title)
{
    if (progdlg)
        progdlg->setWindowTitle(title);
}

void Progress::setVisible(bool visible)
{
    if (progdlg)
        progdlg->setVisible(visible);
}

bool Progress::isVisible()
{
    return progdlg && progdlg->isVisible();
}

void Progress::MessageBoxCritical(const std::wstring& text, const std::wstring& title)
{
    if (progdlg || Messages::unattended)
        Messages::critical(progdlg, QString::fromStdWString(title), QString::fromStdWString(text));
}

int Progress::MessageBoxYesNo(const std::wstring& text, const std::wstring& title)
{
    return progdlg ? Messages::ask(progdlg, QString::fromStdWString(title), QString::fromStdWString(text), {}) : 0;
}
