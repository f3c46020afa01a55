/*
 * Implements the rules for one output of the save dialog: its name, file type, colour depth,
 * colour space and the consent to replace a file. The type box drives much of this, as each row
 * carries a format id and its extensions, against which names are compared. Box rows also index
 * depths and colorSpaces, so rows and arrays must keep the same order. The consent belongs to the
 * current name and is dropped as soon as setName brings another.
 */
#include "ui/file_dialogs/output_section.h"

#include "ui/file_dialogs/file_chooser.h"
#include "ui/services/messages.h"
#include "ui/widgets/controls/accordion_button.h"
#include "ui/widgets/notices/popup_notification.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardItemModel>

namespace {

constexpr int shallowRow = 0;
constexpr int deepRow = 1;
/// Of a file type's row: all its extensions, in lower case and without the dot.
constexpr int extensionsRole = Qt::UserRole + 1;

/// "TIFF (*.tif;*.tiff)|*.tif;*.tiff" gives "tif", "tiff".
QStringList extensionsOf(const QString& filter)
{
    QStringList extensions;
    for (const QString& pattern : filter.section('|', 1).split(QRegularExpression("[; ]"), Qt::SkipEmptyParts))
        if (pattern.startsWith("*."))
            extensions.append(pattern.mid(2).toLower());
    return extensions;
}

bool rowHasExtensionOf(const QComboBox& box, int row, const QString& name)
{
    // A name without an extension matches no row. Row -1 has no data and so matches nothing
    // either.
    const QString suffix = QFileInfo(name).suffix().toLower();
    return !suffix.isEmpty() && box.itemData(row, extensionsRole).toStringList().contains(suffix);
}

/// "TIFF (*.tif;*.tiff)|*.tif;*.tiff" gives "TIFF (*.tif)".
QString getTypeBoxString(const QString& filter)
{
    // Cutting at the first semicolon also removes the closing bracket, which the next line puts
    // back. "TIFF (*.tif)" has no semicolon and stays as it is.
    const QString text = filter.section('|', 0, 0).section(';', 0, 0).trimmed();
    return text.isEmpty() || text.endsWith(')') ? text : text + ')';
}

QStandardItem* rowOf(const QComboBox* box, int row)
{
    // The cast relies on the model that QComboBox creates by itself. A box given a model of
    // another class must not come here.
    return static_cast<QStandardItemModel*>(box->model())->item(row);
}

} // namespace

bool OutputSection::isOpen() const
{
    return header->isChecked();
}

void OutputSection::setOpen(bool open)
{
    if (open) {
        header->setChecked(true);
        header->showContent(/*immediate=*/true);
    } else {
        header->collapseAtOnce();
    }
}

QString OutputSection::outputName() const
{
    return isOpen() ? nameEdit->text() : QString();
}

void OutputSection::setName(const QString& name)
{
    if (name != nameEdit->text())
        overwriteConfirmed = false;
    nameEdit->setText(name);
}

void OutputSection::giveNameExtensionOfType()
{
    // ".jpeg" is as good a name for a JPEG file as ".jpg".
    if (!rowHasExtensionOf(*typeBox, typeBox->currentIndex(), nameEdit->text()))
        setName(withExtensionOf(nameEdit->text(), typeBox->currentText()));
}

void OutputSection::browse(const QString& caption)
{
    QStringList types;
    for (int row = 0; row < typeBox->count(); ++row)
        types.append(typeBox->itemText(row));

    QString type = typeBox->currentText();
    // The type goes in as the preselection and comes back as the user's choice.
    const QString path = browseForSaving(box->window(), caption, nameEdit->text(), types, type);
    if (path.isEmpty())
        return;
    setName(path);
    // Must follow setName, which clears the consent for a new name. browseForSaving has already
    // asked about this path. If the name gets another extension below, the consent lapses again,
    // because the question was about a different file.
    overwriteConfirmed = true;
    // A name typed with the extension of a type offered asks for that type. Any other name would hold the data of
    // the type chosen under a misleading name, and gets its extension.
    int row = typeBox->findText(type);
    // With TIFF chosen, "pano.png" moves to the PNG row if there is one. "pano.xyz" matches no
    // row, so TIFF stays and the name gets its extension.
    if (!rowHasExtensionOf(*typeBox, row, path))
        for (int other = 0; other < typeBox->count(); ++other)
            if (rowHasExtensionOf(*typeBox, other, path)) {
                row = other;
                break;
            }
    typeBox->setCurrentIndex(row);
    // Called directly because the box sends no change signal when the row stays the same.
    giveNameExtensionOfType();
}

