/*
 * Derives the names of a panorama's LDR and HDR files from each other, and proposes a name from
 * the source image. Each function splits a path into folder, base and extension, edits only the
 * suffix in the base, and joins the parts again.
 */
#include "ui/file_dialogs/output_names.h"

#include "core/text/file_names.h"
#include "formats/host/image_formats.h"
#include "model/engine/panorama_base.h"
#include "ui/services/folders.h"

#include <QFileInfo>

namespace {

const QLatin1String ldrSuffix("_ldr");
const QLatin1String hdrSuffix("_hdr");

bool isKnownExtension(const QString& extension)
{
    if (!Formats)
        return false;
    QStringList known{"pap", "htm", "html"};
    for (const std::string& ofFormat : Formats->extensions)
        known.append(QString::fromStdString(ofFormat));
    // Ignores case, so "TIF" is known when "tif" is.
    return known.contains(extension, Qt::CaseInsensitive);
}

/// A path taken apart. An extension that the program does not know counts as part of the base, too.
class SplitName {
public:
    // Without a slash lastIndexOf gives -1, so left(0) leaves the folder empty.
    explicit SplitName(const QString& name) : folder_(name.left(name.lastIndexOf('/') + 1))
    {
        const QFileInfo info(name);
        base_ = isKnownExtension(info.suffix()) ? info.completeBaseName() : info.fileName();
        if (!info.suffix().isEmpty())
            extension_ = '.' + info.suffix();
    }

    bool removeLast(QLatin1String suffix)
    {
        // Finds the last occurrence anywhere in the base, not just at its end: "a_ldr_b" becomes
        // "a_b".
        const int position = base_.lastIndexOf(suffix);
        if (position >= 0)
            base_.remove(position, suffix.size());
        return position >= 0;
    }

    QString joined(QLatin1String suffix = {}) const { return folder_ + base_ + suffix + extension_; }

private:
    QString folder_;
    QString base_;
    QString extension_;
};

} // namespace

QString generateHdrFilename(const QString& name)
{
    SplitName split(name);
    split.removeLast(ldrSuffix);
    return split.joined(hdrSuffix);
}

QString generateLdrFilename(const QString& name)
{
    SplitName split(name);
    // removeLast changes split before joined reads it. "pano_hdr.tif" loses its suffix and stays
    // without one; "pano.tif" has none to lose and becomes "pano_ldr.tif".
    return split.removeLast(hdrSuffix) ? split.joined() : split.joined(ldrSuffix);
}

QString removeHDR_LDRSuffix(const QString& name)
{
    SplitName split(name);
    split.removeLast(ldrSuffix);
    split.removeLast(hdrSuffix);
    return split.joined();
}

std::wstring suggestNameFromSource(const vlx::PanoramaBase* panorama)
{
    return changeFileExtension(ExtractFileName(vlx::GetImageFilePath(panorama, 0)), L"") + L"_pano";
}
