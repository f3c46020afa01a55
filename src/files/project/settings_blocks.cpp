/*
 * Reads and writes the settings blocks of a project file, with a version test in front of each
 * block that came later. Nothing in the file marks where a block starts, so writers and readers
 * must agree on order and size, and a reader must consume exactly what its version stored.
 * applyHeader() comes first, as the render block may then refine what the header said.
 * readConfiguration() comes later and completes values for which old files have no field.
 */
#include "files/project/settings_blocks.h"

#include "core/io/binary_writer.h"
#include "files/project/thumbnail_block.h"
#include "model/engine/panorama_base.h"
#include "model/project/panorama_project.h"

namespace vlx::pap {
namespace {

constexpr size_t renderBlockSize = 256;
// Three words are in use, so 256 - 12 = 244 bytes of padding keep the block at its fixed size.
constexpr size_t renderBlockPadding = renderBlockSize - 3 * sizeof(int32_t);
constexpr size_t shortLocationSize = 107;
constexpr size_t gridBlockSize = 124;

/// Bits of the render block's first word.
enum RenderFlag : uint32_t {
    twoByteChannels = 0x01,
    cylindrical = 0x02,
    oldLensModel = 0x04,
    renderStarted = 0x08,
    lensSettingsChanged = 0x10,
    keepFocalAndDistortion = 0x20,
    keepVignetting = 0x40,
    floatChannels = 0x80,
};

// The two bits combine: 0x81 is half float, 0x80 float, 0x01 16-bit integer and 0 8-bit integer.
tPixelType pixelTypeOf(uint32_t flags)
{
    if (flags & floatChannels)
        return flags & twoByteChannels ? tPixelType::rgbaHalf : tPixelType::rgbaFloat;
    return flags & twoByteChannels ? tPixelType::rgba16 : tPixelType::rgba8;
}

// The two bodies gained this block at different versions, so the same version number can mean yes
// for one and no for the other.
bool hasRenderBlock(const pano_header& header)
{
    return header.version >=
           (header.has(pano_header::multiRow) ? since::multiRowRenderBlock : since::singleRowRenderBlock);
}

size_t locationSize(int version)
{
    // Zero makes readLocation() take nothing and leave the location as it was.
    if (version < since::location)
        return 0;
    return version < since::floorPlan ? shortLocationSize : LocationInformation::kStoredSize;
}

/// The multi-row body has had all the lens modes and legacy values from its start.
int lensSettingsVersion(const pano_header& header)
{
    // A multi-row file older than lensModes is treated as lensModes here; a single-row file keeps
    // its own version.
    return header.has(pano_header::multiRow) ? std::max<int>(header.version, since::lensModes) : header.version;
}

void takePresetFromFocalLength(_panoconfig& config)
{
    config.presetFocalLength = config.focalLength;
    config.previousFocalMode = config.focalMode;
}

void writeBlob(BinaryWriter& out, const std::vector<uint8_t>& blob)
{
    // An empty blob is a lone zero word rather than a length of 4, and readBlob() steps over just
    // that word.
    if (blob.empty())
        out.write(int32_t{0});
    else
        out.writeAll(blob);
}

/// A blob's length counts the length field, which is part of it.
std::vector<uint8_t> readBlob(BinaryReader& in)
{
    // Read through a copy of the reader, so that the position stays at the length field and take()
    // below includes it. A length of 10 thus means 4 bytes of length and 6 of content.
    const int32_t length = BinaryReader(in).get<int32_t>();
    if (length <= 0) {
        in.skip(sizeof length);
        return {};
    }
    // Lengths 1 to 3 cannot even cover the length field itself.
    if (static_cast<size_t>(length) < sizeof length)
        in.fail();
    const std::span<const uint8_t> blob = in.take(static_cast<size_t>(length));
    return {blob.begin(), blob.end()};
}

} // namespace

// Must run before readRenderBlock(), which overrides the pixel type and, in newer files, the
// interpolation set here.
void applyHeader(ProjectLoad& load)
{
    const pano_header& header = load.header;
    _panoconfig& config = load.project.options().config;
    load.project.options().loadParameter = header.version;
    config.interpolation =
        header.has(pano_header::interpolated) ? tInterpolationMode::bicubicNormal : tInterpolationMode::bilinear;
    config.outputPixelType = header.has(pano_header::sixteenBit) ? tPixelType::rgba16 : tPixelType::rgba8;
    config.adaptiveBlending = header.has(pano_header::adaptiveBlending);
    config.focalLengthWarningDone = header.has(pano_header::focalLengthWarningDone);
    // With neither flag the fill method keeps the value it had. Inpainting wins if both are set.
    if (header.has(pano_header::fillByInpainting))
        config.fillMethod = FillMethod::interpolate;
    else if (header.has(pano_header::fillWithColor))
        config.fillMethod = FillMethod::color;
}

void writeRenderBlock(BinaryWriter& out, const PanoramaBase& engine)
{
    const _panoconfig& config = engine.options.config;
    // The first image alone decides the lens model flag; without images it stays clear.
    const auto* firstLens = engine.images.empty() ? nullptr : engine.images[0]->projection.lens.get();
    uint32_t flags = 0;
    const auto set = [&flags](RenderFlag flag, bool on) { flags |= on ? flag : 0u; };
    set(twoByteChannels,
        config.outputPixelType == tPixelType::rgba16 || config.outputPixelType == tPixelType::rgbaHalf);
    set(floatChannels, isFloat(config.outputPixelType));
    set(cylindrical, config.mrOutputProjection == OutputProjection::cylindrical);
    set(oldLensModel, firstLens && firstLens->oldModel());
    set(renderStarted, engine.status.rendered);
    set(lensSettingsChanged, engine.status.lensSettingsChanged);
    set(keepFocalAndDistortion, config.keepFocalAndDistortion);
    set(keepVignetting, config.keepVignetting);
    // readRenderBlock() expects these three as 32-bit words in this order, followed by the
    // padding.
    out.write(flags, engine.status.alignFlags, config.interpolation);
    out.writeZeros(renderBlockPadding);
}

void readRenderBlock(ProjectLoad& load)
{
    uint32_t flags = 0;
    int32_t alignFlags = 0;
    tInterpolationMode interpolation{};
    // The whole block is consumed before anything is applied, so a truncated one leaves the
    // settings from the header untouched.
    if (!hasRenderBlock(load.header) || !load.in.read(flags, alignFlags, interpolation) ||
        !load.in.skip(renderBlockPadding))
        return;

    _panoconfig& config = load.project.options().config;
    PanoramaStatus& status = load.project.status();
    config.outputPixelType = pixelTypeOf(flags);
    config.mrOutputProjection = flags & cylindrical ? OutputProjection::cylindrical : OutputProjection::spherical;
    config.keepFocalAndDistortion = flags & keepFocalAndDistortion;
    config.keepVignetting = flags & keepVignetting;
    status.rendered = flags & renderStarted;
    status.lensSettingsChanged = flags & lensSettingsChanged;
    load.oldLensModel = flags & oldLensModel;
    // Older files have the word too, but its value is not taken over.
    if (load.version() >= since::stitchParameters)
        status.alignFlags = alignFlags;
    // An unknown mode is ignored instead of failing the load; the one from the header then stays.
    if (load.version() >= since::interpolationModes && isInterpolationMode(interpolation))
        config.interpolation = interpolation;
}

void readLocation(ProjectLoad& load)
{
    const std::span<const uint8_t> stored = load.in.take(locationSize(load.version()));
    if (stored.empty())
        return;
    // The short form of 107 bytes is completed with zeros, so one read() serves both sizes.
    std::array<uint8_t, LocationInformation::kStoredSize> block{};
    std::ranges::copy(stored, block.begin());
    BinaryReader completed(block);
    load.project.metadata().location.read(completed);
}

void writeLensSettings(BinaryWriter& out, const _panoconfig& config)
{
    out.write(config.renderScale, config.srFalloffMode, config.vignettingAmount, config.vignettingShape,
              config.mrFalloffMode);
    // The single-row mode is stored as an old code, the multi-row mode as it is. Both conversions
    // must stay inverse to each other.
    out.write(ProjectFile::srDistModeToOld(config.srBarrelMode), config.barrelDistortion, config.mrBarrelMode);
    // This word and the one before legacyB carry nothing, but the reader skips them and
    // bytesBeforeThumbnail() counts them.
    out.write(int32_t{0});
    out.writeAll(config.legacyA);
    out.write(int32_t{0});
    out.writeAll(config.legacyB);
    out.write(config.presetFocalLength, config.previousFocalMode);
}

void readLensSettings(ProjectLoad& load)
{
    BinaryReader& in = load.in;
    _panoconfig& config = load.project.options().config;
    const int version = lensSettingsVersion(load.header);
    if (version >= since::lensModes)
        readFinite(in, config.renderScale);
    // Each block has its own test because single-row files gained them one by one. A version that
    // has a later block must still pass through the earlier ones in order.
    if (version >= since::vignetting)
        in.read(config.srFalloffMode, config.vignettingAmount, config.vignettingShape);
    else
        config.srFalloffMode = 0;
    // For older single-row files the mode is not set here; the single-row reader derives it from
    // the old distortion switch after the configuration is read.
    if (int32_t code = 0; version >= since::lensModes &&
                          in.read(config.mrFalloffMode, code, config.barrelDistortion, config.mrBarrelMode))
        config.srBarrelMode = ProjectFile::srDistModeFromOld(code);
    if (version >= since::legacyA && in.skip(sizeof(int32_t)))
        in.readAll(config.legacyA);
    if (version >= since::legacyB && in.skip(sizeof(int32_t)))
        in.readAll(config.legacyB);
    // The focal length of the file is not read yet at this point, so readConfiguration() repeats
    // this step.
    if (version < since::presetFocalLength)
        takePresetFromFocalLength(config);
    else if (readFinite(in, config.presetFocalLength))
        in.read(config.previousFocalMode);
}

// Must mirror the readers above: a block that grows, moves to another version or is added needs
// the same change here, or the thumbnail is looked for in the wrong place. The vignetting entry,
// for instance, is 4 + 2 * 8 = 20 bytes for one mode and two doubles, and the lens modes take 8 +
// 4 * 4 = 24.
size_t bytesBeforeThumbnail(const pano_header& header)
{
    constexpr size_t word = sizeof(int32_t), number = sizeof(double);
    const int version = lensSettingsVersion(header);
    const bool multiRow = header.has(pano_header::multiRow);
    const std::pair<bool, size_t> blocks[] = {
        {hasRenderBlock(header), renderBlockSize},
        {multiRow && version >= since::exposureStacks, word},
        {true, locationSize(version)},
        {version >= since::vignetting, word + 2 * number},
        {version >= since::lensModes, number + 4 * word},
        {version >= since::legacyA, word + sizeof(_panoconfig::legacyA)},
        {version >= since::legacyB, word + sizeof(_panoconfig::legacyB)},
        {version >= since::presetFocalLength, number + word},
        {multiRow && version >= since::grid, gridBlockSize},
    };
    size_t total = 0;
    for (const auto& [present, size] : blocks)
        total += present ? size : 0;
    return total;
}

void writeSummary(BinaryWriter& out, PanoramaProject& project)
{
    embedThumbnail(out, *project.panorama());
    project.saveSettings().write(out);
    // The statistics are fetched from the engine at the moment of saving.
    RenderStats stats;
    project.panorama()->getRenderStats(stats);
    stats.write(out);
}

// Fields that the version lacks leave `settings` and `stats` as the caller passed them.
void readSummary(BinaryReader& in, int version, SavePanoramaSettings& settings, RenderStats& stats)
{
    readThumbnail(in, version);
    if (version >= since::outputSettings)
        settings.read(in);
    if (version >= since::renderStats)
        stats.read(in);
}

void readConfiguration(ProjectLoad& load)
{
    _panoconfig& config = load.project.options().config;
    const tInterpolationMode interpolation = config.interpolation; // the render block and the header take precedence
    config.read(load.in);
    config.interpolation = interpolation;
    config.configValid = true;
    if (load.version() < since::presetFocalLength)
        takePresetFromFocalLength(config);
    // One test covers all seven values, since a NaN or an infinity in any of them makes the sum
    // non-finite.
    if (!std::isfinite(config.focalLength + config.filmWidth + config.filmHeight + config.horizon +
                       config.manualOverallEV + config.expCorrAmount + config.expCorrFactor))
        load.in.fail();
}

void writeInteractiveData(BinaryWriter& out, const PanoramaOptions& options)
{
    writeBlob(out, options.interactiveData);
    writeBlob(out, options.interactiveData2);
}

void readInteractiveData(ProjectLoad& load)
{
    if (load.version() < since::interactiveData)
        return;
    // The two blobs follow each other without a count, so the first must be consumed to its exact
    // length.
    load.project.options().interactiveData = readBlob(load.in);
    load.project.options().interactiveData2 = readBlob(load.in);
}

void writeAlignmentOptions(BinaryWriter& out, const PanoramaOptions& options)
{
    out.write(options.config.expMatchAmount, options.horizonOption, options.noMaskedControlPoints);
}

void readAlignmentOptions(ProjectLoad& load)
{
    PanoramaOptions& options = load.project.options();
    if (load.version() >= since::exposureModel)
        readFinite(load.in, options.config.expMatchAmount);
    if (load.version() >= since::horizonOption)
        load.in.read(options.horizonOption);
    // The version test comes first, so an old file loses no byte to this read and gets false.
    options.noMaskedControlPoints = load.version() >= since::maskedControlPoints && load.in.get<bool>();
}

void writeWhiteBalance(BinaryWriter& out, const _panoconfig& config)
{
    out.write(config.wbMatch, config.wbMatched);
    out.writeAll(config.whiteBalance);
}

void readWhiteBalance(ProjectLoad& load)
{
    _panoconfig& config = load.project.options().config;
    // The switches and the three factors have separate versions; a file can have the one without
    // the other.
    if (load.version() >= since::whiteBalanceSwitches)
        load.in.read(config.wbMatch, config.wbMatched);
    if (load.version() >= since::whiteBalance)
        readFinite(load.in, config.whiteBalance[0], config.whiteBalance[1], config.whiteBalance[2]);
}

} // namespace vlx::pap