bool OutputSection::mayWrite(const QString& title) const
{
    const QFileInfo file(outputName());
    // A closed section has an empty name, which does not exist as a file, so it passes without a
    // question.
    if (overwriteConfirmed || !file.exists())
        return true;
    return Messages::confirm(box->window(), title,
                             QObject::tr("%1 ist bereits vorhanden.\nMöchten Sie sie ersetzen?").arg(file.fileName()));
}

void OutputSection::setFileTypes(const std::vector<vlx::SaveFilters::Type>& types)
{
    typeBox->clear();
    for (const vlx::SaveFilters::Type& type : types) {
        // The format id is the row's default data, read by format() and found by findData in
        // selectFormat.
        typeBox->addItem(getTypeBoxString(QString::fromStdString(type.filter)), type.formatId);
        typeBox->setItemData(typeBox->count() - 1, extensionsOf(QString::fromStdString(type.filter)), extensionsRole);
    }
}

int OutputSection::format() const
{
    return Formats && typeBox->currentIndex() >= 0 ? typeBox->currentData().toInt() : vlx::kNoFormat;
}

void OutputSection::selectFormat(std::initializer_list<int> formats)
{
    // The order of `formats` decides, not that of the rows: for {7, 9} with only 9 offered, the
    // row of 9 is selected.
    const auto offered = std::ranges::find_if(formats, [this](int id) { return typeBox->findData(id) >= 0; });
    typeBox->setCurrentIndex(offered == formats.end() ? 0 : typeBox->findData(*offered));
}

vlx::tPixelType OutputSection::depth() const
{
    // The comparison serves as an index: the deep row gives 1, and any other row, or none, gives
    // 0.
    return depths[depthBox->currentIndex() == deepRow];
}

void OutputSection::allowDepths(bool shallow, bool deep)
{
    rowOf(depthBox, shallowRow)->setEnabled(shallow);
    rowOf(depthBox, deepRow)->setEnabled(deep);
    // If just one depth is allowed, `deep` names it. If both are, the user's choice stays. The
    // rows must be enabled or disabled first, since selectDepth ignores a disabled one.
    if (shallow != deep)
        selectDepth(deep);
}

void OutputSection::selectDepth(bool deep)
{
    if (const int row = deep ? deepRow : shallowRow; rowOf(depthBox, row)->isEnabled())
        depthBox->setCurrentIndex(row);
}

vlx::tColorSpaceType OutputSection::colorSpace() const
{
    // Needs a current row, because the index is used unchecked.
    return colorSpaces[colorSpaceBox->currentIndex()];
}

void OutputSection::selectColorSpace(vlx::tColorSpaceType space)
{
    const auto found = std::ranges::find(colorSpaces, space);
    colorSpaceBox->setCurrentIndex(found == colorSpaces.end() ? 0 : int(found - colorSpaces.begin()));
}

void OutputSection::showColorSpace(bool shown)
{
    colorSpaceLabel->setVisible(shown);
    colorSpaceBox->setVisible(shown);
}

void OutputSection::updateFormatWarning(QSize imageSize)
{
    constexpr int64_t headerBytes = 65535;
    constexpr int64_t fourGigabytes = int64_t{1} << 32;
    // Takes three of four channels, leaving out alpha. If getBpp gives 8, a pixel counts 6 bytes,
    // and 30000 x 24000 pixels make 4,320,065,535 bytes with the header, above the limit of
    // 4,294,967,296. The product starts as int64_t, so it does not overflow an int.
    const int64_t bytesPerRgbPixel = int64_t(vlx::getBpp(depth()) / 4) * 3;
    const int64_t estimate = bytesPerRgbPixel * imageSize.width() * imageSize.height() + headerBytes;

    if (Formats && format() == Formats->dngFormat && !imageSize.isEmpty() && estimate >= fourGigabytes) {
        notice->setPopupText(QObject::tr("Die DNG-Datei könnte größer als 4 GB werden. Viele Anwendungen sind nicht in "
                                         "der Lage solch große DNGs zu laden."));
        notice->show();
    } else {
        notice->hide();
    }
}
