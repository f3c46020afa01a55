/*
 * Stores a project's hotspots in a binary stream and reads them back, older layouts of fixed size
 * included. Saving writes a count, then for each hotspot a record, its picture path, its texts
 * and, for a free outline, the vertices. Loading sets defaults, picks the layout by the project's
 * version and then builds the picture or outline, which the stream does not hold. A read error
 * ends the loading and stays visible in the reader, whereas a hotspot whose picture cannot be had
 * is dropped alone.
 */
#include "files/project/hotspot_block.h"

#include "core/io/binary_writer.h"
#include "core/io/stored_string.h"
#include "core/text/file_names.h"
#include "core/text/utf8.h"
#include "model/hotspots/hotspots.h"
#include "model/layers/picture_file.h"
#include "photo/input_image.h"

namespace vlx::pap {
namespace {

constexpr size_t smallestRecord = 112;
// The stretch from `transparency` to `startFrame`. Files older than animatedHotspots have the room
// but no values in it, so it must be skipped for the texts to be found.
constexpr size_t animationFieldsSize = 48;
constexpr size_t padding = 4;
constexpr uint32_t loadedFillColor = 0xFFA040;
constexpr uint32_t loadedBorderColor = 0xFFFF00;
constexpr float defaultEmbedSize = 0.1f;

// The order is the order in the file, for writing and reading alike. Moving or inserting an entry
// makes existing projects unreadable.
constexpr auto storedTexts =
    std::array{&hotSpotv3::tooltip, &hotSpotv3::url, &hotSpotv3::target, &hotSpotv3::infoText, &hotSpotv3::extraText};

// Resource paths start with a colon and name no file on disk, so they are stored and loaded
// unchanged.
bool isResource(const std::wstring& path)
{
    return path.starts_with(L':');
}

// Must match readRecord field by field. The two flags are widened to 32 bits, which is why they
// are read back with readAs.
void writeRecord(BinaryWriter& out, const hotSpotv3& h)
{
    out.write(h.type);
    out.writeZeros(padding);
    out.write(h.x, h.y, h.w, h.h, int32_t{h.embedded}, h.embedSize, h.embedRotation, h.kind, h.clickEffect,
              h.shapeType);
    out.write(h.transparency, h.hoverTransparency, h.frameWidth, h.frameHeight, h.frameCount, h.iterations);
    out.write(h.loopDuration, h.startDelay, int32_t{h.animateOnHover}, h.startFrame, h.anchorX, h.anchorY);
}

// Shared by all three layouts; a change here would shift the fields of old files too.
void readTypeAndBox(BinaryReader& in, hotSpotv3& h)
{
    in.read(h.type);
    in.skip(padding);
    readFinite(in, h.x, h.y, h.w, h.h);
}

void readEmbedding(BinaryReader& in, hotSpotv3& h)
{
    in.readAs<int32_t>(h.embedded);
    readFinite(in, h.embedSize, h.embedRotation);
}

/// The present record, followed by its texts.
void readRecord(BinaryReader& in, int version, hotSpotv3& h)
{
    readTypeAndBox(in, h);
    readEmbedding(in, h);
    in.read(h.kind, h.clickEffect, h.shapeType);
    if (version >= since::animatedHotspots) {
        in.read(h.transparency, h.hoverTransparency, h.frameWidth, h.frameHeight, h.frameCount, h.iterations,
                h.loopDuration, h.startDelay);
        in.readAs<int32_t>(h.animateOnHover);
        in.read(h.startFrame);
    } else {
        in.skip(animationFieldsSize);
    }
    // Unlike the animation fields, the anchors have no room in older files, so nothing is skipped
    // and the texts follow directly.
    if (version >= since::hotspotAnchors)
        in.read(h.anchorX, h.anchorY);
    h.imagePath = fromUtf8(readString(in));
    for (const auto text : storedTexts)
        h.*text = readString(in);
}

/// A record of fixed size from the days when the texts lay inside it.
class OldRecord {
public:
    // Takes the whole record out of the file at once. The file then stands behind it, however few
    // fields are read and in whatever order.
    OldRecord(BinaryReader& in, size_t size, int version)
        : file_(in), fields_(in.take(size)), latin1_(version < since::utf8Hotspots)
    {
    }

    ~OldRecord()
    {
        // The fields have a reader of their own, so an error in it would go unnoticed by
        // loadHotspots unless it is passed on here.
        if (!fields_.ok())
            file_.fail();
    }

    BinaryReader& at(size_t offset)
    {
        // After an error the reader is handed back without seeking; the destructor reports the
        // failure.
        if (fields_.ok())
            fields_.seek(offset);
        return fields_;
    }

