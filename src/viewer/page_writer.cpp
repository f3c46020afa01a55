/*
 * Turns the image, hotspots and view of a record into a web page. `writePage` loads the viewer's
 * scripts, has tiles, hotspot pictures and finally page.js gathered in a `PageFolder`, and only
 * after its `commit` writes the HTML page and the JSON file. The scene object grows along the way
 * from parts that the helpers supply. Each step needs the success of the one before, and the
 * destructor of `PageFolder` clears away what was not committed.
 */
#include "viewer/page_writer.h"

#include "viewer/page_folder.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <cerrno>
#include <map>

namespace quorfx {
namespace {

using vlx::hotSpotv3;

// Gives an empty string for a resource that cannot be opened; `writePage` checks for that.
QString resourceText(const QString& name)
{
    QFile file(":/viewer/" + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// A failure leaves the system's reason in `systemError`, where it gives one.
bool writeFile(const QString& path, const QByteArray& contents, int32_t& systemError)
{
    // QSaveFile puts its contents in place only on `commit`, so a failed write leaves an existing
    // file at `path` as it was.
    QSaveFile file(path);
    // Cleared so that an older error is not reported as the reason for this failure.
    errno = 0;
    if (file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.flush() && file.commit())
        return true;
    if (errno != 0)
        systemError = errno;
    return false;
}

/// Replaces each {{name}} in one pass, so that no value is searched for names in its turn.
QString fillTemplate(const QString& text, const std::map<QString, QString>& values)
{
    QString result;
    int done = 0;
    // In `a{{title}}b` the match runs from 1 to 10: `a` and the title are appended, `done` becomes
    // 10, and the last `mid` adds `b`. A name that `values` lacks makes `at` throw, so template
    // and values must agree.
    for (auto matches = QRegularExpression(R"(\{\{(\w+)\}\})").globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        result += text.mid(done, match.capturedStart() - done) + values.at(match.captured(1));
        done = match.capturedEnd();
    }
    return result + text.mid(done);
}

vlx::TiledImageJob tilesJob(_AppletRecord& record, const QFileInfo& page, const PageFolder& folder)
{
    // The tiles go to the gathering folder, not straight beside the page. The job holds the
    // address of `systemError`, so the record must outlive it.
    return {.image = record.image,
            .folder = folder.gatheringPath().toStdWString(),
            .prefix = {},
            .name = page.completeBaseName().toStdWString(),
            .size = {record.width, record.height},
            .tiling = record.documentMode ? vlx::Tiling::planar : vlx::Tiling::cubic,
            .quality = record.jpeg,
            .hfov = record.hEnd - record.hStart,
            .vTop = record.vTop,
            .vBottom = record.vBottom,
            .spherical = record.spherical != 0,
            .colours = record.colorManagement,
            .tonemapper = record.tonemapper,
            .systemError = &record.systemError};
}

/// Counted from 1, as the menus count them.
int flareVariant(vlx::tHotspotType type)
{
    return int(type) - int(vlx::tHotspotType::firstLensFlare) + 1;
}

/// A flare's picture is the program's own, as its menus show it, without the tile behind it.
std::wstring pictureOf(const hotSpotv3& hotspot)
{
    if (!vlx::isLensFlare(hotspot.type))
        return hotspot.imagePath;
    // The pictures are counted from 0 but the variants from 1: the first flare has variant 1 and
    // the picture flare_glow0.png.
    return QString(":/hotspots/BMPS/png/flare_glow%1.png").arg(flareVariant(hotspot.type) - 1).toStdWString();
}

QJsonObject describe(const hotSpotv3& hotspot)
{
    // Transparency is a percentage and opacity a fraction: 25 becomes 0.75.
    QJsonObject json{{"x", hotspot.x},
                     {"y", hotspot.y},
                     {"tooltip", QString::fromStdString(hotspot.tooltip)},
                     {"opacity", 1 - hotspot.transparency / 100.0},
                     {"hoverOpacity", 1 - hotspot.hoverTransparency / 100.0}};
    // A flare ends here, without anchor, sprite, info or link.
    if (vlx::isLensFlare(hotspot.type)) {
        json["flare"] = flareVariant(hotspot.type);
        return json;
    }

    json["anchor"] = QJsonArray{hotspot.anchorX, hotspot.anchorY};
    if (hotspot.embedded)
        json["embedded"] = QJsonObject{{"size", hotspot.embedSize}, {"rotation", hotspot.embedRotation}};
    if (hotspot.isAnimated())
        json["sprite"] = QJsonObject{{"width", hotspot.frameWidth},  {"height", hotspot.frameHeight},
                                     {"frames", hotspot.frameCount}, {"first", hotspot.startFrame},
                                     {"loops", hotspot.iterations},  {"duration", hotspot.loopDuration},
                                     {"delay", hotspot.startDelay},  {"onHover", hotspot.animateOnHover}};
    if (hotspot.kind == vlx::HotspotKind::info)
        json["info"] = QString::fromStdString(hotspot.infoText);
    else
        json["link"] = QJsonObject{{"url", QString::fromStdString(hotspot.url)},
                                   {"target", QString::fromStdString(hotspot.target)},
                                   {"fade", bool(hotspot.clickEffect & vlx::clickCrossFade)},
                                   {"zoom", bool(hotspot.clickEffect & vlx::clickZoomIn)}};
    return json;
}

/// Copies each picture once into the new tiles folder. Outlines are left out.
bool exportHotspots(const _AppletRecord& record, const QFileInfo& page, const PageFolder& folder, QJsonArray& list)
{
    // Maps each source picture to its copy's path relative to the page. For the pictures A, B, A
    // the copies are hotspot_1.png and hotspot_2.png; the third `emplace` finds A, keeps its first
    // path and leads to no copying.
    std::map<std::wstring, QString> copies;
    for (const auto& hotspot : *record.hotspots) {
        if (vlx::isOutline(hotspot->type))
            continue;
        QJsonObject json = describe(*hotspot);
        if (vlx::hasImagePath(hotspot->type) || vlx::isLensFlare(hotspot->type)) {
            const std::wstring picture = pictureOf(*hotspot);
            const QString file = "hotspot_" + QString::number(copies.size() + 1) + ".png";
            const auto [copy, isNew] = copies.emplace(picture, page.completeBaseName() + "_tiles/" + file);
            if (isNew && !record.ExportResourceHotspot(picture.c_str(),
                                                       folder.gatheredTiles().filePath(file).toStdWString().c_str()))
                return false;
            json["src"] = copy->second;
        }
        list.append(json);
    }
    return true;
}

QJsonObject describeScene(const _AppletRecord& record)
{
    const AppletView& view = record.view;
    QJsonObject location;
    record.GetJsonLocationData(record.panorama, &location, /*position=*/true, /*heading=*/true);
    return {{"view", QJsonObject{{"pan", view.pan},
                                 {"tilt", view.tilt},
                                 {"hfov", view.hfov},
                                 {"minHfov", view.minHfov},
                                 {"maxHfov", view.maxHfov}}},
            {"limits", QJsonObject{{"hfov", record.hEnd - record.hStart},
                                   {"top", record.vTop},
                                   {"bottom", record.vBottom},
                                   {"fullCircle", record.fullCircle != 0},
                                   {"spherical", record.spherical != 0}}},
            {"location", location}};
}

} // namespace

AppletResult writePage(_AppletRecord& record, const QString& path)
{
    const QString pageTemplate = resourceText("page.html");
    QString script = "\"use strict\";\n\n";
    // The parts are joined in this order. A missing one ends the export before any folder is
    // touched.
    for (const char* name : {"projections.js", "tiles.js", "markup.js", "hotspots.js", "viewer.js"}) {
        const QString part = resourceText(name);
        if (part.isEmpty() || pageTemplate.isEmpty())
            return AppletResult::viewerFilesMissing;
        script += part + '\n';
    }

    const QFileInfo page(path);
    PageFolder folder(page);
    QJsonObject scene = describeScene(record);
    QJsonArray hotspots;
    // `open` must come first, as tiles and pictures go into the folder that it makes. A record may
    // have no hotspot list; the scene then gets an empty one.
    if (!folder.open() || !record.WriteTiledImageData(tilesJob(record, page, folder), scene) ||
        (record.hotspots && !exportHotspots(record, page, folder, hotspots)))
        return AppletResult::writeFailed;
    scene["hotspots"] = hotspots;
    const auto length = [&](int pixels, int percent, const char* unit) {
        // A width of 80 percent becomes `80vw`, one of 800 pixels `800px`.
        return record.winUnit ? QString::number(percent) + unit : QString::number(pixels) + "px";
    };
    scene["window"] = QJsonObject{{"width", length(record.winX, record.winXPct, "vw")},
                                  {"height", length(record.winY, record.winYPct, "vh")}};

    // Everything that differs from one export to the next lies in the tiles folder, so that the page and what it
    // shows are replaced together.
    const QByteArray json = QJsonDocument(scene).toJson();
    // start.js comes last, so that it runs with the viewer's parts and `scene` already defined.
    script += "const scene = " + QString::fromUtf8(json) + ";\n" + resourceText("start.js");
    const QString tiles = page.completeBaseName() + "_tiles";
    // The name is escaped separately for each use, as HTML for the title and as a URL for the
    // script: `my tour` gives `my%20tour_tiles/page.js`.
    const QString html =
        fillTemplate(pageTemplate, {{"title", page.completeBaseName().toHtmlEscaped()},
                                    {"script", QString::fromLatin1(QUrl::toPercentEncoding(tiles)) + "/page.js"}});
    int32_t& reason = record.systemError;
    // page.js must lie in the gathered folder before `commit` moves that into place; if writing it
    // fails, the old export stays untouched. A failure after the commit is reported too, though
    // the new tiles are then already in place.
    const bool written = writeFile(folder.gatheredTiles().filePath("page.js"), script.toUtf8(), reason) &&
                         folder.commit() && writeFile(path, html.toUtf8(), reason) &&
                         writeFile(page.dir().filePath(page.completeBaseName() + ".json"), json, reason);
    return written ? AppletResult::success : AppletResult::writeFailed;
}

} // namespace quorfx
