/*
 * Keeps, for the images of a project, records of where their pixels can be fetched again: a BMP
 * copy in the temporary folder or the source file. Copies are written through writeCopy, which
 * sets the record from the outcome, so a stored path and size belong to a write that succeeded.
 * recordOf picks between an image's temporary and backup record. saveTempFile or backupAll fills a
 * record first; replaceTempFile then overwrites the copy at the same path. A separate check
 * estimates whether the temporary drive can hold what a render needs.
 */
#include "model/engine/panorama_base.h"

#include "core/interface/pano_interface.h"
#include "core/io/file_operations.h"
#include "core/threads/thread_pool.h"
#include "core/threads/timer.h"
#include "core/working_files/bmp_io.h"
#include "formats/host/image_formats.h"
#include "render/blend/blend_layers.h"
#include "render/blend/disk/disk_blending.h"

#include <QString>

#include <atomic>
#include <cwctype>
#include <limits>

namespace vlx {
namespace {

QString hex(uint64_t number)
{
    return QString::number(number, 16);
}

QString hex(const void* address)
{
    return hex(reinterpret_cast<uintptr_t>(address));
}

BackupFile& recordOf(PanoImage& image, bool backup)
{
    return backup ? image.fileInfo.backupFile : image.fileInfo.tmpFile;
}

// Sets up a blender with streamed work-size records only to ask how much it would need; nothing is
// blended here.
uint64_t diskBlendBytes(const PanoramaBase& engine, const tImageSection& section, tSize size)
{
    using namespace VxRenderer;
    const std::vector<InputImage*> images(engine.images.begin(), engine.images.end());
    std::vector<RenderImage> records;
    records.reserve(images.size());
    for (InputImage* image : images)
        records.emplace_back(image, tInputSize::work, /*alphaBlendChannel=*/false, tInterpolationMode::nn, nullptr,
                             /*streamed=*/true);

    BlenderOptions options;
    BlenderStatus status;
    DiskBlending blender(options, status);
    blender.update(section, size.width, size.height, records);
    return blender.memoryNeeded(BlendLayers(images, engine.options), records, /*stackSize=*/1, /*useFovCap=*/false);
}

} // namespace

std::wstring PanoramaBase::tempFilePrefix() const
{
    // Process number, project number and engine address together keep names apart between running
    // programs, projects and engines. Process 255 with project 3 starts with "panff_3_".
    const QString owner =
        QString("pan%1_%2_%3").arg(hex(PanoInterface->config->processId())).arg(status.projectNumber).arg(hex(this));
    return PanoInterface->panoTempPath() + owner.toStdWString();
}

bool PanoramaBase::writeCopy(const PanoImage& image, const std::wstring& path, bool withAlpha, BackupFile& record)
{
    if (BmpIO::saveAsRGBBMP(&image, path, withAlpha)) {
        record = {.path = path,
                  .fromSource = false,
                  .width = image.width(),
                  .height = image.height(),
                  .profile = image.profile};
        return true;
    }
    // Removes what a failed write may have left behind. The record then has neither a path nor the
    // source to fall back on.
    tDeleteFileW(path);
    record = {};
    record.fromSource = false;
    return false;
}

bool PanoramaBase::saveTempFile(PanoImage* image, int orientation) const
{
    // Only a raw image whose pixels are in memory gets a copy. Others just record orientation,
    // size and profile, which counts as success; a raw image whose copy failed gets the same
    // record but returns false.
    const bool isRaw = image->reader().isRaw() && image->hasMemory();
    BackupFile& record = image->fileInfo.tmpFile;
    if (isRaw) {
        const QString unique = QString("_%1__ffs_%2.bmp").arg(int64_t(nTimer::currentMillis())).arg(hex(image));
        if (writeCopy(*image, tempFilePrefix() + unique.toStdWString(), /*withAlpha=*/true, record))
            return true;
    }
    record = {.path = {},
              .orientation = orientation,
              .width = image->width(),
              .height = image->height(),
              .profile = image->profile};
    return !isRaw;
}

bool PanoramaBase::replaceTempFile(PanoImage* image, bool backup, bool withAlpha)
{
    if (!image)
        return false;
    BackupFile& record = recordOf(*image, backup);
    // The path is copied because writeCopy takes it by reference and overwrites the record that
    // owns it. An image restored from its source needs no file, so below only its size and profile
    // are refreshed.
    if (!record.fromSource)
        return holdsCopy(record) && writeCopy(*image, std::wstring(record.path), withAlpha, record);

    record.width = image->width();
    record.height = image->height();
    record.profile = image->profile;
    return true;
}

bool PanoramaBase::backupAll(const std::wstring& prefix, bool backup, bool withAlpha)
{
    std::atomic<bool> complete = true;
    // Runs on several threads at once. Each call touches only the file and record of its own
    // index, so the atomic flag is all they share. One failure does not stop the rest.
    const auto write = [&](int i) {
        PanoImage* image = images.workImg(i);
        if (!image || !writeCopy(*image, prefix + std::to_wstring(i) + L".bmp", withAlpha, recordOf(*image, backup)))
            complete = false;
    };
    ThreadPool::pool.loop(0, images.size(), write, tLoopStrategy::perItem);
    return complete;
}

bool PanoramaBase::deleteTmpFiles(tTmpFileType type)
{
    // Side by side: deleting a large file waits for the disk, which takes several at once, above all while it still
    // writes what a limited render swapped out.
    std::atomic<bool> complete = true;
    ThreadPool::helperPool.loop(
        0, images.size(),
        [&](int i) {
            if (!images[i]->workImage || !images[i]->workImage->deleteTmpFile(type))
                complete = false;
        },
        tLoopStrategy::perItem);
    return complete;
}

bool PanoramaBase::checkTempDirSpace(int* neededMiB, int* freeMiB, int* drive)
{
    int64_t workBytes = 0;
    for (const InputImage* image : images)
        workBytes += image->workImage->totalMemory();

    const tSize size = SizeUpdate();
    // A document's section is its output rectangle, from 0 to width and height, instead of the
    // rendered section.
    const tImageSection section{getTransformType(), panoType() == tPanoramaType::document
                                                        ? tFOVSection{0, double(size.width), 0, double(size.height)}
                                                        : renderedSection};
    const uint64_t blendBytes = diskBlendBytes(*this, section, {size.width * 60 / 100, size.height});

    // Rounds down to whole MiB and caps at the largest int, so that huge byte counts cannot wrap
    // to negative numbers.
    const auto inMiB = [](uint64_t bytes) {
        return int(std::min<uint64_t>(bytes >> 20, std::numeric_limits<int>::max()));
    };
    // The need is 3.6 times the work images plus the blending: 1000 MiB of images and 500 MiB of
    // blending make 4100 MiB. Free space must exceed it, as equal amounts fail.
    const std::wstring folder = PanoInterface->panoTempPath();
    *neededMiB = inMiB(3 * workBytes + 6 * workBytes / 10 + blendBytes);
    *freeMiB = inMiB(freeSpaceOnDrive(folder));
    *drive = folder.empty() ? 0 : int(std::towupper(folder.front()));
    return *neededMiB < *freeMiB;
}

} // namespace vlx
