#pragma once

#include "ui/services/project_host.h"

#include <QSlider>
#include <QWidget>

#include <map>
#include <memory>
#include <string>

namespace vlx::test {

/// Stands in for the main window as the windows below it see it: a plain hidden widget that parents their boxes,
/// and a host without projects that counts what it is asked for. Commands and menus are made on first request.
/// Only one can exist at a time, and never beside a MainWindow.
class FakeHost : public ProjectHost {
public:
    FakeHost();
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    /// How often each operation was asked for, by its name.
    int calls(const std::string& operation) const;

    /// What activeView() and commandView() answer.
    ProjectView* view = nullptr;

    void redrawActiveProject() override { count("redrawActiveProject"); }
    void checkTempFolderAccess(bool) override { count("checkTempFolderAccess"); }
    QAction* action(const char* name) const override;
    QSlider& thumbnailSlider() const override { return slider_; }
    ProjectView* activeView() const override { return view; }
    ProjectView* commandView() const override { return view; }
    QMenu* menu(const char* name) const override;
    void UpdateControls() override { count("UpdateControls"); }
    void DisableAll() override { count("DisableAll"); }
    void EnableAll() override { count("EnableAll"); }
    void UpdateActiveWinTitle() override { count("UpdateActiveWinTitle"); }
    void updateHDRIconState() override { count("updateHDRIconState"); }
    void updateImageCommands() override { count("updateImageCommands"); }
    void thawEditCommands() override { count("thawEditCommands"); }
    void run(Command) override { count("run"); }
    void RealignMultirowPano(vlx::tOptimizeAlignMode) override { count("RealignMultirowPano"); }
    void openImageAlign(ProjectView*, int, vlx::tToolControl) override { count("openImageAlign"); }
    void openExposureCorrect(ProjectView*, int, vlx::tToolControl) override { count("openExposureCorrect"); }
    bool saveProjectAs(ProjectView*, const QString&, const SaveErrorHandler&) override;
    void showBatchRenderer(const std::wstring&) override { count("showBatchRenderer"); }

private:
    void count(const std::string& operation) { ++calls_[operation]; }

    QWidget widget_;
    mutable QSlider slider_{&widget_};
    mutable std::map<std::string, std::unique_ptr<QObject>> made_;
    std::map<std::string, int> calls_;
};

} // namespace vlx::test
