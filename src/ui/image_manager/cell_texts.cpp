/*
 * Turns the information about images and groups into small HTML tables, without keeping any state.
 * Values pass through shown(), which escapes them, and are then wrapped into links, cells, rows
 * and tables by the helpers at the top. A link's target tells the rest of the image manager what
 * was hit, and its class tells the delegate how to colour it. The project kind, the alignment
 * state and the chosen categories decide which values appear and which of them are links.
 */
#include "ui/image_manager/cell_texts.h"

#include "ui/image_manager/image_manager.h"
#include "ui/widgets/language/formatted.h"

#include <span>

using vlx::tPanoramaType;

namespace {

const QString blank = "&nbsp;";
// Marks a target that can be hovered but not followed; link() strips it from the class and
// isActiveLink() tests for it.
const QString inertSuffix = "_sr";

QString shown(const QString& value)
{
    return value.isEmpty() ? "-" : value.toHtmlEscaped();
}

QString bold(const QString& html)
{
    return "<b>" + html + "</b>";
}

QString link(const QString& target, const QString& html)
{
    // The class is the part before the first underscore: the target "lens_sr" gets the class
    // "lens" and is coloured like "lens". All three arguments go in at once, so a percent sign
    // within the HTML is not taken for a placeholder.
    return QString(R"(<a class="%1" href="%2">%3</a>)").arg(target.section('_', 0, 0), target, html);
}

QString valueCell(const QString& html)
{
    return R"(<td class="value">)" + html + "</td>";
}

QString row(const QString& cells)
{
    return "<tr>" + cells + "</tr>";
}

QString labelledRow(const QString& label, const QString& html)
{
    return row(R"(<td class="label" align="right">)" + label + "</td>" + valueCell(html));
}

QString table(const QString& rows)
{
    return "<table>" + rows + "</table>";
}

/// One row of values whose columns are wide enough to line up with those of the other images.
QString valueColumns(const QStringList& values)
{
    constexpr int leastCharacters = 7;
    QString cells;
    for (const QString& value : values)
        cells += valueCell(value + blank.repeated(2));
    // The values are HTML already and are not escaped again. The second row holds seven monospaced
    // blanks per column, below which no column can shrink; longer values still widen theirs.
    return table(row(cells) +
                 row(("<td><tt>" + blank.repeated(leastCharacters) + "</tt></td>").repeated(values.size())));
}

QString exposureText(const ImageInformation& image, bool italic)
{
    QString aperture = shown(image.fNumber);
    // The value is escaped before the letter is replaced, as the italic tag would otherwise be
    // escaped too. "f/2.8" thus gets an italic f.
    if (italic && aperture.startsWith('f'))
        aperture.replace(0, 1, "<i>f</i>");
    if (image.exposureTime.isEmpty())
        return aperture;
    // An unknown aperture is left out here rather than shown as a dash. Without an exposure time
    // the aperture stands alone, and reads "-" if it is unknown as well.
    return shown(image.exposureTime) +
           (image.fNumber.isEmpty() ? QString() : ImageManageWidget::tr(" bei ") + aperture);
}

// Like the other blocks below, this one has exactly two rows, so that blocks standing side by side
// line up. A document project has no lens to show and fills the first row with blanks.
QString propertiesBlock(const GroupInformation& group, tPanoramaType kind)
{
    const QString lens =
        kind == tPanoramaType::document
            ? labelledRow(blank, blank)
            : labelledRow(bold(ImageManageWidget::tr("Brennweite &nbsp;")),
                          link("focal1", bold(shown(group.focalLength)) + ", " + shown(group.lensType)));
    return lens + labelledRow(ImageManageWidget::tr("Abmessungen &nbsp;"),
                              shown(group.size) + " (" + shown(group.depth) + ImageManageWidget::tr(")"));
}

QString alignmentBlock(const GroupInformation& group)
{
    return labelledRow(bold(ImageManageWidget::tr("Brennweite (berechnet) &nbsp;")),
                       link("focal2", bold(shown(group.alignedFocalLength)))) +
           labelledRow(ImageManageWidget::tr("HFoV &nbsp;"), shown(group.fieldOfView));
}

QString lensBlock(const GroupInformation& group, const CellContext& context, const QString& hoveredLink)
{
    const auto revealingRow = [&](int category, QString target, const QString& label,
                                  std::span<const QString> coefficients) {
        // The blank row keeps the block at two rows when just one of the two categories is chosen.
        if (!(context.categories & category))
            return row(valueCell(blank));
        // Has to happen before the comparison with the hovered link, which contains the suffix
        // too. In a single-row project the lens link is "lens_sr"; while that is hovered, the
        // label gives way to the bracketed coefficients.
        if (context.kind != tPanoramaType::multiRow)
            target += inertSuffix;
        QStringList values;
        std::ranges::transform(coefficients, std::back_inserter(values), shown);
        return row(valueCell(link(target, target == hoveredLink ? "...[" + values.join(", ") + "]" + blank : label)));
    };
    return revealingRow(alignmentCategory, "lens", ImageManageWidget::tr("Objektiv-Parameter [a,b,c,d,x,y]...&nbsp;"),
                        group.distortion) +
           revealingRow(exposureCategory, "vign", ImageManageWidget::tr("Vignettierung [v1,v2,v3]...&nbsp;"),
                        group.vignetting);
}

QString countBlock(int count)
{
    return labelledRow(count == 1 ? ImageManageWidget::tr("1 Bild")
                                  : formatted(ImageManageWidget::tr("%d Bilder"), count),
                       blank) +
           labelledRow(blank, blank);
}

} // namespace

