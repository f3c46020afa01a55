/*
 * Converts between file type lists separated by bars and the name filters of Qt, and runs the
 * dialog for saving. The extension of a file type is the first one among its patterns, and both
 * the suffix in the dialog and withExtensionOf rely on that.
 */
#include "ui/file_dialogs/file_chooser.h"

#include "core/text/file_names.h"
#include "ui/widgets/appearance/dpi_scale.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTreeView>

void FileChooser::SetFilter(const std::wstring& fileTypes)
{
    const QStringList fields = QString::fromStdWString(fileTypes).split('|');
    filters_.clear();
    // Fields come in pairs of description and patterns, and only the description is kept, so it
    // must contain the patterns itself: "JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|" becomes "JPEG (*.jpg
    // *.jpeg)".
    for (int i = 0; i < fields.size(); i += 2)
        if (!fields[i].isEmpty())
            filters_.append(QString(fields[i]).replace(';', ' '));
}

std::wstring FileChooser::GetFilter() const
{
    // Leaves the pattern fields empty, as in "A (*.a)||B (*.b)|", which SetFilter reads back as
    // the same two types.
    return filters_.isEmpty() ? std::wstring() : (filters_.join("||") + '|').toStdWString();
}

QString getFilterExtension(const QString& fileType)
{
    // "TIFF (*.tif *.tiff)" gives ".tif", while "*.*" does not match and gives an empty string.
    static const QRegularExpression firstPattern(R"(\*(\.[^*; )]+))");
    return firstPattern.match(fileType).captured(1);
}

QString pathInFolder(const QString& name, const QString& folder)
{
    // A name with a slash already has a folder and stays as it is.
    if (name.contains('/') || folder.isEmpty())
        return name;
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QString withExtensionOf(const QString& path, const QString& fileType)
{
    const QString extension = getFilterExtension(fileType);
    if (path.isEmpty() || extension.isEmpty())
        return path;
    return QString::fromStdWString(changeFileExtension(path.toStdWString(), extension.toStdWString()));
}

void fitFileDialog(QFileDialog& dialog)
{
    // Looks for the file list by its object name in Qt's own dialog; where there is none, the
    // dialog keeps its size.
    auto* details = dialog.findChild<QTreeView*>("treeView");
    if (!details)
        return;
    QHeaderView& header = *details->header();
    header.setStretchLastSection(false);
    header.setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all columns, which would otherwise override it.
    header.setSectionResizeMode(0, QHeaderView::Stretch);
    // Room for a name beside the other columns.
    dialog.resize(dialog.size().expandedTo({dpiScaled(800), dpiScaled(480)}));
}

QString browseForSaving(QWidget* parent, const QString& caption, const QString& proposal, const QStringList& fileTypes,
                        QString& selectedType)
{
    QFileDialog dialog(parent, caption, proposal, fileTypes.join(";;"));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    fitFileDialog(dialog);
    if (!selectedType.isEmpty())
        dialog.selectNameFilter(selectedType);

    const auto followType = [&dialog](const QString& type) { dialog.setDefaultSuffix(getFilterExtension(type)); };
    // Sets the suffix for the type selected at the start; the signal below covers only later
    // choices.
    followType(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, followType);

    // Cancelling returns an empty path and leaves `selectedType` unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    selectedType = dialog.selectedNameFilter();
    return dialog.selectedFiles().value(0);
}
