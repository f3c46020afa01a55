/*
 * Builds two property windows on one helper, a dialog with a two-column list. The functions for
 * panorama and image gather values, partly through small text helpers, and append them row by row,
 * so the order of calls is the order on the screen. Each row also goes into a plain text that can
 * be offered for copying. Nothing here changes the panorama or the image. Values that are not
 * known yet, or do not apply, become a dash, an empty text or no row.
 */
#include "ui/dialogs/info_dialog.h"

#include "color/icc/color_management.h"
#include "core/stream/stream_image.h"
#include "formats/exif/exif_info.h"
#include "formats/host/image_formats.h"
#include "geometry/photometric/exposure_correction.h"
#include "model/multi_row/panorama_multi_row.h"
#include "photo/options/global_config.h"
#include "ui/widgets/appearance/tool_window.h"
#include "ui/widgets/language/formatted.h"
#include "ui_info_dialog.h"

#include <QClipboard>
#include <QScreen>
#include <QStyle>

using namespace vlx;

namespace {

/// A window with labels on the left and their values on the right.
class InfoList : public QDialog {
public:
    // The copy button stays hidden unless offerCopy() is called, as the panorama window does.
    InfoList(QWidget* parent, const QString& title) : QDialog(parent, toolWindowFlags)
    {
        ui_.setupUi(this);
        setWindowTitle(title);
        ui_.ClipboardButton->hide();
    }

    // Appends the row to the tree, which owns the returned item, and to text_ as "label: value"
    // with a Windows line end.
    QTreeWidgetItem* add(const QString& label, const QString& value)
    {
        // A row with neither label nor value stays a blank line in the window but is left out of
        // the copied text.
        if (!label.isEmpty() || !value.isEmpty())
            text_ += label + ": " + value + "\r\n";
        return new QTreeWidgetItem(ui_.treeView, {label, value});
    }

    // Goes through add(), so a heading is part of the copied text too, with nothing after its
    // colon.
    void addHeading(const QString& label)
    {
        QTreeWidgetItem* row = add(label, {});
        QFont bold = font();
        bold.setBold(true);
        for (int column : {0, 1}) {
            row->setFont(column, bold);
            row->setBackground(column, globalConfig.darkTheme ? Qt::darkGray : Qt::lightGray);
        }
    }

    // The text is put together at the click, so rows added after this call are copied as well. The
    // preamble is kept by value and appears only in the clipboard, not in the window.
    void offerCopy(const QString& preamble)
    {
        ui_.ClipboardButton->show();
        connect(ui_.ClipboardButton, &QPushButton::clicked, this,
                [=, this] { QApplication::clipboard()->setText(preamble + text_); });
    }

