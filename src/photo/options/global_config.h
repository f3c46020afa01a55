#pragma once

#include "core/interface/pano_interface.h"
#include "geometry/projection_settings.h"
#include "photo/options/pair_search.h"
#include "photo/options/pano_config.h"

#include <array>
#include <cstdint>
#include <string>

namespace vlx {

enum class LdrFormatChoice : int32_t { asSource = 0, jpeg = 1, tiff = 2, photoshop = 3, png = 4, bmp = 5 };
enum class HdrFormatChoice : int32_t { tiff = 0, openExr = 1, radiance = 2 };
enum class LdrDepthChoice : int32_t { asSource = 0, bits8 = 1, bits16 = 2 };
enum class HdrStrategy : int32_t { ignore = 0, fusion = 1, toneMapping = 2, ask = 3 };

/// The program-wide preferences and defaults. Members are named after their keys in the settings file and start
/// with the values that apply when the file lacks the key. Folders end in "/".
struct _CONFIG : RunConfig {
    static constexpr size_t lastUsedCount = 4;

    // Folders last used.
    std::wstring loadProjDir;
    std::wstring saveProjDir;
    std::wstring importDir;
    std::wstring saveImgDir;
    std::wstring qtvrSaveDir;
    std::wstring appletSaveDir;
    std::wstring screenSaverSaveDir;
    std::wstring saveLayerDir;
    std::wstring bitmapHotspotsDir;
    std::wstring overlayBitmapDir;
    std::wstring maskSaveDir;
    bool useImportAsExportDir = false;
    bool useImportAsExportDirInteractive = false;
    bool suggestNameFromSrc = false;

    // Temporary files.
    bool useWinTemp = true;   ///< The system's temporary folder is used instead of `tempDir`.
    std::wstring tempDir;     ///< As configured.
    std::wstring tempBaseDir; ///< The one of the two that is in effect.
    std::wstring tempSubDir = L"pano_temp/";
    std::wstring tempPath;     ///< Where working files go.
    int32_t memoryLimitMB = 0; ///< The most memory in mebibytes that the program may use; 0 leaves it to the system.

    // Import.
    bool exifAutoRotate = true;
    bool useExifFocalLength = true;
    bool askForExifFL = false;
    bool importPreview = true;
    int32_t previewSize = 1'500'000; ///< Pixels of a multi-row work image.
    int32_t singleRowMegapixels = 3; ///< The same in megapixels for single rows; -1 for no limit.
    HdrStrategy hdrStrategy = HdrStrategy::ask;
    bool tonemapperOnImportedHDR = true;

    // Export.
    bool keepExif = true;
    bool alphaChannel = false;
    bool pSphereXMP = true;
    LdrDepthChoice ldrOutputDepth = LdrDepthChoice::asSource;
    LdrFormatChoice ldrOutputFormat = LdrFormatChoice::asSource;
    HdrFormatChoice hdrOutputFormat = HdrFormatChoice::openExr;
    int32_t ldrOutputColorspace = 11; ///< A tColorSpaceType.
    int32_t hdrOutputColorspace = 0;
    int32_t defaultDPI = 72;
    bool batchOverwrite = true;

    // Single-row alignment; the limits are percent of the image size.
    int32_t minOverlap = 10;
    int32_t maxOverlap = 85;
    int32_t maxVertOffset = 10;
    PairSearchLimits pairSearch() const { return {minOverlap, maxOverlap, maxVertOffset}; }
    static constexpr int focalSearchImageSize = 128;
    static constexpr int pairSearchImageSize = 64;

    // What new projects start with.
    static constexpr double defaultFocalLength = StoredPanoConfig{}.focalLength;
    int32_t detection = 1;
    bool autoOptimize = true;
    bool autoStrongDistortion = true;
    int8_t optimizeModeR = 0;
    int8_t optimizeModeF = 1;
    bool useOrientationMetadata = false;
    bool maskControlPoints = true;
    bool exposureAutoMatch = true;
    bool exposureAutoCorrect = true;
    bool whiteBalanceAutoCorrect = true;

    // Rendering.
    bool adaptive = true;
    int32_t adaptiveBlendingMP = 500;
    tInterpolationMode interpolation = tInterpolationMode::bilinear;
    FillMethod fillGaps = FillMethod::interpolate;
    int32_t completionColor = noFillColor;
    int32_t proposedRenderSize = 250; ///< Megapixels.
    int32_t maxInternalRenderSize = 1000;

    // Projection dialog.
    tInterpolationMode projectionInterpolation = tInterpolationMode::bicubicNormal;
    bool convergingVerticals = false;
    bool checkConstraints = true;
    std::array<ProjectionSettings, lastUsedCount> lastUsedProjections; ///< Most recent first.

    // Interactive viewer.
    int32_t winX = 1024;
    int32_t winY = 540;
    int32_t winXPct = 80;
    int32_t winYPct = 80;
    int32_t winUnit = 0;
    int32_t winAdjust = 1;
    uint16_t appletJpegQuality = 80;
    uint16_t appletJpegType = 1;
    bool hiQualityMotion = true;
    int32_t screenSaverQuality = 4;
    bool screenSaverD3D = false;
    bool screenSaverFullscreen = false;
    int32_t hotspotColor = 0xffa040;
    int32_t hotspotBorderColor = 0xffff00;
    int32_t hotspotBlendFX = 3;
    std::array<std::wstring, lastUsedCount> hotspotsLastUsedData;
    std::array<std::wstring, lastUsedCount> graphicsLastUsed;

    // Notices that can be switched off.
    bool cropMessage = true;
    bool formatsMessage = true;
    bool fisheyeModeMessage = true;
    bool classicSingleRowMessage = true;
    bool showPolygonHotspotsNotice = true;
    bool showViewpointNotice = true;
    bool showProjectDialog = true;
    bool autoUpdateCheck = true;

    // Windows and tools.
    bool rotShowRaster = false;
    bool rotCrop = false;
    bool overlayTooltip = true;
    bool editorGrid = false;
    int32_t imageManagerDockArea = 2;
    int32_t imageManagerWidth = 332;
    int32_t imageManagerHeight = 180;
    int32_t imageManagerPCategories = 1;
    int32_t imageManagerACategories = 7;
    int32_t imageManagerThumbSize = 0;
    int32_t maskBrushSize = 50;
    int32_t maskColorIdx = 0;
    int32_t maskBrushShape = 0;
    bool maskDualView = true;

    // State of this run, not kept in the settings file.
    bool darkTheme = false;
    int32_t editorBackground = 0;       ///< 0xRRGGBB.
    int32_t defaultPreviewType = 8;     ///< The preview that new project windows start with.
    int32_t zoomAfterAlignment = 2;     ///< 1 fits the whole panorama into the view, 2 its height.
    bool tileDifferenceView = false;    ///< Manual fine-tuning shows differences instead of tiles.
    bool hideExposureFrames = false;    ///< The exposure mode draws no frames around the images.
    bool horizonDragHorizontal = false; ///< Dragging in the horizon mode only shifts sideways.
};

extern _CONFIG globalConfig;

} // namespace vlx
