#pragma once

#include <QStringList>

#include <string>

class QFileDialog;
class QWidget;

/// What the long-lived open and save dialogs remember between uses. They are shared, so whoever changes the title for
/// one use sets it back.
class FileChooser {
public:
    /// `fileTypes` reads "Description (*.a;*.b)|pattern|Description ...". Only the descriptions count.
    void SetFilter(const std::wstring& fileTypes);
    /// The same form with empty patterns, so that "|" and a further pair can be appended.
    std::wstring GetFilter() const;

    void SetInitialDir(const std::wstring& folder) { initialDir_ = QString::fromStdWString(folder); }
    void SetTitle(const std::wstring& title) { title_ = QString::fromStdWString(title); }
    std::wstring GetTitle() const { return title_.toStdWString(); }

protected:
    explicit FileChooser(QString title) : title_(std::move(title)) {}
    ~FileChooser() = default;

    QString initialDir_;
    QString title_;
    QStringList filters_; ///< as Qt's name filters
    QString selectedFilter_;
};

/// The first extension of a file type with its dot: ".tif" for "TIFF (*.tif *.tiff)". Empty when it names none.
QString getFilterExtension(const QString& fileType);

/// `name` if that has a folder of its own, else `name` in `folder`.
QString pathInFolder(const QString& name, const QString& folder);

/// `path` with the extension of `fileType`. Unchanged when either is empty.
QString withExtensionOf(const QString& path, const QString& fileType);

/// Gives Qt's own file dialog the room to show its detail columns whole in every language: the name takes what the
/// size, type and date leave. Does nothing to a dialog of the desktop.
void fitFileDialog(QFileDialog& dialog);

/// Asks for a file to save to, and whether it may be replaced. A name typed without an extension gets that of the
/// chosen type, which comes back in `selectedType`. Empty when cancelled.
QString browseForSaving(QWidget* parent, const QString& caption, const QString& proposal, const QStringList& fileTypes,
                        QString& selectedType);