    // Widens the window to fit its values before showing it, so all rows must have been added by
    // then.
    int exec() override
    {
        QTreeWidget& values = *ui_.treeView;
        values.resizeColumnToContents(0);
        // A value is shortened only where the screen has no room for it.
        layout()->activate();
        // Measures the value column by hand. Looking at top-level items is enough, because add()
        // creates no others.
        int widest = 0;
        for (int row = 0; row < values.topLevelItemCount(); ++row)
            widest = std::max(widest, values.fontMetrics().horizontalAdvance(values.topLevelItem(row)->text(1)));
        // Room beside the text for the cell margins and for a vertical scroll bar, whether or not
        // one is needed.
        const int padding = 2 * values.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8 +
                            values.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // With a label column of 120, a widest value of 300, a padding of 40 and a viewport of
        // 400, 60 pixels are missing and the window grows by 60. A negative result leaves the size
        // alone.
        const int missing = values.columnWidth(0) + widest + padding - values.viewport()->width();
        if (missing > 0)
            resize(std::min(width() + missing, screen()->availableGeometry().width()), height());
        return QDialog::exec();
    }

private:
    Ui_InfoDialog ui_;
    QString text_;
};

// Prefers the full image to the working image. Null when neither is loaded, so callers have to
// check.
const PanoImage* largestOf(const InputImage& image)
{
    return image.fullImage ? image.fullImage.get() : image.workImage.get();
}

// The path comes from the reader of the working image. Without that image the text is empty, even
// if a full image exists.
QString pathOf(const InputImage& image)
{
    return image.workImage ? QString::fromStdWString(image.workImage->reader().filename()) : QString();
}

// The byte count covers all channels of a pixel: 8 bytes in 4 channels give 16 bits per channel.
QString depthText(tPixelType type)
{
    int bytes = 0, channels = 0;
    getPixelProperties(type, bytes, channels);
    return formatted(QObject::tr("%d Bit/Kanal (%s)"), bytes * 8 / channels,
                     QString(isFloat(type) ? "float" : "integer"));
}

// The profile belongs to the panorama, so the window of a single image shows the same text for
// each image that is not floating point.
QString inputProfileText(const PanoramaBase& panorama)
{
    return QString::fromStdWString(
        getProfileInfo(panorama.colorManagement->getInputLDRProfile(), ProfileText::description));
}

// The first image stands for all. With no images or no loaded pixels the answer is rgba8, which
// callers treat like any other type.
tPixelType inputPixelType(const PanoramaBase& panorama)
{
    if (panorama.images.empty())
        return tPixelType::rgba8;
    const PanoImage* image = panorama.importedPano() ? panorama.images.workImg(0) : largestOf(*panorama.images[0]);
    return image ? image->pixelType() : tPixelType::rgba8;
}

// The shorter side is always the 1.0: 6000 by 3000 gives "2.00:1.0" and 3000 by 6000 gives
// "1.0:2.00". Testing for equality first also keeps a size of 0 by 0 away from the division.
QString aspectText(double width, double height)
{
    if (width == height)
        return "1:1";
    return width < height ? formatted("1.0:%.2f", height / width) : formatted("%.2f:1.0", width / height);
}

// When the size is not known, the rows remain and show a dash, so the list keeps its shape.
void addSizeRows(InfoList& list, const PanoramaBase& panorama, bool known)
{
    constexpr double kilobyte = 1024, megabyte = 1024 * 1024, million = 1e6;
    // Widened before multiplying, since 60000 by 40000 is 2.4 billion and does not fit into a
    // 32-bit int.
    const int64_t pixels = int64_t(panorama.layoutWidth) * panorama.layoutHeight;
    // Before rendering there is no pixel type to ask, so 4 bytes per pixel are assumed.
    const int stored = panorama.renderedImage ? getBpp(panorama.renderedImage->pixelType()) : 4;
    // For 4 or 8 bytes per pixel a quarter is left out, giving 3 or 6; other sizes count in full.
    // A layout of 6000 by 3000 with 4 stored bytes comes to 54,000,000 bytes, shown as 51.50 MB.
    const double bytes = double(pixels) * (stored == 4 || stored == 8 ? stored / 4 * 3 : stored);

    const auto add = [&](const QString& label, const QString& value) { list.add(label, known ? value : "-"); };
    add(QObject::tr("Größe (Pixel)"), formatted(QObject::tr("%dx%d"), panorama.layoutWidth, panorama.layoutHeight));
    add(QObject::tr("Anzahl Pixel"),
        pixels < million ? QString::number(pixels) : formatted(QObject::tr("%.2f Mio"), pixels / million));
    add(QObject::tr("Dateigröße unkomprimiert"), bytes > megabyte
                                                     ? formatted(QObject::tr("%.2f MB"), bytes / megabyte)
                                                     : formatted(QObject::tr("%.2f kB"), bytes / kilobyte));
}

// The caller passes false for documents, which then show dashes instead of angles.
void addAngleRows(InfoList& list, const PanoramaBase& panorama, bool known)
{
    const auto add = [&](const QString& label, const QString& value) { list.add(label, known ? value : "-"); };
    add(QObject::tr("Horizontaler Bildwinkel (HFOV)"), formatted("%.2f°", panorama.hFov()));
    add(QObject::tr("Vertikaler Bildwinkel (VFOV)"), formatted("%.2f°", panorama.vFov()));
    add(QObject::tr("Bereich vertikales Sichtfeld"),
        formatted(QObject::tr("%.2f bis %.2f°"), panorama.renderedSection.vStart, panorama.renderedSection.vEnd));
}

// Reads the first image only. The texts start as dashes and are replaced separately, so a lens
// without vignetting data still shows its own values.
void addLensAndVignetting(InfoList& list, const PanoramaBase& panorama)
{
    QString lens = "[-,-,-,-,-,-]";
    QString vignetting = "[-,-,-]";
    const InputImage* first = panorama.images.empty() ? nullptr : panorama.images[0];
    if (first && first->projection.lens) {
        double a = 0, b = 0, c = 0, d = 0;
        _tpointd portrait, landscape;
        first->projection.lens->getLensTypeAndDistortion(&a, &b, &c, &d, &portrait, &landscape, nullptr);
        const PanoImage* image = largestOf(*first);
        // The lens reports one shift for each orientation. A square image, or one without loaded
        // pixels, takes the portrait shift.
        const _tpointd shift = image && image->width() > image->height() ? landscape : portrait;
        lens = formatted("[%.4f, %.4f, %.4f, %.4f, %.4f, %.4f]", a, b, c, d, shift.x, shift.y);
    }
    if (first && first->projection.exposure && first->projection.exposure->hasVignetting()) {
        const auto& v = first->projection.exposure->getVignetting();
        vignetting = formatted("[%.4f, %.4f, %.4f]", v[0], v[1], v[2]);
    }
    list.add(QObject::tr("Objektiv-Parameter [a,b,c,d,x,y]"), lens);
    list.add(QObject::tr("Vignettierungsparameter [v1,v2,v3]"), vignetting);
}

/// Name and explanation.
std::pair<QString, QString> hdrTexts(hdr::tHdrMode mode)
{
    // Two pairs of modes share a name, so only the explanation tells them apart.
    switch (mode) {
    case hdr::hdrExposureFusion:
        return {QObject::tr("Exposure Fusion"),
                QObject::tr("(Belichtungsfusion der Belichtungsreihen, dann Panorama erstellen)")};
    case hdr::hdrMerge:
        return {QObject::tr("Echtes HDR"), QObject::tr("(HDR-Merge der Belichtungsreihen, dann Panorama erstellen)")};
    case hdr::hdrSingleImageFusion:
        return {QObject::tr("Exposure Fusion aus einzelnen Belichtungen"),
                QObject::tr("(unterschiedliche Varianten eines Bildes zusammenführen)")};
    case hdr::hdrUnweighted:
        return {QObject::tr("Exposure Fusion"), QObject::tr("(jede Belichtung zusammenfügen, dann Belichtungsfusion)")};
    case hdr::hdrUnweightedToneMapped:
        return {QObject::tr("Echtes HDR"), QObject::tr("(jede Belichtung zusammenfügen, dann HDR-Merge)")};
    default:
        return {QObject::tr("nicht aktiv"), {}};
    }
}

// Single-row panoramas get one row and return early; the HDR rows exist for multi-row ones only.
void addImageUseRows(InfoList& list, const PanoramaBase& panorama, bool finished)
{
    const QString used = QObject::tr("Verwendete Bilder");
    const int count = panorama.images.size();
    if (!panorama.isMultiRow()) {
        // An imported panorama counts as one image. Otherwise is360 is subtracted as a number, so
        // 9 images with is360 set show as 8.
        list.add(used, QString::number(panorama.importedPano() ? 1 : count - panorama.options.config.is360));
        return;
    }
    // The cast relies on the isMultiRow() test above. The row reads connected images out of all
    // images, such as "7/9".
    list.add(used, formatted("%d/%d", static_cast<const PanoramaMultiRow&>(panorama).connectedImages.size(), count));
    const auto [name, explanation] = hdrTexts(panorama.options.hdrMode);
    list.add(QObject::tr("HDR-Modus"), name);
    // The explanation sits under the name in a row without a label. With HDR off both texts are
    // empty, which leaves a blank line.
    list.add({}, explanation);
    if (finished)
        list.add(QObject::tr("Input-Farbtiefe"), depthText(inputPixelType(panorama)));
}

} // namespace

