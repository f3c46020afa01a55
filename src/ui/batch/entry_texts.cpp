/*
 * Builds the texts shown for a batch entry from its settings, state, error code and statistics,
 * without changing the entry. plannedOutputs feeds the type list, the tooltip and the info text
 * alike, so an output without a file name appears in none of them. Tooltip and info text share
 * formattedStatus; the info text adds statistics and a table of outputs. The small helpers insert
 * their arguments as markup, so file names and system messages are escaped before they get there.
 */
#include "ui/batch/entry_texts.h"

#include "core/text/locale_text.h"

#include <QObject>

namespace batch {
namespace {

using vlx::BatchRenderEntry;
using vlx::tRenderError;

const char* const tableStart = R"(<table border="0" cellspacing="4" cellpadding="2">)";

// The format comes from tr(), so a translation must keep its placeholders in number, order and
// type: "%d x %d Pixel" takes the width, then the height.
template <class... Numbers>
QString formatted(const QString& format, Numbers... numbers)
{
    return QString::fromStdWString(vlx::locale_swprintf(format.toStdWString().c_str(), numbers...));
}

QString bold(const QString& text)
{
    return "<b>" + text + "</b>";
}

// `colour` goes unchanged into the style attribute, so it has to be a CSS colour.
QString htmlRuler(const QString& colour)
{
    return R"(<table width="100%" cellspacing="0" cellpadding="0">        <tr > <td style="border-top: 1px solid )" +
           colour + R"(;"></td></tr>        </table>)";
}

QString addInfoTableRow(const QString& label, const QString& value, const QString& link = {})
{
    const QString cell = link.isEmpty() ? value : "<a href=\"" + link + "\">" + value + "</a>";
    return "<tr><td  align='right'>" + label + "</td><td>" + cell + "</td></tr>";
}

// The order of the tests decides: a running entry says so whatever its error code, and one not
// started tells waiting from impossible by that code. What reaches the last line has no error or
// was aborted; an aborted entry that did not succeed shows just the abort text.
QString formattedStatus(const BatchRenderEntry& entry)
{
    const bool faultless = entry.errorCode == tRenderError::noError || entry.errorCode == tRenderError::userAbort;
    QString reason = errorCodeToDescriptiveString(entry.errorCode);
    // What the system said about the output that failed, such as a full disk; the code alone cannot tell it.
    if (entry.errorCode == tRenderError::saveError && !entry.saveProblem.empty())
        reason += "<br>" + QString::fromStdWString(entry.saveProblem).toHtmlEscaped();
    if (entry.isRendering())
        return bold(QObject::tr("Berechnung läuft!"));
    if (entry.result == vlx::tBatchResult::notStarted)
        // The project itself may well have been rendered and saved with its result; this batch has not run it.
        return faultless ? bold(QObject::tr("Wartet auf die Berechnung im Batch-Renderer."))
                         : bold(QObject::tr("Berechnung nicht möglich!")) + "<br>" + reason;
    if (!faultless)
        return bold(QObject::tr("Fehler aufgetreten!")) + "<br>" + reason;
    return bold(entry.succeeded() ? QObject::tr("Fertig berechnet!") : reason);
}

// Success decides the heading and whether the names are links. Names are shortened before they are
// escaped, since a cut through an escaped "&" would leave half an entity.
QString formattedOutput(const BatchRenderEntry& entry, const QString& colour,
                        const std::function<QString(const QString&)>& shorten)
{
    QString text = htmlRuler(colour) +
                   bold(entry.succeeded() ? QObject::tr("Ausgabe") : QObject::tr("Geplante Ausgabe")) + tableStart;
    // The names are shortened to fit beside the captions, which therefore must not wrap either.
    for (const Output& output : plannedOutputs(entry))
        text += addInfoTableRow(QString(output.caption).replace(' ', "&nbsp;"),
                                shorten(output.fileName).toHtmlEscaped(), entry.succeeded() ? output.link : "");
    return text + "</table>";
}

