/*
 * Supplies the readers for camera and lens lists, presets, curves and update replies. Each one
 * pairs a maker of samples with a function that parses an input and then uses the result, so that
 * values which parse but make no sense are also tried in lookups, tables and pixels. Most samples
 * come from the program's own writers; the camera list and the replies are spelled out as text.
 */
#include "core/io/atomic_file.h"
#include "filters/effects/curve_set.h"
#include "formats/camera/cam_db.h"
#include "fuzz/readers.h"
#include "model/engine/panorama_base.h"
#include "model/project/panorama_project.h"
#include "ui/dialogs/update_documents.h"
#include "ui/lenses/lens_database.h"
#include "ui/toolboxes/focal/focal_preset.h"
#include "ui/toolboxes/presets/preset_file.h"
#include "ui/toolboxes/tone/tone_preset.h"

namespace vlx::fuzz {
namespace {

std::vector<Bytes> cameraLists(const test::ScratchFolder&)
{
    // The first row fills columns five to eight and leaves nine and ten at zero; the second does
    // the reverse, so a fuzzer starts with both kinds.
    return {bytesOf("A\tZoom\tACME Inc\tAcme Zoom\t6\t18\t28\t84\t0\t0\t\t\n"
                    "A\tMirror\tACME Inc\tMirror 1\t0\t0\t0\t0\t1.6\t1\t\t\n")};
}

void readCameras(const std::wstring& path)
{
    CamDB database(path, path);
    // Each camera is looked up again by its own maker and model, which takes the strings of the
    // file into the search too.
    for (const _digicam& camera : database.getCopy()) {
        double focal = 12, equivalent = 0;
        database.get35mmFL(camera.exifMake, camera.exifModel, &focal, &equivalent, 50);
    }
}

std::vector<Bytes> lensLists(const test::ScratchFolder& folder)
{
    LensDatabase database(folder.file("lenses"));
    // If either lens can't be stored there are no samples, which the replay test reports as a
    // failure.
    if (!database.store({.name = "Wide", .distortion = {0.1, -0.02}}) || !database.store({.name = "Tele"}))
        return {};
    return {readFile(database.path()).value()};
}

void readLenses(const std::wstring& path)
{
    const LensDatabase database(path);
    for (const lensDBEntry& entry : database.entries())
        checkedEntry(entry, {});
}

std::vector<Bytes> presets(const test::ScratchFolder& folder)
{
    PanoramaProject project(L"sample", 1, tPanoramaType::multiRow);
    {
        // The inner block destroys the PresetFile before the file is read back, so that anything
        // written at its end is in the sample.
        PresetFile file(folder.qfile("a.iniq"));
        writeFocalPreset(file, *project.panorama());
    }
    return {readFile(folder.file("a.iniq")).value()};
}

void readPreset(const std::wstring& path)
{
    const PresetFile file(QString::fromStdWString(path));
    PanoramaProject project(L"target", 1, tPanoramaType::multiRow);
    readFocalPreset(file, *project.panorama());
}

/// The HDR page stores its mode beside the tone settings.
constexpr const char* hdrModeKey = "HdrMode";
// The complement of the empty set selects all sections, for writing the sample and for reading an
// input alike.
const ppCategories allToneSections = ~ppCategories();

std::vector<Bytes> tonePresets(const test::ScratchFolder& folder)
{
    PanoramaProject project(L"sample", 1, tPanoramaType::multiRow);
    PanoramaBase& engine = *project.panorama();
    engine.options.hdrMode = hdr::hdrMerge;
    hdr::tHdrPPOptions& options = engine.options.hdrOptions;
    // The grey curve runs from 0.1 to 0.9 rather than from 0 to 1, so the sample holds end points
    // that differ from those of the red curve.
    options.curveGray = {{0, 0.1f}, {0.4f, 0.5f}, {1, 0.9f}};
    options.curveRed = {{0, 0}, {0.7f, 0.6f}, {1, 1}};
    options.balance[4] = 20;
    engine.postProcess.update();
    {
        PresetFile file(folder.qfile("a.iniq"));
        file.write(hdrModeKey, int(engine.options.hdrMode));
        writeTonePreset(file, engine, allToneSections);
    }
    return {readFile(folder.file("a.iniq")).value()};
}

/// The tables are rebuilt from what was read, and used on pixels from black to far beyond white.
void readToneSettings(const std::wstring& path)
{
    const PresetFile file(QString::fromStdWString(path));
    PanoramaProject project(L"target", 1, tPanoramaType::multiRow);
    PanoramaBase& engine = *project.panorama();
    engine.options.hdrMode = file.readChoice(hdrModeKey, hdr::hdrOff, hdr::hdrSingleImageFusion);
    readTonePreset(file, engine, allToneSections);
    // Must follow the reading of the preset, or the pixels below would be run through tables that
    // don't reflect it.
    engine.postProcess.update();
    for (const float value : {0.0f, 1e-6f, 0.01f, 0.5f, 1.0f, 8.0f, 1e9f}) {
        // The channels differ so that they don't all hit the same table entry: 8 gives 8, 4, 2
        // here and 2, 8, 4 in the second pixel, which is built afresh because the first was handed
        // to applyAll.
        PixelFloat pixel{value, value / 2, value / 4, 1};
        engine.postProcess.applyAll(pixel);
        PixelFloat adjusted{value / 4, value, value / 2, 1};
        engine.postProcess.applyPostprocessing(adjusted);
    }
}

std::vector<Bytes> curves(const test::ScratchFolder&)
{
    const velfx::_CurveStruct curves;
    return {curves.file(), curves.block()};
}

void readCurves(const std::wstring& path)
{
    const Bytes bytes = readFile(path).value();
    velfx::_CurveStruct curves;
    // The block format is tried only when the bytes are no curve file. Whatever mode was read, the
    // curves are then switched to splines and written out again, which uses the points that came
    // from the input.
    if (curves.readFile(bytes) || curves.readBlock(bytes)) {
        curves.setMode(tCurveMode::spline);
        curves.block();
    }
}

std::vector<Bytes> updateReplies(const test::ScratchFolder&)
{
    return {bytesOf("<vexloraVersion major='4' minor='2' revision='7' url='http://example.org/changes'/>"),
            bytesOf("<vexloraChanges><de>Neu</de><en><b>Faster</b> blending</en></vexloraChanges>")};
}

void readUpdateReply(const std::wstring& path)
{
    const Bytes bytes = readFile(path).value();
    const QByteArray xml(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
    // Both parsers get each input, so each one also meets the kind of reply meant for the other.
    parseVersionXML(xml);
    parseChangesXML(xml, "en");
}

} // namespace

std::vector<Reader> settingsReaders()
{
    // Two readers share the name a.iniq without meeting, since each Bench has a scratch folder of
    // its own.
    return {{"cameras", "camdb.dat", cameraLists, readCameras},
            {"lenses", "lenses", lensLists, readLenses},
            {"preset", "a.iniq", presets, readPreset},
            {"tone_preset", "a.iniq", tonePresets, readToneSettings},
            {"curves", "a.pcv", curves, readCurves},
            {"update", "update.xml", updateReplies, readUpdateReply}};
}

} // namespace vlx::fuzz