// Collects the rows for the whole panorama, then lists the source files under a heading.
void showPanoInfoDialog(QWidget* parent, const PanoramaBase& panorama)
{
    const _panoconfig& config = panorama.options.config;
    // Relies on the order of the ProcessingStep values: rendered and everything after it count as
    // finished.
    const bool finished = panorama.status.processingStep >= ProcessingStep::rendered;
    const bool document = panorama.panoType() == tPanoramaType::document;
    // A multi-row panorama shows its size, angles and projection only once finished; other types
    // show them at any time.
    const bool measured = finished || !panorama.isMultiRow();

    InfoList list(parent, QObject::tr("Eigenschaften Panorama"));
    list.add(QObject::tr("Panorama fertiggestellt"), finished ? QObject::tr("ja") : QObject::tr("nein"));
    addSizeRows(list, panorama, measured);
    list.add(QObject::tr("Brennweite"),
             document || panorama.importedPano() ? "-" : formatted("%.2f mm", config.focalLength));
    if (measured)
        addAngleRows(list, panorama, !document);
    if (!document)
        addLensAndVignetting(list, panorama);
    addImageUseRows(list, panorama, finished);
    if (measured) {
        // The two kinds of panorama keep their projection in different settings.
        const bool spherical =
            panorama.isMultiRow() ? config.mrOutputProjection == OutputProjection::spherical : config.spherical;
        list.add(QObject::tr("Projektion"), document    ? "-"
                                            : spherical ? QObject::tr("Sphärisch")
                                                        : QObject::tr("Zylindrisch"));
        list.add(QObject::tr("Seitenverhältnis"), aspectText(panorama.layoutWidth, panorama.layoutHeight));
    }
    // Floating-point input is described by a fixed text, as the LDR input profile does not apply
    // to it.
    if (ColorManagement::cmsEnabled)
        list.add(QObject::tr("Input-Farbprofil"), isFloat(inputPixelType(panorama))
                                                      ? QObject::tr("konvertiert in internes HDR-Profil")
                                                      : inputProfileText(panorama));

    list.addHeading(QObject::tr("Dateinamen Einzelbilder"));
    for (int i = 0; i < panorama.images.size(); ++i)
        list.add(formatted(QObject::tr("  Bild %d"), i + 1), pathOf(*panorama.images[i]));
    // The panorama's name and a blank line head the copied text, but only if there is a name.
    list.offerCopy(panorama.name.empty() ? QString()
                                         : QObject::tr("Name: ") + QString::fromStdWString(panorama.name) + "\r\n\r\n");
    list.exec();
}

