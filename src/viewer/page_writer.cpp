#include "viewer/page_writer.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

#include <map>

namespace quorfx {
namespace {

using vlx::hotSpotv3;

QString resourceText(const QString& name)
{
    QFile file(":/viewer/" + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool writeFile(const QString& path, const QByteArray& contents)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.flush() && file.commit();
}

/// Replaces each {{name}} in one pass, so that no value is searched for names in its turn.
QString fillTemplate(const QString& text, const std::map<QString, QString>& values)
{
    QString result;
    int done = 0;
    for (auto matches = QRegularExpression(R"(\{\{(\w+)\}\})").globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        result += text.mid(done, match.capturedStart() - done) + values.at(match.captured(1));
        done = match.capturedEnd();
    }
    return result + text.mid(done);
}

vlx::TiledImageJob tilesJob(const _AppletRecord& record, const QFileInfo& page)
{
    return {.image = record.image,
            .folder = page.path().toStdWString(),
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
            .tonemapper = record.tonemapper};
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
    return QString(":/hotspots/BMPS/png/flare_glow%1.png").arg(flareVariant(hotspot.type) - 1).toStdWString();
}

QJsonObject describe(const hotSpotv3& hotspot)
{
    QJsonObject json{{"x", hotspot.x},
                     {"y", hotspot.y},
                     {"tooltip", QString::fromStdString(hotspot.tooltip)},
                     {"opacity", 1 - hotspot.transparency / 100.0},
                     {"hoverOpacity", 1 - hotspot.hoverTransparency / 100.0}};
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

/// Copies each picture once, beside the tiles. Outlines are left out.
bool exportHotspots(const _AppletRecord& record, const QFileInfo& page, QJsonArray& list)
{
    std::map<std::wstring, QString> copies;
    for (const auto& hotspot : *record.hotspots) {
        if (vlx::isOutline(hotspot->type))
            continue;
        QJsonObject json = describe(*hotspot);
        if (vlx::hasImagePath(hotspot->type) || vlx::isLensFlare(hotspot->type)) {
            const std::wstring picture = pictureOf(*hotspot);
            const QString name =
                page.completeBaseName() + "_tiles/hotspot_" + QString::number(copies.size() + 1) + ".png";
            const auto [copy, isNew] = copies.emplace(picture, name);
            if (isNew &&
                !record.ExportResourceHotspot(picture.c_str(), page.dir().filePath(name).toStdWString().c_str()))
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

AppletResult writePage(const _AppletRecord& record, const QString& path)
{
    const QString pageTemplate = resourceText("page.html");
    QString script;
    for (const char* name : {"projections.js", "tiles.js", "hotspots.js", "viewer.js"}) {
        const QString part = resourceText(name);
        if (part.isEmpty() || pageTemplate.isEmpty())
            return AppletResult::viewerFilesMissing;
        script += part + '\n';
    }

    const QFileInfo page(path);
    QJsonObject scene = describeScene(record);
    QJsonArray hotspots;
    if (!record.WriteTiledImageData(tilesJob(record, page), scene) ||
        (record.hotspots && !exportHotspots(record, page, hotspots)))
        return AppletResult::writeFailed;
    scene["hotspots"] = hotspots;

    const QByteArray json = QJsonDocument(scene).toJson();
    const auto length = [&](int pixels, int percent, const char* unit) {
        return record.winUnit ? QString::number(percent) + unit : QString::number(pixels) + "px";
    };
    const QString html = fillTemplate(pageTemplate, {{"title", page.completeBaseName().toHtmlEscaped()},
                                                     {"width", length(record.winX, record.winXPct, "vw")},
                                                     {"height", length(record.winY, record.winYPct, "vh")},
                                                     {"scene", QString::fromUtf8(json).replace('<', "\\u003c")},
                                                     {"script", script}});
    const bool written =
        writeFile(page.dir().filePath(page.completeBaseName() + ".json"), json) && writeFile(path, html.toUtf8());
    return written ? AppletResult::success : AppletResult::writeFailed;
}

} // namespace quorfx
