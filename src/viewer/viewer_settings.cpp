/*
 * Keeps export settings as a byte block: a little-endian length of four bytes that counts itself,
 * then JSON. `settingsBlock` and `applySettingsBlock` walk the same table in `forEachSetting`, so
 * both use the same keys. The path helpers at the end settle a page's file name.
 */
#include "viewer/viewer_settings.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <algorithm>

namespace quorfx {
namespace {

constexpr int lengthBytes = sizeof(int32_t);

/// Calls `visit(key, field, lowest, highest)` for everything that the block keeps.
template <class Record, class Visit>
void forEachSetting(Record& record, Visit visit)
{
    visit("width", record.winX, 1, 16384);
    visit("height", record.winY, 1, 16384);
    visit("widthPercent", record.winXPct, 1, 100);
    visit("heightPercent", record.winYPct, 1, 100);
    visit("inPercent", record.winUnit, 0, 1);
    visit("pan", record.view.pan, -360, 360);
    visit("tilt", record.view.tilt, -90, 90);
    visit("hfov", record.view.hfov, 0, 179);
    visit("minHfov", record.view.minHfov, 1, 179);
    visit("maxHfov", record.view.maxHfov, 1, 179);
}

} // namespace

QByteArray blockOf(const QByteArray& contents)
{
    QByteArray block(lengthBytes, 0);
    // Contents of 7 bytes get the length 11; an empty block is just the number 4.
    qToLittleEndian<int32_t>(lengthBytes + contents.size(), block.data());
    return block + contents;
}

QByteArray copyOfBlock(const uint8_t* block)
{
    const int length = block ? qFromLittleEndian<int32_t>(block) : 0;
    // A null pointer or a length below 4 gives an empty block, so the result has at least its
    // length field.
    return length < lengthBytes ? blockOf() : QByteArray(reinterpret_cast<const char*>(block), length);
}

QByteArray settingsBlock(const _AppletRecord& record)
{
    QJsonObject json;
    forEachSetting(record, [&](const char* key, double value, int, int) { json[key] = value; });
    return blockOf(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

void applySettingsBlock(const QByteArray& block, _AppletRecord& record)
{
    const QJsonObject json = QJsonDocument::fromJson(block.mid(lengthBytes)).object();
    forEachSetting(record, [&]<class Field>(const char* key, Field& field, double lowest, double highest) {
        // A missing or non-numeric key leaves its field alone, and a number is brought within the
        // limits: an hfov of 200 becomes 179. Text that is not valid JSON gives an empty object
        // and so changes nothing.
        if (json[key].isDouble())
            field = Field(std::clamp(json[key].toDouble(), lowest, highest));
    });
}

bool isPageName(const QString& path)
{
    return path.endsWith(".html", Qt::CaseInsensitive) || path.endsWith(".htm", Qt::CaseInsensitive);
}

QString pagePath(const QString& path)
{
    // `tour` becomes `tour.html` and `tour.png` becomes `tour.png.html`, while `tour.htm` keeps
    // its name.
    return QFileInfo(isPageName(path) ? path : path + ".html").absoluteFilePath();
}

} // namespace quorfx