QString getTooltip(const ImageInformation& image)
{
    // Each line opens a nobr element of its own. The separator closes it between lines, and the
    // end of the function closes the last one.
    const QStringList lines{ImageManageWidget::tr("<nobr>Name: ") + shown(image.fileName),
                            ImageManageWidget::tr("<nobr>Brennweite: ") + shown(image.focalLength),
                            ImageManageWidget::tr("<nobr>Belichtung: ") + exposureText(image, /*italic=*/false),
                            ImageManageWidget::tr("<nobr>ISO: ") + shown(image.iso),
                            ImageManageWidget::tr("<nobr>Abmessungen: ") + shown(image.size) +
                                ImageManageWidget::tr(" Pixel "),
                            ImageManageWidget::tr("<nobr>Farbtiefe: ") + shown(image.depth),
                            ImageManageWidget::tr("<nobr>Aufnahmedatum: ") + shown(image.date)};
    return lines.join("</nobr><br/>") + "</nobr>";
}

QString getImgFileHTML(const ImageInformation& image)
{
    return table(labelledRow(ImageManageWidget::tr("Name &nbsp;"), shown(image.fileName)) +
                 labelledRow(ImageManageWidget::tr("Aufnahmedatum &nbsp;"), shown(image.date)));
}

QString getImgPropertiesHTML(const ImageInformation& image)
{
    return table(labelledRow(ImageManageWidget::tr("Belichtung &nbsp;"), exposureText(image, /*italic=*/true)) +
                 labelledRow(ImageManageWidget::tr("ISO &nbsp;"), shown(image.iso)));
}

QString getImgYPRHTML(const ImageInformation& image, const CellContext& context)
{
    const bool multiRow = context.kind == tPanoramaType::multiRow;
    const auto editable = [&](const char* target, const QString& value) {
        // Outside multi-row projects the first image stays plain text, even when the project is
        // aligned.
        return context.aligned && (multiRow || !image.first) ? link(target, shown(value)) : shown(value);
    };
    // Overlap and vertical offset reuse the targets "yaw" and "pitch", so whoever handles these
    // links must also look at the project kind.
    if (!multiRow)
        return valueColumns({editable("yaw", image.overlap), editable("pitch", image.offsetY)});
    if (context.aligned && !image.connected)
        return valueColumns({ImageManageWidget::tr("nicht zugeordnet")});
    const auto& [yaw, pitch, roll] = image.orientation;
    return valueColumns({editable("yaw", yaw), editable("pitch", pitch), editable("roll", roll)});
}

QString getImgViewpointDataHTML(const ImageInformation& image, const CellContext& context)
{
    // Two rows here as well, matching the height of the filled cell.
    const QString blankRow = row(valueCell(blank));
    if (context.kind != tPanoramaType::multiRow || !context.aligned || !image.connected)
        return table(blankRow + blankRow);
    // With all five values at zero, a single link for editing replaces them. Its target "vp" has
    // no number, unlike those below.
    if (image.viewpointZero)
        return table(row(R"(<td rowspan="2" valign="middle">)" + link("vp", ImageManageWidget::tr("bearbeiten")) +
                         "</td>" + valueCell(blank)) +
                     blankRow);

    QStringList links;
    // The size is read before the link is appended, so the targets run from "vp1" to "vp5". The
    // first two are the angles and the other three the shifts, in the order in which
    // addPlacement() stores them.
    for (const QString& value : image.viewpoint)
        links << link("vp" + QString::number(links.size() + 1), shown(value));
    return table(labelledRow(ImageManageWidget::tr("vyaw|vpitch &nbsp;"), links.mid(0, 2).join(", ")) +
                 labelledRow(ImageManageWidget::tr("vx|vy|vz &nbsp;"), links.mid(2).join(", ")));
}

QString getImgExposureDataHTML(const ImageInformation& image, const CellContext& context)
{
    if (!context.aligned || !image.connected)
        return table(row(valueCell(blank)));
    // The two balance values are filled in for multi-row projects alone; elsewhere they read "-".
    return table(
        labelledRow(ImageManageWidget::tr("Belichtung") + blank, link("exposure", shown(image.exposure))) +
        labelledRow(ImageManageWidget::tr("Weißabgleich (R/B)") + blank,
                    link("wbred", shown(image.redBalance)) + " " + blank + link("wbblue", shown(image.blueBalance))));
}

QString getGroupPropertiesHTML(const GroupInformation& group, const CellContext& context, const QString& hoveredLink)
{
    const bool hasLens = context.kind != tPanoramaType::document;
    QStringList blocks;
    if (context.categories & propertiesCategory)
        blocks << propertiesBlock(group, context.kind);
    if (hasLens && (context.categories & alignmentCategory))
        blocks << alignmentBlock(group);
    // One category is enough for this block; lensBlock() blanks the row of the other.
    if (hasLens && context.aligned && (context.categories & (alignmentCategory | exposureCategory)))
        blocks << lensBlock(group, context, hoveredLink);
    // Happens, for example, when a document project shows the alignment category alone: both lens
    // blocks are skipped, and the number of images keeps the cell from being empty.
    if (blocks.empty())
        blocks << countBlock(group.imageCount);

    // Every block becomes a cell of the outer table, and the join puts a divider between
    // neighbours: three blocks get two dividers.
    for (QString& block : blocks)
        block = "<td>" + table(block) + "</td>";
    return R"(<table style="margin-left:5px; margin-right:5px;" cellspacing="2" cellpadding="0">)" +
           row(blocks.join(R"(<td bgcolor="#686868" width="0"></td>)")) + "</table>";
}

bool isActiveLink(const QString& target)
{
    return !target.isEmpty() && !target.endsWith(inertSuffix);
}
