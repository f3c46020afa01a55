#pragma once

#include "files/tiles/tiled_image_export.h"
#include "model/hotspots/hotspots.h"

#include <cstddef>

class QWidget;

namespace vlx {
class PanoramaBase;
}

// The contract between the program and the viewer export library. All calls are made on the user-interface thread.

/// An export sends the two `set…` commands, then `prepare`, then `write`, and then fetches the blocks.
enum class AppletCommand : int {
    prepare = 0,         ///< settles settings and paths; the parameter is an `AppletResult*`
    write = 1,           ///< writes the page, never with a dialog; the parameter is an `AppletResult*`
    getSettings = 2,     ///< the parameter is a `const uint8_t**`, set to a block that begins with its int32 length
    releaseSettings = 3, ///< the block has been copied
    getSettings2 = 4,    ///< the same two for the second block
    releaseSettings2 = 5,
    setSettings = 6, ///< the parameter is a `const uint8_t**`; the block may be null and is copied at once
    setSettings2 = 7,
};

/// A cancelled dialog is no failure: it empties the output path, and the next `write` does nothing.
enum class AppletResult : int32_t { success = 0, writeFailed = 1, noImage = 2, viewerFilesMissing = 5 };

/// Where the viewer starts, in degrees.
struct AppletView {
    double pan = 0;  ///< from the panorama's left edge
    double tilt = 0; ///< downwards
    double hfov = 0; ///< 0 starts in the middle, with a field of view that suits the panorama
    double minHfov = 5;
    double maxHfov = 165;
};

/// The layout is fixed. Angles are degrees, latitudes negative upwards; folders end in "/".
struct _AppletRecord {
    static constexpr size_t pathCapacity = 4096;

    const vlx::tbaseImageProperties* image = nullptr; ///< null when only settings are wanted
    int32_t imageKind = 1;                            ///< 0 in memory, 1 a stream image
    int32_t width = 0;
    int32_t height = 0;

    void (*progress)(int done, int total) = nullptr;
    void (*progressShow)(int type) = nullptr;
    void (*progressClose)() = nullptr;

    double vTop = 0;
    double vBottom = 0;
    uint8_t reserved040[8] = {};
    double hStart = 0;
    double hEnd = 0;
    uint8_t reserved058[24] = {};
    int32_t fullCircle = 0;
    uint8_t reserved074[36] = {};

    const wchar_t* tempFolder = nullptr;
    int32_t hiQualityMotion = 0;
    QWidget* parent = nullptr;
    uint8_t reserved0B0[8] = {};
    wchar_t* outputPath = nullptr; ///< `pathCapacity` characters: comes as a proposal, leaves as the page's path
    int32_t scalePercent = 100;
    uint8_t reserved0C4[12] = {};
    const vlx::Hotspots::List* hotspots = nullptr;
    wchar_t* htmlPath = nullptr; ///< `pathCapacity` characters: receives the page's path
    uint8_t reserved0E0[8] = {};
    const wchar_t* programFolder = nullptr;
    int32_t spherical = 0;
    vlx::ColorManagement* colorManagement = nullptr;
    vlx::hdr::PostProcessTonemap* tonemapper = nullptr;
    uint8_t reserved108[8] = {};
    const wchar_t* userFolder = nullptr;

    /// Lets the user pick a view of the record's image; false if they cancel. `pitch` grows downwards.
    bool (*fovPreview)(_AppletRecord* record, double* yaw, double* pitch, double* hfov, int width, int height,
                       double minHfov, double maxHfov, vlx::ColorManagement*, vlx::hdr::PostProcessTonemap*) = nullptr;
    int32_t quality = 4;
    uint8_t reserved124[28] = {};
    AppletView view;

    bool (*WriteTiledImageData)(const vlx::TiledImageJob& job, QJsonObject& json) = nullptr;
    /// Saves the picture of a file or resource in the format that the suffix of `target` names.
    bool (*ExportResourceHotspot)(const wchar_t* source, const wchar_t* target) = nullptr;
    double (*GetDpiScale)() = nullptr;
    void (*ApplyDpiScale)(QWidget* widget, bool move) = nullptr;
    void (*GetJsonLocationData)(vlx::PanoramaBase*, QJsonObject* json, bool position, bool heading) = nullptr;
    void (*HasLocationData)(vlx::PanoramaBase*, bool& position, bool& heading) = nullptr;
    void (*EditLocationData)(void* ignored, QWidget* parent) = nullptr;
    vlx::PanoramaBase* panorama = nullptr;
    int32_t documentMode = 0;

    // The viewer's size on the page.
    int32_t winX = 1024;
    int32_t winY = 540;
    int32_t winXPct = 80;
    int32_t winYPct = 80;
    uint8_t winUnit = 0; ///< non-zero: percent of the browser window
    int32_t winAdjust = 1;
    uint8_t reserved1C4[8] = {};
    vlx::JpegWord jpeg;
    int32_t systemError = 0; ///< after a write that failed: the system's error number, 0 where none is known
    int32_t noDialog = 0;
};

static_assert(offsetof(_AppletRecord, tempFolder) == 0x098 && offsetof(_AppletRecord, hotspots) == 0x0D0 &&
              offsetof(_AppletRecord, view) == 0x140 && offsetof(_AppletRecord, winX) == 0x1AC &&
              offsetof(_AppletRecord, jpeg) == 0x1CC && sizeof(_AppletRecord) == 0x1D8);

extern "C" __attribute__((visibility("default"))) int export_applet(AppletCommand command, _AppletRecord* record,
                                                                    void* parameter);