    // Always answers UTF-8. In files before utf8Hotspots the byte E4, an a with two dots, becomes
    // the two bytes C3 A4.
    std::string text(size_t offset, size_t size)
    {
        const std::string bytes = readTextField(at(offset), size);
        return latin1_ ? toUtf8(Latin1ToWString(bytes)) : bytes;
    }

private:
    BinaryReader& file_;
    BinaryReader fields_;
    bool latin1_;
};

// The offsets are fixed by the old files. The last field ends at 3460 + 1028 = 4488, the size of
// the record.
void readWideRecord(BinaryReader& in, int version, hotSpotv3& h)
{
    OldRecord record(in, 4488, version);
    h.tooltip = record.text(0, 1024);
    h.url = record.text(1024, 1024);
    h.legacyText = record.text(2048, 1024);
    readTypeAndBox(record.at(3072), h);
    record.at(3116).read(h.fillColor);
    if (version >= since::embeddedHotspots)
        readEmbedding(record.at(3120), h);
    h.target = record.text(3184, 256);
    record.at(3448).read(h.borderColor, h.clickEffect, h.shapeType);
    // Read without text(), so the path is taken as UTF-8 whatever the version.
    h.imagePath = fromUtf8(readTextField(record.at(3460), 1028));
}

void readNarrowRecord(BinaryReader& in, int version, hotSpotv3& h)
{
    // The last field used ends at 880 + 256 = 1136, so both sizes hold everything read here; the 8
    // further bytes are passed over.
    OldRecord record(in, version >= since::longOldHotspots ? 1144 : 1136, version);
    h.tooltip = record.text(0, 256);
    h.url = record.text(256, 256);
    h.legacyText = record.text(512, 256);
    readTypeAndBox(record.at(768), h);
    record.at(812).read(h.fillColor);
    h.target = record.text(880, 256);
    // This layout has a single colour and no shape of its own, so the border takes the fill colour
    // and the shape follows the type.
    h.borderColor = h.fillColor;
    h.shapeType = h.type;
}

std::unique_ptr<hotSpotv3> readHotspot(BinaryReader& in, int version)
{
    auto hotspot = std::make_unique<hotSpotv3>();
    // Defaults for what a layout lacks. The present one stores no colours, so these two stay; the
    // old ones replace them. The narrow one has no click effect or embedding size either.
    hotspot->fillColor = loadedFillColor;
    hotspot->borderColor = loadedBorderColor;
    hotspot->clickEffect = clickCrossFade | clickZoomIn;
    hotspot->embedSize = defaultEmbedSize;
    if (version >= since::hotspotStrings)
        readRecord(in, version, *hotspot);
    else if (version >= since::wideHotspots)
        readWideRecord(in, version, *hotspot);
    else
        readNarrowRecord(in, version, *hotspot);

    // The vertices follow the record in every layout, outside its fixed size.
    if (hotspot->type == tHotspotType::freeOutline) {
        hotspot->polygon.resize(in.getCount(2 * sizeof(double)));
        for (_tpointd& vertex : hotspot->polygon)
            readFinite(in, vertex.x, vertex.y);
    }
    return hotspot;
}

/// Replaces `path` by the place where the file was found.
std::unique_ptr<PanoImage> loadSymbol(std::wstring& path, ProjectPaths& paths, InternalCMS& cms)
{
    if (isResource(path))
        return Hotspots::loadPanoImageFromResource(path);
    path = paths.checkExistence(toUtf8(path));
    ImageReader reader(path, nullptr, /*keepHighDepth=*/false, /*keepFloat=*/false, 0);
    // An empty path means that the file was not found. The limit applies to the longer side, and
    // the size is known only after identify().
    if (path.empty() || !reader.identify() || std::max(reader.width(), reader.height()) > Hotspots::maxSymbolSize)
        return nullptr;
    return readPicture(reader, cms);
}

/// Builds what the file does not hold. False when a symbol's picture is not to be had.
bool giveAppearance(hotSpotv3& hotspot, ProjectPaths& paths, InternalCMS& cms)
{
    if (isLensFlare(hotspot.type)) {
        hotspot.image = std::make_shared<InputImage>(Hotspots::createLensFlareSymbol());
    } else if (hasImagePath(hotspot.type)) {
        std::unique_ptr<PanoImage> symbol = loadSymbol(hotspot.imagePath, paths, cms);
        if (!symbol)
            return false;
        hotspot.image = std::make_shared<InputImage>(std::move(symbol));
        if (hotspot.type == tHotspotType::animated)
            Hotspots::initSpriteSheet(&hotspot);
    } else {
        Hotspots::createStdPoly(&hotspot);
    }
    return true;
}

} // namespace

// On false, the count and the hotspots before the failing one are already in the stream, so what
// was written must not be used as a block.
bool saveHotspots(BinaryWriter& out, const Hotspots& hotspots, const ProjectPaths& paths)
{
    out.write(hotspots.size());
    for (const auto& hotspot : hotspots.list()) {
        const std::wstring& path = hotspot->imagePath;
        const std::optional<std::string> name =
            path.empty() || isResource(path) ? toUtf8(path) : paths.getImgFileName(path);
        if (!name)
            return false;
        writeRecord(out, *hotspot);
        writeString(out, *name);
        for (const auto text : storedTexts)
            writeString(out, *hotspot.*text);
        if (hotspot->type == tHotspotType::freeOutline) {
            out.writeAs<int32_t>(hotspot->polygon.size());
            for (const _tpointd& vertex : hotspot->polygon)
                out.write(vertex.x, vertex.y);
        }
    }
    return true;
}

void loadHotspots(ProjectLoad& load, Hotspots& hotspots, InternalCMS& cms)
{
    // A project that ends here simply has no hotspots; that is no error.
    if (load.in.remaining() == 0)
        return;
    for (size_t left = load.in.getCount(smallestRecord); left > 0; --left) {
        std::unique_ptr<hotSpotv3> hotspot = readHotspot(load.in, load.version());
        // Checked before the hotspot is used, so a half-read one is never added. Those added
        // earlier stay.
        if (!load.in.ok())
            return;
        // The bytes of a rejected hotspot are consumed by now, so the next record starts at the
        // right place.
        if (giveAppearance(*hotspot, load.paths, cms))
            hotspots.addHotspot(std::move(hotspot));
    }
}

} // namespace vlx::pap
