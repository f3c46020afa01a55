#pragma once

#include "formats/camera/cam_db.h"

#include <QDialog>

#include <functional>

class Ui_PrefsDialog;

/// Edits the program-wide settings and the camera database. Nothing takes effect before OK, except the factory reset,
/// which does at once and survives Cancel. Needs the main window.
class PrefsDialog : public QDialog {
    Q_OBJECT

public:
    explicit PrefsDialog(QWidget* parent);
    ~PrefsDialog() override;

    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    /// Ties a control to its setting.
    struct Binding {
        std::function<void()> show;
        std::function<void()> store;
    };

    template <class Control, class Setting>
    void bind(Control* control, Setting& setting);
    /// Item i stands for `values[i]`; any other value shows as the item `otherwise`.
    template <class Setting>
    void bindChoices(class QComboBox* box, Setting& setting, const std::vector<int>& values, int otherwise = 0);
    void bindSettings();
    void bindBlendingLimit();
    void connectControls();
    void FormInit();
    void updateColorControls();
    void updateStyle();
    static void resetSettings();

    void connectTempFolder();
    void UpdateMemLabel();
    void switchTempFolder();

    void connectCameras();
    void UpdateCamGrid(int row);
    int currentCamera() const;
    void addCamera();
    void editCamera();
    void deleteCamera();

    std::unique_ptr<Ui_PrefsDialog> ui_;
    std::vector<Binding> bindings_;
    std::vector<vlx::_digicam> cameras_; ///< the working copy, in the order of the list
};
