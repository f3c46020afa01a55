#pragma once

#include "files/batch/batch_renderer.h"
#include "ui/batch/progress_tracker.h"

#include <QMainWindow>

#include <memory>

class ItemTableModel;
class QLabel;
class QProgressBar;
class Ui_BatchRenderWindow;

namespace batch {
struct Output;
}

/// The window of the batch list. It reads the list when it opens and saves it when it closes.
///
/// A run takes place inside the Run slot and pumps events as it reports progress, so every other slot can be entered
/// meanwhile. The run therefore works on a copy of its entry and holds on to no row.
class BatchRenderDialog : public QMainWindow {
    Q_OBJECT

public:
    explicit BatchRenderDialog(QWidget* parent);

    /// Asks the main window to open the project that was chosen for editing, if any.
    ~BatchRenderDialog() override;

    /// Adds a project, or re-arms one that is listed. The answer says why a project was refused.
    vlx::tRenderError addProject(const std::wstring& fileName, bool select);

    /// These leave a row that is being rendered.
    void removeSelected();
    void removeAll();
    void removeFinished();

    static std::wstring getDefaultBatchListFilename();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void on_actionAdd_triggered();
    void on_actionEdit_triggered();
    void on_actionReset_triggered();
    void on_actionOpenProjFolder_triggered();
    void on_actionRun_triggered();
    void on_actionStop_triggered();

private:
    void setUpActions();
    void setUpProgressBar();
    void populateProjectsView();

    vlx::BatchRenderEntry* currentEntry() const;
    bool isSelected(int row) const;
    void selectRow(int row);
    void removeRowsIf(const std::function<bool(int row)>& test);
    void showEntries();
    void updateActions();
    void updateInfoBox();
    void openOutput(const batch::Output& output);

    /// True if the user wants to edit the project instead.
    bool showFailedLoadMessage(vlx::tRenderError code, const std::wstring& fileName);

    // The run.
    bool checkForUndoneProjects();
    void runBatch();
    void initBatchProgress();
    void exitBatchProgress();
    bool renderEntry(vlx::BatchRenderEntry& entry);
    int checkForOverwrite(const vlx::BatchRenderEntry& entry);
    void togglePause();
    void showRunAction();
    void showFraction(double fraction);
    void showStatus(const QString& text);
    void progressLabelUpdate();
    void addLogMsg(const QString& html);
    void printLogResult(const vlx::BatchRenderEntry& entry);
    void printLogDurations(const vlx::RenderDurations& durations);

    std::unique_ptr<Ui_BatchRenderWindow> ui_;
    ItemTableModel* model_;
    QProgressBar* progressBar_ = nullptr;
    QLabel* progressLabel_ = nullptr;

    std::wstring pendingProject_;
    bool pendingProjectFlag_ = false; ///< open it without rendering

    bool running_ = false;
    bool paused_ = false;
    bool closeRequested_ = false;
    bool progressRunning_ = false;
    std::atomic<bool> stopRequested_ = false; ///< workers poll it
    QString status_;
    ProgressTracker tracker_;
};
