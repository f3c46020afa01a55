/*
 * Opens, checks, loads and saves project files, and leaves the blocks to the single-row or
 * multi-row functions. Saving builds the whole file in memory and only then replaces the one on
 * disk. Loading checks the header alone first, then reads the file and hands a reader to the body
 * that suits its kind. The queries for lists and previews read only the beginning of a file and
 * need no project.
 */
#include "files/project/project_file.h"

#include "core/io/atomic_file.h"
#include "core/io/binary_writer.h"
#include "files/project/multi_row_body.h"
#include "files/project/settings_blocks.h"
#include "files/project/single_row_body.h"
#include "files/project/thumbnail_block.h"
#include "model/engine/panorama_base.h"
#include "model/project/panorama_project.h"

#include <QFile>

namespace vlx {
namespace {

constexpr size_t largestThumbnail = 65535;
/// Enough for everything up to the render statistics, so that a glance at a file does not read all of it.
constexpr qint64 summaryBytes = 1 << 20;
// One GiB; of a longer file only this much is read.
constexpr qint64 largestProjectFile = qint64(1) << 30;
constexpr int oldSlightBarrelCode = 2;

/// The beginning of a file, up to a limit, with a reader placed behind the header.
class OpenedProject {
public:
    // `in` points into `bytes_`, so the bytes must stay unchanged for as long as the reader is
    // used.
    OpenedProject(const std::wstring& path, qint64 limit)
    {
        QFile file(QString::fromStdWString(path));
        // A file that exists but cannot be opened also keeps the result fileNotFound.
        if (!FileExists(path) || !file.open(QIODevice::ReadOnly))
            return;
        bytes_ = file.read(std::min(limit, file.size()));
        in = BinaryReader({reinterpret_cast<const uint8_t*>(bytes_.constData()), static_cast<size_t>(bytes_.size())});
        header = pano_header::read(in);
        // The header of a later version is kept although the result is notAProject; isMultirow()
        // relies on that.
        result = header && header->version <= pano_header::currentVersion ? ProjectLoadResult::loaded
                                                                          : ProjectLoadResult::notAProject;
    }

    bool usable() const { return result == ProjectLoadResult::loaded; }

    ProjectLoadResult result = ProjectLoadResult::fileNotFound;
    std::optional<pano_header> header;
    BinaryReader in{{}};

private:
    QByteArray bytes_;
};

// The flag picks the function, and each expects an engine of its own kind, which loadProject() has
// made sure of.
ProjectLoadResult loadBody(ProjectLoad& load)
{
    try {
        return load.header.has(pano_header::multiRow) ? loadMultiRow(load) : loadSingleRow(load);
    } catch (const std::bad_alloc&) {
        return ProjectLoadResult::faulty; // sizes beyond all memory come from damaged numbers
    }
}

void markStored(PanoramaProject& project)
{
    project.status().hasProjectFile = true;
    project.status().modified = false;
}

} // namespace

bool ProjectFile::saveProject(const std::wstring& path, PanoramaProject* project)
{
    if (!project || !project->panorama())
        return false;
    BinaryWriter out;
    const auto saveBody = project->panorama()->isMultiRow() ? saveMultiRow : saveSingleRow;
    // The order matters: when the body cannot be stored, replaceFile() is not reached and the file
    // on disk is not touched.
    if (!saveBody(out, pano_header::of(*project), *project, ProjectPaths(path)) || !replaceFile(path, out.bytes()))
        return false;
    markStored(*project);
    return true;
}

ProjectLoadResult ProjectFile::loadProject(const std::wstring& path, PanoramaProject* project, ContentLevel* levelOut,
                                           std::wstring* missingImageOut, const std::wstring& altImageFolder,
                                           std::optional<int32_t> renderUpToMegapixels)
{
    if (!project || !project->panorama())
        return ProjectLoadResult::faulty;
    // Looks at 16 bytes first, so that a large file of another kind is turned away without being
    // read.
    if (const OpenedProject glance(path, pano_header::storedSize); !glance.usable())
        return glance.result;

    OpenedProject file(path, largestProjectFile);
    if (!file.usable() || file.header->has(pano_header::multiRow) != project->panorama()->isMultiRow())
        return ProjectLoadResult::faulty;

    pano_header header = *file.header;
    // Before the cropped level existed, the number 3 meant a finished project. A file of version
    // 50 with level 3 is therefore taken as level 4, and one of version 51 stays at 3.
    if (header.version < since::croppedLevel && header.level == ContentLevel::cropped)
        header.level = ContentLevel::finished;
    ProjectLoad load{file.in, header, *project, ProjectPaths(path, altImageFolder), renderUpToMegapixels};
    const ProjectLoadResult result = loadBody(load);

    // Also set when the body failed to load, but not after the early returns above.
    if (levelOut)
        *levelOut = header.level;
    if (missingImageOut && result == ProjectLoadResult::imageMissing)
        *missingImageOut = load.missingImage;
    if (result == ProjectLoadResult::loaded)
        markStored(*project);
    return result;
}

bool ProjectFile::isProject(const std::wstring& path)
{
    return OpenedProject(path, pano_header::storedSize).usable();
}

bool ProjectFile::isMultirow(const std::wstring& path)
{
    const OpenedProject file(path, pano_header::storedSize);
    // Asks for the header instead of usable(), which would turn later versions away.
    return file.header && file.header->has(pano_header::multiRow);
}

ProjectLoadResult ProjectFile::updateProjectInfo(const std::wstring& path, SavePanoramaSettings& settings,
                                                 RenderStats& stats, bool& stitched)
{
    // Set first, so that the early returns leave a definite answer.
    stitched = false;
    OpenedProject file(path, summaryBytes);
    if (!file.usable())
        return file.result;
    const pano_header& header = *file.header;
    // For these older multi-row files the settings and statistics stay as the caller passed them,
    // the image count included.
    if (header.has(pano_header::multiRow) && header.version < since::exposureStacks)
        return ProjectLoadResult::loaded;

    file.in.skip(pap::bytesBeforeThumbnail(header));
    pap::readSummary(file.in, header.version, settings, stats);
    // Comes after readSummary(), so that the count in the header is the one that stands.
    stats.imageCount = static_cast<int32_t>(header.imageCount);
    stitched = header.level >= ContentLevel::cropped;
    return ProjectLoadResult::loaded;
}

std::vector<uint8_t> ProjectFile::getProjectThumb(const std::wstring& path)
{
    OpenedProject file(path, summaryBytes);
    if (!file.usable())
        return {};
    file.in.skip(pap::bytesBeforeThumbnail(*file.header));
    const std::span<const uint8_t> jpeg = pap::readThumbnail(file.in, file.header->version);
    // The span points into `file`, so the caller gets a copy. A preview above the limit counts as
    // none.
    return jpeg.size() <= largestThumbnail ? std::vector(jpeg.begin(), jpeg.end()) : std::vector<uint8_t>();
}

// The slight barrel mode takes code 2, and modes from 2 upwards move up by one to make room: 1
// stays 1, 2 becomes 3, 3 becomes 4.
int ProjectFile::srDistModeToOld(int mode)
{
    if (mode == oldSlightBarrelMode)
        return oldSlightBarrelCode;
    return mode >= oldSlightBarrelCode ? mode + 1 : mode;
}

// Undoes srDistModeToOld(): code 3 becomes mode 2 again, and code 1 stays 1.
int ProjectFile::srDistModeFromOld(int code)
{
    if (code == oldSlightBarrelCode)
        return oldSlightBarrelMode;
    return code > oldSlightBarrelCode ? code - 1 : code;
}

} // namespace vlx
