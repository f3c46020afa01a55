/*
 * Fills the interface table with hooks that do nothing or give a fixed answer, so that engine code
 * can call them without a window. The constructor and its two helpers build the table, and
 * PanoInterface points at one static instance from the start. workingFilePath() goes through
 * whatever table is current for the folder and the run's identifier.
 */
#include "core/interface/pano_interface.h"

#include "core/image/allocation.h"
#include "core/platform/swap_folders.h"

#include <QDir>

#include <cstdlib>

namespace vlx {
namespace {

constexpr auto ignore = [](auto&&...) {};

// Takes any arguments and returns the template argument, so one definition fits hooks of different
// signatures as long as the value converts to their result type.
template <auto result>
constexpr auto answer = [](auto&&...) { return result; };

constexpr int noFormat = -1;

_MessageProcs silentMessages()
{
    return {.repaintActive = ignore,
            .update = ignore,
            .updateControls = ignore,
            .updateThumbnail = ignore,
            .updateTitle = ignore,
            .horzImportEditUpdate = ignore,
            .messageBoxError = answer<buttonOk>,
            .messageBoxQuestion = answer<buttonNo>};
}

_ProgressProcs silentProgress()
{
    return {.show = ignore,
            .closeProgress = ignore,
            .clear = ignore,
            .setStatus = ignore,
            .setProgress = ignore,
            .canceled = answer<false>,
            .progressSetVisible = ignore,
            .progressIsVisible = answer<false>,
            .resetCanceled = ignore,
            .progMsgBoxError = answer<0>};
}

// Stands before windowless, whose constructor stores its address in config; static storage keeps
// that pointer valid.
const RunConfig thisRun;
_PanoramaInterface windowless;

} // namespace

// The address is a constant, so the pointer is set before any static constructor runs.
_PanoramaInterface* PanoInterface = &windowless;

std::wstring workingFilePath(const std::wstring& name)
{
    // The identifier follows the name in hexadecimal without a separator: "tiles" and 255 end in
    // "tilesff".
    return PanoInterface->panoTempPath() + name +
           QString::number(PanoInterface->config->processId(), 16).toStdWString();
}

uint64_t RunConfig::processId() const
{
    return runIdentifier();
}

_PanoramaInterface::_PanoramaInterface()
    : palloc(&vlx::palloc), prealloc(&vlx::prealloc), pfree(&vlx::pfree), messageProcs(silentMessages()),
      progressProcs(silentProgress()), config(&thisRun)
{
    statusText = ignore;
    debugOut = ignore;
    // Ending the program is what this hook is for: the engine calls it only where nothing can go on.
    // NOLINTNEXTLINE(concurrency-mt-unsafe)
    pan_exit = [](int status) { std::exit(status); };

    toolboxUpdate = ignore;
    toolboxVisible = answer<false>;
    toolboxSetOverlap = ignore;
    panoImportVisible = answer<false>;
    panoImportUpdate = ignore;
    scrollBars = answer<0>;
    setCursor = ignore;
    setWaitCursor = ignore;
    zoomIn = ignore;
    zoomOut = ignore;
    showHDRSelection = answer<0>;

    getHotspotBitmapFilename = answer<false>;
    getOverlayBitmapFilename = answer<false>;
    // An empty folder tells the caller that the user gave up, so a path already in the string must
    // not survive.
    panAlternativePath = [](const std::wstring&, std::wstring& folder) { folder.clear(); };
    // The slash is needed because workingFilePath() appends the name directly.
    panoTempPath = [] { return (QDir::tempPath() + '/').toStdWString(); };

    writeJPG2Mem = answer<nullptr>;
    freeJPGMem = ignore;
    // -1 means absent here, since 0 would be an index into the list of formats.
    getRAWFilterID = answer<noFormat>;
    getDNGFilterID = answer<noFormat>;
    getJPGFilterID = answer<noFormat>;

    filterGetID = answer<0>;
    filterGetParams = answer<false>;
    filterSetParams = ignore;
    filterApply = ignore;
}

} // namespace vlx
