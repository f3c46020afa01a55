/*
 * Keeps the recent hotspot pictures as text entries in the global settings and parses them afresh
 * at each access, so nothing is cached here.
 */
#include "ui/toolboxes/hotspots/last_used_graphics.h"

#include "photo/options/global_config.h"
#include "ui/toolboxes/last_used_files.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace vlx;

namespace {

HotspotSymbol parse(const std::wstring& entry)
{
    // Line breaks mean nothing between JSON tokens. Unreadable text gives an empty array, hence an
    // empty file name and the anchor (-1, -1).
    const QByteArray text = QString::fromStdWString(entry).remove('\n').remove('\r').toUtf8();
    const QJsonArray items = QJsonDocument::fromJson(text).array();
    const auto coordinate = [&](int index) { return index < items.size() ? items[index].toInt() : -1; };
    return {.file = items.at(0).toString(), .anchor = {coordinate(1), coordinate(2)}};
}

} // namespace

HotspotSymbol LastUsedGraphics::at(size_t index)
{
    return parse(globalConfig.hotspotsLastUsedData[index]);
}

void LastUsedGraphics::add(const hotSpotv3& hotspot)
{
    const QString file = QString::fromStdWString(hotspot.imagePath);
    const auto namesFile = [&](const std::wstring& entry) { return parse(entry).file == file; };
    // Compares file names only, so a listed picture keeps its old anchor even if this hotspot has
    // another.
    if (!hotspot.image || file.isEmpty() || file.startsWith(':') ||
        std::ranges::any_of(globalConfig.hotspotsLastUsedData, namesFile))
        return;

    const QJsonDocument entry(QJsonArray{file, hotspot.anchorX, hotspot.anchorY});
    addLastUsed(globalConfig.hotspotsLastUsedData, QString::fromUtf8(entry.toJson()).toStdWString());
}

void LastUsedGraphics::remove(const QString& file)
{
    // Clears unreadable entries as well, so that the single call below closes all the gaps.
    for (std::wstring& entry : globalConfig.hotspotsLastUsedData)
        if (const QString listed = parse(entry).file; listed.isEmpty() || listed == file)
            entry.clear();
    removeLastUsed(globalConfig.hotspotsLastUsedData, {});
}
