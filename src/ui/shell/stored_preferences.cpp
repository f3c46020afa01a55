/*
 * Loads the program's preferences from the settings file into globalConfig, globalRawSettings and
 * a few static members, and writes them back. Each transfer function lists the keys of one area,
 * and the Transfer passed in decides whether that list reads or writes. Reading first resets
 * everything to defaults, because a missing key leaves its place unchanged. The stitching keys go
 * last, since one of their defaults depends on the colour profile read before them. The main
 * window's position is read and written separately.
 */
#include "ui/shell/stored_preferences.h"

#include "color/icc/color_management.h"
#include "core/text/utf8.h"
#include "formats/host/raw_settings.h"
#include "model/single_row/overlap/overlap.h"
#include "photo/options/global_config.h"
#include "ui/preview/raster/editor_colors.h"
#include "ui/preview/renderer_3d.h"
#include "ui/preview/thumbnail_renderer.h"
#include "ui/services/folders.h"
#include "ui/services/settings_file.h"
#include "ui/widgets/appearance/dpi_scale.h"
#include "ui/widgets/language/translator.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <bit>
#include <span>

using namespace vlx;

namespace {

using Normalise = std::function<int(int)>;

// Pulls a value to the nearer limit: with 32 and 512, 600 becomes 512 and 5 becomes 32. The low
// limit must not exceed the high one.
Normalise clampedTo(int low, int high)
{
    return [=](int value) { return std::clamp(value, low, high); };
}

// Replaces a value outside the range instead of moving it to a limit: with 0, 2 and 1, a 7 becomes
// 1, not 2. This suits codes, where the nearest number has no nearer meaning.
Normalise within(int low, int high, int otherwise)
{
    return [=](int value) { return value >= low && value <= high ? value : otherwise; };
}

QSettings openSettings()
{
    return QSettings(QString::fromStdWString(iniFileOnDisk(settingsFile())), QSettings::IniFormat);
}

/// Moves values between the settings file and their places in memory, in one direction, so that a single list of
/// keys serves reading and writing. A place keeps its value when the file lacks the key.
class Transfer {
public:
    enum Direction { fromFile, toFile };

    explicit Transfer(Direction direction) : direction_(direction) {}

    // Stays in force for all following keys until the next section or enabled call, so the order
    // of calls matters. After "Form", the key "RotCrop" is stored as "Form/RotCrop".
    void section(const char* name) { section_ = QString(name) + '/'; }

    // The assignment is harmless when writing, because exchange then returns the value it was
    // given.
    void flag(const QString& key, bool& place) { place = exchange(key, place).toBool(); }
    void real(const QString& key, float& place) { place = exchange(key, double(place)).toFloat(); }
    void text(const QString& key, std::wstring& place)
    {
        place = exchange(key, QString::fromStdWString(place)).toString().toStdWString();
    }

    template <class Number>
    void number(const QString& key, Number& place, const Normalise& normalise = std::identity())
    {
        // Text that is not a number reads as 0 and is then normalised like any other value. When
        // writing, the file receives the value as it was in memory; normalising then changes only
        // the place in memory, so a stray value in the file is corrected at the next read.
        place = Number(normalise(exchange(key, int(place)).toInt()));
    }

    /// The keys are `stem` followed by 1, 2, ...
    void texts(const QString& stem, std::span<std::wstring> places)
    {
        // The index starts at 0 and the keys at 1, so the first place of "LastUsed" is stored as
        // "LastUsed1".
        for (size_t i = 0; i < places.size(); ++i)
            text(stem + QString::number(i + 1), places[i]);
    }

    /// Writes a value that is only ever written here; `key` names its section.
    void store(const QString& key, const QVariant& value) { file_.setValue(key, value); }

    /// A section that holds nothing but a switch.
    void enabled(const char* name, bool& place)
    {
        // The section stays set to this name afterwards, so ordinary keys that follow need a
        // section call of their own.
        section(name);
        flag("Enabled", place);
    }

private:
    // The one point where the direction matters. Reading passes the current value as the fallback
    // for a missing key; writing stores the value and returns it unchanged.
    QVariant exchange(const QString& key, const QVariant& value)
    {
        if (direction_ == fromFile)
            return file_.value(section_ + key, value);
        file_.setValue(section_ + key, value);
        return value;
    }