// Shows one image; the panorama is needed only for the colour profile. Missing pixels leave the
// size and depth empty instead of dropping their rows.
void showPicInfoDialog(QWidget* parent, const InputImage& image, const PanoramaBase& panorama)
{
    const PanoImage* pixels = largestOf(image);
    // The file type comes from the working image's reader, so without that image it counts as
    // unknown.
    const int format = image.workImage ? image.workImage->reader().formatId() : kNoFormat;

    InfoList list(parent, QObject::tr("Bildinformation"));
    list.add(QObject::tr("Dateiname"), pathOf(image));
    list.add(QObject::tr("Dateityp"),
             format == kNoFormat ? "n\\a" : QString::fromStdString(Formats->getFileFormatName(format)));
    list.add(QObject::tr("Bildgröße"),
             pixels ? formatted(QObject::tr("%dx%d Pixel"), pixels->width(), pixels->height()) : QString());
    list.add(QObject::tr("Farbtiefe"), pixels ? depthText(pixels->pixelType()) : QString());
    if (ColorManagement::cmsEnabled)
        list.add(QObject::tr("Farbprofil"), !pixels                        ? QString()
                                            : isFloat(pixels->pixelType()) ? QObject::tr("Internes HDR-Profil")
                                                                           : inputProfileText(panorama));
    if (const ExifInfo* exif = image.metadata.exif.get(); exif && !exif->tags.empty()) {
        list.addHeading(QObject::tr("EXIF Daten"));
        // Latin-1 gives every byte a character, so no tag text fails to convert. Reading through
        // c_str() ends the text at its first null character.
        for (const _exif_tag_info& tag : exif->tags)
            list.add(QString::fromLatin1(tag.tagName.c_str()), QString::fromLatin1(tag.valueText.c_str()));
    }
    list.exec();
}