QString formattedStats(const vlx::RenderStats& stats)
{
    QString rows;
    // Without a size the table holds just the number of images. The cast below makes the product a
    // floating-point one: 60000 x 40000 is 2.4e9, too much for a 32-bit int, and gives 2400
    // megapixels.
    if (stats.width > 0 && stats.height > 0) {
        rows +=
            addInfoTableRow(QObject::tr("Größe:"),
                            formatted(QObject::tr("%d x %d Pixel"), stats.width, stats.height) + "<br>" +
                                formatted(QObject::tr("(%.2f Megapixel)"), double(stats.width) * stats.height / 1e6));
        if (stats.projection != vlx::tTransformType::planar)
            rows +=
                addInfoTableRow(QObject::tr("Sichtfeld (FoV):"),
                                formatted(QObject::tr("%.1f° x %.1f°"), stats.section.hSpan(), stats.section.vSpan()));
        rows += addInfoTableRow(QObject::tr("Projektion:"),
                                QString::fromStdWString(vlx::BatchList::projectionToString(stats.projection)));
    }
    return tableStart + rows + addInfoTableRow(QObject::tr("Anzahl Bilder:"), QString::number(stats.imageCount)) +
           "</table>";
}

} // namespace

std::vector<Output> plannedOutputs(const BatchRenderEntry& entry)
{
    const vlx::SavePanoramaSettings& settings = entry.settings;
    std::vector<Output> outputs{
        {OutputKind::ldr, QString::fromStdWString(settings.ldrFileName), QObject::tr("Bild:"), "#SDR"},
        {OutputKind::hdr, QString::fromStdWString(settings.hdrFileName), QObject::tr("HDR-Bild:"), "#HDR"},
        {OutputKind::viewer, QString::fromStdWString(settings.html5FileName), QObject::tr("HTML5-Panorama:"),
         "#HTML5"}};
    // Removal shifts positions: with only an HDR name, that output stands at index 0 while its
    // kind is still 1. Tables of names or icons are therefore indexed by `kind`.
    std::erase_if(outputs, [](const Output& output) { return output.fileName.isEmpty(); });
    return outputs;
}

// formattedStatus puts these texts into rich text unescaped, so neither they nor their
// translations may hold "<" or "&".
QString errorCodeToDescriptiveString(tRenderError code)
{
    switch (code) {
    case tRenderError::noError:
        return QObject::tr("kein Fehler aufgetreten");
    case tRenderError::notEnoughMemory:
        return QObject::tr("Nicht genug Arbeitsspeicher!");
    case tRenderError::notEnoughTempSpace:
        return QObject::tr("Nicht genug temporärer Speicherplatz auf der Festplatte!");
    case tRenderError::userAbort:
        return QObject::tr("Abbruch durch Nutzer!");
    case tRenderError::noValidPanorama:
        return QObject::tr("Datei nicht als gültiges Panorama-Projekt erkannt!");
    case tRenderError::noValidOutput:
        return QObject::tr("Projekt enthält keine Ausgabeinformation!");
    case tRenderError::saveError:
        return QObject::tr("Fehler beim Schreiben!");
    case tRenderError::notReadyToRender:
        return QObject::tr("Projekt noch nicht für die Berechnung vorbereitet!");
    case tRenderError::inptuImagesMissing:
        return QObject::tr("Ein oder mehrere Einzelbilder nicht gefunden!");
    default:
        return QObject::tr("unbestimmter Fehler!");
    }
}

QString getOutputTypes(const BatchRenderEntry& entry)
{
    // The array below follows OutputKind; a new kind needs a name there, or the index runs past
    // its end.
    QStringList types;
    for (const Output& output : plannedOutputs(entry))
        types << std::array{"LDR", "HDR", "HTML5"}[int(output.kind)];
    return types.join(", ");
}

// Unlike the info text, this gives file names in full and without links.
QString toTooltip(const BatchRenderEntry& entry)
{
    QStringList items;
    for (const Output& output : plannedOutputs(entry))
        items << output.caption + "<br>  " + output.fileName.toHtmlEscaped() + "<br>";
    return formattedStatus(entry) + "<hr>" +
           bold(entry.succeeded() ? QObject::tr("Ausgabe:") : QObject::tr("Geplante Ausgabe:")) +
           R"(<br><ul style="margin-top: 0px; margin-bottom: 0px; margin-left: 15px; margin-right: 0px; -qt-list-indent:0; ">)" +
           "<li>" + items.join("</li><li>") + "</li></ul>";
}

QString toInfoText(const BatchRenderEntry& entry, const QString& colour,
                   const std::function<QString(const QString&)>& shorten)
{
    return formattedStats(entry.stats) + "<br><br>" + htmlRuler(colour) + formattedStatus(entry) + "<br>" +
           formattedOutput(entry, colour, shorten);
}

} // namespace batch
