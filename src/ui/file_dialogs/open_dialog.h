#pragma once

#include "ui/file_dialogs/file_chooser.h"

#include <QFileDialog>

#include <vector>

/// Qt's own dialog for choosing existing files, which starts in the given folder whatever it remembers.
class TFileDialog : public QFileDialog {
    Q_OBJECT

public:
    /// `selectedFilter` may be null. It is preselected, and after acceptance names the type that the user chose.
    static QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                        const QString& filter, QString* selectedFilter = nullptr);
    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                                   QString* selectedFilter = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    TFileDialog(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
    QStringList choose(FileMode mode, QString* selectedFilter);

    QString folder_;
};

/// Asks for files to open, over the main window.
class OpenFileChooser : public FileChooser {
public:
    void SetMultiselect(bool multiselect) { multiselect_ = multiselect; }

    /// The first of the files last chosen; empty when there is none.
    std::wstring GetFileName() const { return files_.value(0).toStdWString(); }

protected:
    OpenFileChooser(QString title, bool multiselect) : FileChooser(std::move(title)), multiselect_(multiselect) {}

    bool chooseFiles();
    static std::wstring appendTo(std::vector<std::wstring>& list, const QStringList& files);

    QStringList files_;

private:
    bool multiselect_;
};

/// Asks for images to import. Its file types come from the format host.
class IOpenDialog : public OpenFileChooser {
public:
    IOpenDialog();

    /// True when files were chosen.
    bool Execute();

    /// Appends the chosen files, sorted, and returns the folder of the first.
    std::wstring GetFileNames(std::vector<std::wstring>& list) const;
};

class IOpenProjectDialog : public OpenFileChooser {
public:
    IOpenProjectDialog();

    /// True when files were chosen.
    bool Execute();

    /// Appends the chosen files in the order of their choice, and returns the folder of the first.
    std::wstring GetFileNames(std::vector<std::wstring>& list) const { return appendTo(list, files_); }
    /// Replaces the chosen files; an empty path leaves none.
    void SetFileName(const std::wstring& path);
};

// Owned by the main window, from its first show on.
extern IOpenDialog* OpenDialog;
extern IOpenProjectDialog* OpenProjectDialog;
