#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class Ui_RawSettingsDialog;

/// Edits the program-wide settings for RAW or DNG files, and previews one file with them. Preview and Reset change
/// the settings at once; checkRaw() takes that back after Cancel.
class RawSettingsDialog : public QDialog {
    Q_OBJECT

public:
    RawSettingsDialog(QWidget* parent, std::wstring fileName, int formatId);
    ~RawSettingsDialog() override;

    /// If the file is a RAW or DNG file, offers to run the dialog on it.
    static void checkRaw(QWidget* parent, const std::wstring& fileName);

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// After a failure the previous picture stays.
    bool OpenPreview();
    void showSettings();
    void storeSettings();
    void resetSettings();
    void updateControls();

    void buildToolBar();
    void fit();
    void stepZoom(bool in);
    void setZoom(double zoom);

    std::unique_ptr<Ui_RawSettingsDialog> ui_;
    std::wstring fileName_;
    bool dng_;
    QAction* fitAction_ = nullptr;
    QLabel* zoomLabel_ = nullptr;
    int wheelDelta_ = 0;
};