    Direction direction_;
    QSettings file_ = openSettings();
    QString section_;
};

// Used both for the transfer and for the defaults in resetToDefaults, so a folder added here is
// stored and also starts at OwnFilesDir.
constexpr std::pair<const char*, std::wstring _CONFIG::*> recentFolders[] = {
    {"LoadProjDir", &_CONFIG::loadProjDir},
    {"SaveProjDir", &_CONFIG::saveProjDir},
    {"ImportDir", &_CONFIG::importDir},
    {"SaveImgDir", &_CONFIG::saveImgDir},
    {"QTVRSaveDir", &_CONFIG::qtvrSaveDir},
    {"AppletSaveDir", &_CONFIG::appletSaveDir},
    {"ScreenSaverSaveDir", &_CONFIG::screenSaverSaveDir},
    {"SaveLayerDir", &_CONFIG::saveLayerDir},
    {"BitmapHotspotsDir", &_CONFIG::bitmapHotspotsDir},
    {"OverlayBitmapDir", &_CONFIG::overlayBitmapDir},
    {"MaskSaveDir", &_CONFIG::maskSaveDir},
};

void transferFolders(Transfer& t, _CONFIG& c)
{
    t.section("RecentFiles");
    for (const auto& [key, folder] : recentFolders)
        t.text(key, c.*folder);

    t.section("Temp");
    t.flag("UseWinTemp", c.useWinTemp);
    t.text("TempDir", c.tempDir);
    // The upper limit is the largest int, so only negative values are replaced, by 0.
    t.number("MemoryLimitMB", c.memoryLimitMB, within(0, INT32_MAX, 0));

    t.enabled("UseImportAsExportDir", c.useImportAsExportDir);
    t.enabled("UseImportAsExportDirInteractive", c.useImportAsExportDirInteractive);
    t.enabled("SuggestNameFromSrc", c.suggestNameFromSrc);
}

void transferWindows(Transfer& t, _CONFIG& c)
{
    t.section("Form");
    t.flag("AutoUpdateCheck", c.autoUpdateCheck);
    t.flag("ShowPolygonHotspotsNotice", c.showPolygonHotspotsNotice);
    t.flag("ShowViewpointNotice", c.showViewpointNotice);
    t.texts("GraphicsLastUsed", c.graphicsLastUsed);
    t.flag("RotShowRaster", c.rotShowRaster);
    t.flag("RotCrop", c.rotCrop);
    t.flag("OverlayTooltip", c.overlayTooltip);
    t.flag("EditorGrid", c.editorGrid);
    // This and the next two values live in static members of the renderers, not in the
    // configuration.
    t.flag("ShowImgNumber", Renderer3D::showImgNumber);
    t.flag("ShowHotspotsPermanently", PreviewRenderer::showHotspotsPermanently);
    t.number("ThumbnailSize", ThumbnailRenderer::thumbSize, clampedTo(32, 512));

    t.section("ImageManager");
    // showImageManager casts this number to a dock area, so it must name exactly one side. 1, 2, 4
    // and 8 pass; 0, 16 and a combination such as 3 become the right side.
    t.number("DockArea", c.imageManagerDockArea, [](int area) {
        const bool namesOneSide = area > 0 && area <= Qt::BottomDockWidgetArea && std::has_single_bit(unsigned(area));
        return namesOneSide ? area : int(Qt::RightDockWidgetArea);
    });
    t.number("Width", c.imageManagerWidth, clampedTo(8, 8192));
    t.number("Height", c.imageManagerHeight, clampedTo(8, 8192));
    t.number("PCategories", c.imageManagerPCategories);
    t.number("ACategories", c.imageManagerACategories);
    t.number("ThumbSize", c.imageManagerThumbSize, clampedTo(0, 2));

    t.section("Mask");
    t.number("BrushSize", c.maskBrushSize);
    t.number("ColorIdx", c.maskColorIdx);
    t.number("BrushShape", c.maskBrushShape);
    t.flag("DualView", c.maskDualView);
    t.flag("MaskControlPoints", c.maskControlPoints);

    // Goes through a local copy, which is assigned back after the transfer in both directions.
    bool displayManaged = ColorManagement::displayTransformEnabled;
    t.section("ColorManagement");
    // Only the low byte counts: 257 switches it on, 256 leaves it off.
    t.number("displayCMSEnabled", displayManaged, [](int value) { return value & 0xFF; });
    ColorManagement::displayTransformEnabled = displayManaged;
}

void transferImport(Transfer& t, _CONFIG& c, RawSettings& raw)
{
    t.enabled("ExifAutoRotate", c.exifAutoRotate);
    t.enabled("UseExifFocalLength", c.useExifFocalLength);
    t.enabled("AskForExifFL", c.askForExifFL);
    t.section("Import");
    t.flag("Preview", c.importPreview);

    t.section("Images");
    t.number("MPSR", c.singleRowMegapixels);
    // In effect a lower limit only.
    t.number("MaxInternalRenderSize", c.maxInternalRenderSize, clampedTo(1000, INT32_MAX));
    t.number("PreviewSize42", c.previewSize, clampedTo(200'000, 40'000'000));

    t.section("Raw");
    // Despite the key, this holds one of three modes, 0 to 2, with 1 for anything else. The same
    // key appears again under "Dng" and does not clash, because the section is part of the stored
    // name.
    t.number("16Bit", raw.rawDepthMode, within(0, 2, 1));
    t.flag("CameraWB", raw.cameraWB);
    t.flag("AutoWB", raw.autoWB);
    t.real("Exposure", raw.exposure);
    t.number("ColorProfile", raw.colorProfile);
    t.number("RawReconstructHighlights", raw.rawHighlights, clampedTo(0, 9));
    t.number("DngReconstructHighlights", raw.dngHighlights, clampedTo(0, 9));
    t.number("Preprocessing", raw.preprocessing);
    t.section("Dng");
    t.number("16Bit", raw.dngDepthMode, within(0, 2, 1));

    t.section("HDR");
    t.number("hdrStrategy", c.hdrStrategy, clampedTo(0, 3));
    t.flag("tonemapperOnImportedHDR", c.tonemapperOnImportedHDR);
}

// When reading, completionColor must already hold the editor's background colour, as it is the
// fallback for its key.
void transferStitching(Transfer& t, _CONFIG& c)
{
    constexpr int retiredInterpolation = 2;
    constexpr int unsetInterpolation = -1;

    t.section("Stitch");
    t.flag("CropMessage", c.cropMessage);
    t.flag("FormatsMessage", c.formatsMessage);
    t.flag("FisheyeModeMessage", c.fisheyeModeMessage);
    t.flag("ClassicSingleRowMessage", c.classicSingleRowMessage);
    // The two ranges meet at 40, so the normalised minimum cannot exceed the maximum.
    t.number("MinOverlap", c.minOverlap, clampedTo(5, 40));
    t.number("MaxOverlap", c.maxOverlap, clampedTo(40, 95));
    t.number("MaxVertOffset", c.maxVertOffset, clampedTo(0, 30));
    // The seed is captured before the file is read and is therefore the default. A stored -1 gives
    // the seed, 2 gives 0, 13 gives 1, and 7 stays 7.
    t.number("Interpolation", c.interpolation, [seed = int(c.interpolation)](int mode) {
        if (mode == unsetInterpolation)
            return seed;
        return mode == retiredInterpolation ? 0 : within(0, 12, 1)(mode);
    });
    t.number("FillGaps", c.fillGaps, within(0, 2, 0));
    t.number("CompletionColor", c.completionColor);
    t.number("ProposedRenderSize", c.proposedRenderSize, clampedTo(10, 10'000));
    t.number("ProjectionInterpolation", c.projectionInterpolation);
    t.flag("ConvergingVerticals", c.convergingVerticals);
    t.flag("CheckConstraints", c.checkConstraints);
    t.number("DefaultDPI", c.defaultDPI);
    t.flag("Adaptive", c.adaptive);
    t.number("AdaptiveBlendingMP", c.adaptiveBlendingMP);
    t.number("Detection", c.detection, clampedTo(0, 3));
    t.flag("autoOptimize", c.autoOptimize);
    t.flag("autoStrongDistortion", c.autoStrongDistortion);
    t.number("optimizeModeR", c.optimizeModeR);
    t.number("optimizeModeF", c.optimizeModeF);
    t.flag("useOrientationMetadata", c.useOrientationMetadata);
    // The starting values 16 and 6 are set in resetToDefaults and have to lie within these limits.
    t.number("MinTileSize", singlerow::Overlap::vals[0], clampedTo(8, 32));
    t.number("Iterations", singlerow::Overlap::vals[1], clampedTo(2, 8));

    t.section("Exposure");
    t.flag("AutoMatch", c.exposureAutoMatch);
    t.flag("AutoCorrect", c.exposureAutoCorrect);
    t.section("WhiteBalance");
    // The same key name as under "Exposure", kept apart by its section.
    t.flag("AutoCorrect", c.whiteBalanceAutoCorrect);
}

void transferExport(Transfer& t, _CONFIG& c)
{
    constexpr int customColorSpace = 11;

    t.section("Export");
    t.flag("KeepExif", c.keepExif);
    t.number("LdrOutputFormat", c.ldrOutputFormat, within(0, 5, 0));
    // The two ends are treated differently: 5 becomes 1, while -3 becomes 0. Values from 0 to 2
    // stay.
    t.number("HdrOutputFormat", c.hdrOutputFormat, [](int format) { return format > 2 ? 1 : std::max(format, 0); });
    t.number("LdrOutputDepth", c.ldrOutputDepth, within(0, 2, 0));
    // The highest valid code is also the fallback here, while the HDR setting below falls back to
    // 0.
    t.number("LdrOutputColorspace", c.ldrOutputColorspace, within(0, customColorSpace, customColorSpace));
    t.number("HdrOutputColorspace", c.hdrOutputColorspace, within(0, customColorSpace, 0));
    t.flag("AlphaChannel", c.alphaChannel);
    t.enabled("PSphereXMP", c.pSphereXMP);
    t.section("BatchRenderer");
    t.flag("Overwrite", c.batchOverwrite);

    t.section("Applet");
    t.number("WinX", c.winX);
    t.number("WinY", c.winY);
    t.number("WinXPct", c.winXPct);
    t.number("WinYPct", c.winYPct);
    t.number("WinUnit", c.winUnit);
    t.number("WinAdjust", c.winAdjust);
    t.number("JPEG", c.appletJpegQuality);
    // Only 1 is kept; every other number becomes 0.
    t.number("JPEGType", c.appletJpegType, within(1, 1, 0));
    t.number("HotspotColor", c.hotspotColor);
    t.number("HotspotBorderColor", c.hotspotBorderColor);
    t.number("HotspotBlendFX", c.hotspotBlendFX);
    t.texts("HotspotsLastUsedData", c.hotspotsLastUsedData);
    t.section("QT");
    t.flag("HiQualityMotion", c.hiQualityMotion);
    t.section("SCR");
    t.number("Quality", c.screenSaverQuality);
    t.flag("D3D", c.screenSaverD3D);
    t.flag("Fullscreen", c.screenSaverFullscreen);
}

using ProjectionTexts = std::array<std::wstring, _CONFIG::lastUsedCount>;

// Covers all keys that do not depend on the colour profile. The profile and the projection texts
// are parameters because the callers convert them to and from their stored form.
void transferAllButStitching(Transfer& t, int& colorProfile, ProjectionTexts& projections)
{
    t.section("Form");
    t.number("WorkSpaceProfile", colorProfile, within(0, 2, 0));
    t.section("Projections");
    t.texts("LastUsed", projections);
    transferFolders(t, globalConfig);
    transferWindows(t, globalConfig);
    transferImport(t, globalConfig, globalRawSettings);
    transferExport(t, globalConfig);
}

// Gives every transferred place a defined value before reading. Fresh objects reset the two global
// structures; the static members lie outside them and are set one by one.
void resetToDefaults()
{
    globalConfig = {};
    globalRawSettings = {};
    for (const auto& [key, folder] : recentFolders)
        globalConfig.*folder = OwnFilesDir;
    globalConfig.tempDir = OwnFilesDir;
    // The built-in sizes are scaled to the display once, here. Sizes found in the file later
    // replace them as they stand.
    globalConfig.imageManagerWidth = dpiScaled(globalConfig.imageManagerWidth);
    globalConfig.imageManagerHeight = dpiScaled(globalConfig.imageManagerHeight);
    // The switch gives 0 or 1 as the starting mode. transferStitching uses it when the file has no
    // "Interpolation" key or holds -1 there.
    globalConfig.interpolation = tInterpolationMode(iniReadBool(L"Stitch", L"BicubicCrop", false, settingsFile()));

    Renderer3D::showImgNumber = false;
    PreviewRenderer::showHotspotsPermanently = false;
    ThumbnailRenderer::thumbSize = 196;
    // Of these two, only the display flag can be changed by the reading that follows.
    ColorManagement::cmsEnabled = ColorManagement::displayTransformEnabled = true;
    singlerow::Overlap::vals[0] = 16;
    singlerow::Overlap::vals[1] = 6;
}

} // namespace

// Replaces all preferences in memory with the defaults overlaid by the file. The order of steps
// matters: reset, general keys, colour profile, stitching keys.
void readPreferences()
{
    resetToDefaults();

    Transfer transfer(Transfer::fromFile);
    // Applies only if the key is missing; a stored number outside 0 to 2 becomes 0.
    int colorProfile = EditorColors::darkGrayProfile;
    ProjectionTexts projections;
    transferAllButStitching(transfer, colorProfile, projections);
    // Projections are stored as text, so they pass through an array of strings and are parsed
    // here.
    for (size_t i = 0; i < projections.size(); ++i)
        globalConfig.lastUsedProjections[i].fromString(toUtf8(projections[i]));

    // Unless the file says otherwise, gaps take the colour of the working area.
    EditorColors::setProfile(colorProfile);
    globalConfig.completionColor = int32_t(EditorColors::editor_background);
    // Has to run after completionColor is set above, since that value is what a missing key leaves
    // in place.
    transferStitching(transfer, globalConfig);
}

void writePreferences()
{
    Transfer transfer(Transfer::toFile);
    ProjectionTexts projections;
    for (size_t i = 0; i < projections.size(); ++i)
        projections[i] = fromUtf8(globalConfig.lastUsedProjections[i].toString());
    // The profile is passed by reference and so comes back limited to 0 to 2, as do the other
    // normalised places.
    transferAllButStitching(transfer, EditorColors::current_profile, projections);
    transferStitching(transfer, globalConfig);
    // Through the same object: each one reads, locks and rewrites the whole file when it goes.
    transfer.store("Form/LanguageLocale", tTranslator::currentLocale());
    transfer.store("Form/ShowProjectDialog", globalConfig.showProjectDialog);
    transfer.store("ColorManagement/cmsEnabled", ColorManagement::cmsEnabled.load());
}

// Returns the stored window area, whether to start maximised, and the index of the screen to use.
// Missing keys fall back one by one to a standard area on the first screen.
WindowPlacement mainWindowPositionFromInI()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Used as it stands only if there is no screen or the first one reports an empty size.
    QRect standard(0, 0, 1024, 720);
    if (const QSize size = screens.empty() ? QSize() : screens.first()->size(); !size.isEmpty()) {
        const QPoint corner(size.width() / 10, size.height() / 10);
        // The corner sits at a tenth of the screen and the far edge at four fifths. On 1920 by
        // 1080 that is a corner at 192, 108 and a size of 1344 by 756.
        standard = {corner, QSize(size.width() * 4 / 5 - corner.x(), size.height() * 4 / 5 - corner.y())};
    }

    const QSettings file = openSettings();
    const auto stored = [&](const char* key, int fallback) {
        // Bounds the numbers from the file so that adding a position and a size cannot overflow an
        // int.
        return std::clamp(file.value(key, fallback).toInt(), -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    };
    QRect area(stored("Form/Left", standard.x()), stored("Form/Top", standard.y()),
               stored("Form/Width", standard.width()), stored("Form/Height", standard.height()));
    // Both the corner and the centre must lie on a connected screen. If the window was last on a
    // monitor that is now gone, position and size are both replaced.
    if (!QGuiApplication::screenAt(area.topLeft()) || !QGuiApplication::screenAt(area.center()))
        area = standard;
    // Without a stored choice the window starts maximised. If no screen contains the centre, the
    // search gives -1 and the first screen is used.
    return {area, file.value("Form/InitMax", true).toBool(),
            std::max(0, screens.indexOf(QGuiApplication::screenAt(area.center())))};
}

void writeMainWindowPosition(const QWidget& window)
{
    QSettings file = openSettings();
    // Negative positions are stored as 0, so a left edge at -8 is written as 0.
    file.setValue("Form/Left", std::max(0, window.x()));
    file.setValue("Form/Top", std::max(0, window.y()));
    file.setValue("Form/Width", window.width());
    file.setValue("Form/Height", window.height());
    file.setValue("Form/InitMax", window.isMaximized());
}
