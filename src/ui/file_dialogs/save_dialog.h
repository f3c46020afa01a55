#pragma once

#include "ui/file_dialogs/file_chooser.h"

#include <QObject>

#include <memory>

class QDialog;
class Ui_SaveBoxDialog;

/// Asks where to save a file and in which type, with a small box that leads on to the file browser and to the format's
/// options. The extension of the path follows the type.
class ISaveDialog : public QObject, public FileChooser {
public:
    /// With `hasFixedFormat`, the options are those of `fixedFormat` whatever type is selected.
    explicit ISaveDialog(bool hasFixedFormat);
    ~ISaveDialog() override;

    /// File types count from 1; 0 means that none is selected. A smaller index selects the first.
    void SetFilterIndex(int index);
    int GetFilterIndex() const { return filters_.indexOf(selectedFilter_) + 1; }
    /// The ID of the format that is chosen.
    int formatFilterIndex() const;
    /// With its dot; empty when no type is selected.
    std::wstring GetFilterExt() const { return getFilterExtension(selectedFilter_).toStdWString(); }

    /// A bare name lies in the initial folder. After a successful Execute() it is the whole path.
    void SetFileName(const std::wstring& name) { fileName_ = QString::fromStdWString(name); }
    std::wstring GetFileName() const { return fileName_.toStdWString(); }

    void SetParent(QWidget* parent) { parent_ = parent; }
    QWidget* GetParent() const { return parent_; }

    /// True when the user chose to save; an existing file may then be replaced.
    bool Execute();

    int fixedFormat = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool NativeExecute(QWidget* parent);
    void browse();
    void followFileType();
    void save();

    bool hasFixedFormat_;
    QWidget* parent_;
    QString fileName_;

    // While the box is open.
    std::unique_ptr<Ui_SaveBoxDialog> ui_;
    QDialog* box_ = nullptr;
    QString fullPath_;
    bool overwriteConfirmed_ = false;
};

// Owned by the main window, from its first show on.
extern ISaveDialog* SaveDialog; ///< holds the types that can take the image at hand
extern ISaveDialog* SaveLayerDialog;
