#include "model/engine/panorama_base.h"

#include "color/icc/color_management.h"
#include "core/interface/debug_message.h"
#include "core/io/file_paths.h"
#include "core/stream/stream_manager.h"
#include "core/threads/thread_pool.h"
#include "core/threads/timer.h"
#include "formats/exif/exif_info.h"
#include "formats/host/image_formats.h"
#include "formats/host/io_progress.h"
#include "model/engine/engine_progress.h"
#include "model/engine/focal_length_groups.h"
#include "model/engine/memory_text.h"
#include "photo/options/panorama_options.h"
#include "registration/detection/feature_extraction.h"

#include <QDateTime>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <latch>
#include <numeric>
#include <optional>

namespace vlx {
namespace {

bool fileExists(const std::wstring& path)
{
    return QFileInfo::exists(QString::fromStdWString(path));
}

std::wstring withPath(QString text, const std::wstring& path)
{
    return text.replace("%ls", QString::fromStdWString(path)).toStdWString();
}

/// The line that names the files after `failed` of `paths`, which a load that stopped there did not read. A long
/// list is shortened to its first names and its last, since a message box that held them all would outgrow the
/// screen and hide its button; the count says how many there are.
std::wstring notLoadedAfter(const PanoramaBase::Paths& paths, int failed)
{
    constexpr int mostNamed = 10;
    QStringList names;
    for (size_t i = size_t(failed) + 1; i < paths.size(); ++i)
        names.push_back(QString::fromStdWString(removePath(paths[i])));
    const int count = int(names.size());
    if (count > mostNamed)
        names = names.mid(0, mostNamed - 1) << QStringLiteral("…") << names.back();
    return QObject::tr("Die %n Dateien danach wurden nicht geladen: %1", nullptr, count)
        .arg(names.join(QStringLiteral(", ")))
        .toStdWString();
}

/// Developing raw files takes so much memory that only a few may be open at a time. 0 is no limit.
int parallelLoadLimit(int formatId)
{
    return formatId == Formats->rawFormat ? 6 : formatId == Formats->dngFormat ? 8 : 0;
}

/// The tighter of two caps on parallelism, where 0 is none.
int tighterCap(int first, int second)
{
    return first == 0 ? second : second == 0 ? first : std::min(first, second);
}

/// How many images may be read at once within the memory limit, from the first of them. Besides the decoded image a
/// read holds a working copy and conversion buffers, about a quarter more, and whatever the decoder develops.
int loadsWithinMemoryLimit(const ImageReader& firstFile)
{
    constexpr int64_t workingShare = 4;
    const int64_t decoded = firstFile.decodedBytes();
    return VxRenderer::DiskStreamImgManager::imagesAtOnce(decoded + decoded / workingShare +
                                                          firstFile.developmentBytes());
}

void lowerTo(std::atomic<int>& value, int limit)
{
    for (int seen = value; limit < seen && !value.compare_exchange_weak(seen, limit);) {
    }
}

std::string creationDate(const ExifInfo* exif)
{
    std::string date;
    return exif && exif->getCreationDate(date) ? date : std::string();
}

/// In milliseconds.
std::optional<int64_t> captureTime(const ExifInfo* exif)
{
    const auto time = QDateTime::fromString(QString::fromStdString(creationDate(exif)), "yyyy:MM:dd HH:mm:ss");
    return time.isValid() ? std::optional<int64_t>(time.toMSecsSinceEpoch()) : std::nullopt;
}

/// What the images of a panorama keep in memory from loading on, outside the stream images: a work image and a
/// thumbnail each, and the features that detection finds.
struct WorkMemory {
    int count;
    int64_t fullPixels; ///< of one image
    int bytesPerPixel;  ///< of a work image
    int64_t fixedBytes; ///< of one image whatever its work scale: its thumbnail and features
    int64_t room;       ///< what the limit leaves for them all; -1 without a limit below physical memory
    double leastScale;  ///< below which work images would be too small to align and match exposures with

    int64_t bytesAt(double scale) const
    {
        return count * (int64_t(double(fullPixels) * scale * scale * bytesPerPixel) + fixedBytes);
    }
    int64_t leastBytes() const { return bytesAt(leastScale); }

    /// The highest work scale up to `scale` whose images fit into the room; 0 where not even the least does.
    /// Without a limit, and where the images fit as they are, `scale` stays, so that a limit changes no picture
    /// that it leaves room for.
    double scaleWithin(double scale) const
    {
        if (room < 0 || bytesAt(scale) <= room)
            return scale;
        const double workRoom = double(room - count * fixedBytes) / count / bytesPerPixel;
        const double fitting = workRoom > 0 ? std::sqrt(workRoom / double(fullPixels)) : 0;
        return fitting >= leastScale ? std::min(fitting, scale) : 0;
    }
};

WorkMemory workMemory(const ImageReader& firstFile, int count, const _REGISTRATION_CONFIG& config)
{
    // The shorter side of a work image that exposures are still matched on; their samples are a quarter of that.
    constexpr int leastWorkSide = 256;
    const int64_t thumbnailBytes = int64_t(PanoramaOptions::previewThumbnailSize) *
                                   PanoramaOptions::previewThumbnailSize * getBpp(tPixelType::rgba8);
    const bool fastDetector = config.detectorType == _REGISTRATION_CONFIG::fastDetector;
    const int shorterSide = std::max(1, std::min(firstFile.width(), firstFile.height()));
    // They may take two thirds of the limit; the program itself and the blocks of the stream images, whose budget
    // shrinks to what is left, live in the rest. The room does not depend on what the program holds now, so that the
    // scale does not depend on what ran before.
    const int64_t limit = VxRenderer::DiskStreamImgManager::limitBelowMemory();
    return {.count = count,
            .fullPixels = std::max<int64_t>(int64_t(firstFile.width()) * firstFile.height(), 1),
            .bytesPerPixel = getBpp(isFloat(firstFile.imagePixelType()) ? tPixelType::rgbaHalf : tPixelType::rgba8),
            .fixedBytes = thumbnailBytes + VxDetection::keptFeatureBytes(config, fastDetector),
            .room = limit > 0 ? 2 * (limit / 3) : -1,
            .leastScale = std::min(1.0, double(leastWorkSide) / shorterSide)};
}

} // namespace

bool PanoramaBase::loadImages(const Paths& paths, bool exifAutoRotate, const std::vector<_RawLoadOptions>* rawOptions,
                              int singleRowMegapixels, bool quiet)
{
    if (status.processingStep > ProcessingStep::imagesLoaded)
        return false;

    const size_t held = photographs().size();
    LoadedImages loaded = readImages(paths, exifAutoRotate, rawOptions, singleRowMegapixels, quiet, images.empty(),
                                     keepsImagesBeforeFailure);
    const bool complete = loaded.size() == paths.size();
    appendImages(std::move(loaded));
    // The user's answer to stitch unequal focal lengths as one lens was given for the lengths of the images then
    // held; a length added since was never asked about. A project being opened starts empty and keeps its answer.
    if (held > 0 && bringNewFocalLength(held))
        options.config.focalLengthWarningDone = false;
    return complete;
}

bool PanoramaBase::bringNewFocalLength(size_t held) const
{
    const std::vector<double> named = namedFocalLengths(photographs());
    // The length of an image whose file names none shows only once it is stitched.
    if (std::any_of(named.begin() + std::ptrdiff_t(std::min(held, named.size())), named.end(),
                    [](double length) { return !(length > 0); }))
        return true;
    return std::ranges::any_of(namedFocalLengthGroups(named),
                               [&](const FocalLengthGroup& group) { return size_t(group.images.front()) >= held; });
}

bool PanoramaBase::reloadOriginals(bool exifAutoRotate)
{
    if (status.processingStep != ProcessingStep::imagesLoaded)
        return false;

    Paths paths;
    for (const InputImage* image : images)
        paths.push_back(image->workImage->reader().filename());

    // The old images stay until all new ones are there, so their working profile and scale stay too.
    LoadedImages loaded = readImages(paths, exifAutoRotate, nullptr, options.config.singleRowMegapixels,
                                     /*quiet=*/false, /*startsProject=*/false, /*keepsThoseBefore=*/false);
    if (loaded.size() < paths.size())
        return false;

    while (!images.empty())
        removeImage(images.size() - 1);
    appendImages(std::move(loaded));
    // Lets the engine take note of the new images as it does after any load.
    return loadImages({}, exifAutoRotate, nullptr, options.config.singleRowMegapixels, /*quiet=*/false);
}

bool PanoramaBase::chooseWorkScale(const ImageReader& firstFile, int count, int singleRowMegapixels)
{
    const auto scaleFor = [&firstFile](double pixels) {
        return std::min(1.0, std::sqrt(pixels / (double(firstFile.width()) * firstFile.height())));
    };
    if (isMultiRow()) {
        const double scale = scaleFor(std::clamp(options.workImagePixels, 200'000, 40'000'000));
        const WorkMemory memory = workMemory(firstFile, count, options.config.registration);
        options.workImageScale = memory.scaleWithin(scale);
        if (options.workImageScale > 0)
            return true;
        using VxRenderer::DiskStreamImgManager;
        loadRefusedForMemory_ = true;
        // Three counts, each with the plural of its own: the images, the limit and what is left of it.
        const QString need =
            QObject::tr("Die %n Bilder brauchen für ihre Merkmale und Arbeitsbilder mindestens %1 Arbeitsspeicher",
                        nullptr, count)
                .arg(memoryText(memory.leastBytes()));
        const int64_t limit = DiskStreamImgManager::memoryLimit();
        const QString allowed =
            QObject::tr("von den %1, die das Programm belegen darf", nullptr, memoryTextCount(limit))
                .arg(memoryText(limit));
        loadError_ = QObject::tr("%1; %2, bleiben dafür nur %3.", nullptr, memoryTextCount(memory.room))
                         .arg(need, allowed, memoryText(memory.room))
                         .toStdWString();
        options.workImageScale = scale;
        return false;
    } else if (singleRowMegapixels > 0) {
        options.config.singleRowMegapixels = uint8_t(std::min(singleRowMegapixels, 255));
        options.singleRowWorkScale = scaleFor(singleRowMegapixels * 1e6);
    }
    return true;
}

PanoramaBase::LoadedImages PanoramaBase::readImages(const Paths& paths, bool exifAutoRotate,
                                                    const std::vector<_RawLoadOptions>* rawOptions,
                                                    int singleRowMegapixels, bool quiet, bool startsProject,
                                                    bool keepsThoseBefore)
{
    showProgress(0);
    loadError_.clear();
    loadRefusedForMemory_ = false;
    loadWarnings_.clear();
    if (paths.empty())
        return {};

    const int count = int(paths.size());
    const bool keepFloat = keepsFloatPixels();
    const auto rawOptionsOf = [rawOptions](int i) {
        return rawOptions && i < std::ssize(*rawOptions) ? &(*rawOptions)[i] : nullptr;
    };

    ImageReader firstFile(paths[0], rawOptionsOf(0), /*keepHighDepth=*/true, keepFloat, options.loadParameter);
    const bool identified = firstFile.identify();
    // Refused before anything is decoded, which would take long and then fail for want of memory.
    if (identified && startsProject && !chooseWorkScale(firstFile, count, singleRowMegapixels)) {
        if (!quiet)
            PanoInterface->progressProcs.progMsgBoxError(loadError_, QObject::tr("Fehler").toStdWString());
        return {};
    }
    // The first image gives the working profile. Read from its header, the profile is settled while the images
    // decode, and weighing it against the built-in spaces no longer holds them all up.
    std::optional<ColorProfile> headerProfile;
    if (ColorProfile profile;
        startsProject && identified && firstFile.readsInBands() && firstFile.readMetadata(nullptr, &profile))
        headerProfile = std::move(profile);
    const int profileItems = headerProfile ? 1 : 0;

    LoadedImages loaded(count);
    // By image; an image that ran out keeps nothing else.
    std::vector<uint8_t> ranOutOfMemory(size_t(count), false);
    std::atomic<int> loadErrorAt = count;
    // No image can be prepared before the working profile is settled. Waiting for it is safe because the pool hands
    // out items in order, and the item that settles it comes first.
    std::latch profileSettled(startsProject ? 1 : 0);

    const auto settleProfile = [&] {
        const auto openGate = qScopeGuard([&] { profileSettled.count_down(); });
        try {
            colorManagement->setAsLDRProfile(*headerProfile);
        } catch (const std::bad_alloc&) {
            lowerTo(loadErrorAt, 0);
        }
    };
    const auto read = [&](int i) {
        const bool settlesProfile = i == 0 && startsProject && !headerProfile;
        const auto openGate = qScopeGuard([&] { profileSettled.count_down(settlesProfile ? 1 : 0); });
        if (i < loadErrorAt && fileExists(paths[i]))
            loaded[i] = std::make_unique<InputImage>(paths[i], rawOptionsOf(i), keepFloat, options.loadParameter,
                                                     internalCMS(), /*largeInBands=*/identifiesLargeSources());
        if (!loaded[i] || loaded[i]->loadStatus != tImageIOResult::loaded)
            return false;
        if (settlesProfile)
            colorManagement->setAsLDRProfile(loaded[i]->fullImage->profile);
        return true;
    };
    const auto load = [&](int i) {
        try {
            if (!read(i))
                return lowerTo(loadErrorAt, i);
            profileSettled.wait();
            if (!prepareForInsert(loaded[i].get(), exifAutoRotate, /*convertProfile=*/true)) {
                // Such as a RAW file whose development no longer fits beside the images read meanwhile.
                const PanoImage* full = loaded[i]->fullImage.get();
                const tImageIOResult status = full ? full->reader().status() : tImageIOResult::loadFailed;
                loaded[i]->loadStatus =
                    status == tImageIOResult::developmentTooLarge || status == tImageIOResult::outOfMemory
                        ? status
                        : tImageIOResult::loadFailed;
                lowerTo(loadErrorAt, i);
            }
        } catch (const std::bad_alloc&) {
            loaded[i].reset();
            ranOutOfMemory[i] = true;
            lowerTo(loadErrorAt, i);
        }
    };

    const auto loadOrSettle = [&](int item) { item < profileItems ? settleProfile() : load(item - profileItems); };

    const nTimer timer;
    IOProgress::reset(count);
    // The item that settles the profile holds no image.
    const int imagesAtOnce = tighterCap(parallelLoadLimit(firstFile.formatId()), loadsWithinMemoryLimit(firstFile));
    if (identified && !firstFile.fitsMemoryOrDisk()) {
        // Its reading refuses it without decoding; the others would otherwise decode in vain beside it first.
        loaded[0] = std::make_unique<InputImage>(paths[0], rawOptionsOf(0), keepFloat, options.loadParameter,
                                                 internalCMS(), /*largeInBands=*/identifiesLargeSources());
        if (loaded[0]->loadStatus != tImageIOResult::loaded)
            loadErrorAt = 0;
    }
    if (loadErrorAt == count)
        ThreadPool::pool.loopAtMost(0, count + profileItems, loadOrSettle,
                                    imagesAtOnce > 0 ? imagesAtOnce + profileItems : 0, showProgress);
    IOProgress::reset(0);
    debug_message("load images: %.0f ms", timer.elapsed());

    if (const int failed = loadErrorAt; failed < count) {
        const tImageIOResult result = ranOutOfMemory[failed] ? tImageIOResult::outOfMemory
                                      : loaded[failed]       ? loaded[failed]->loadStatus
                                                             : tImageIOResult::loadFailed;
        const ImageReader file = loaded[failed] ? loaded[failed]->source : ImageReader();
        loadError_ = imageLoadErrorText(paths[failed], result, file);
        // The images before it are kept; without a word about those after it, whole files were left out unseen.
        if (keepsThoseBefore && failed + 1 < count && !loadError_.empty())
            loadError_ += L'\n' + notLoadedAfter(paths, failed);
        if (!quiet && !loadError_.empty())
            PanoInterface->progressProcs.progMsgBoxError(loadError_, QObject::tr("Fehler").toStdWString());
    }
    loaded.resize(loadErrorAt);
    for (size_t i = 0; i < loaded.size(); ++i)
        if (loaded[i]->fullImage && loaded[i]->fullImage->reader().reportedDamage())
            loadWarnings_.push_back(withPath(
                QObject::tr("Die Datei %ls ist beschädigt; ihre Pixel waren aber vollständig zu lesen."), paths[i]));
    if (!quiet)
        for (const std::wstring& warning : loadWarnings_)
            PanoInterface->progressProcs.progMsgBoxError(warning, QObject::tr("Warnung").toStdWString());
    return loaded;
}

void PanoramaBase::appendImages(LoadedImages loaded)
{
    const nTimer timer;
    for (std::unique_ptr<InputImage>& image : loaded) {
        metadata.checkAndApplyLocation(image->metadata.exif.get());
        images.addImage(image.release());
    }
    debug_message("add images: %.0f ms", timer.elapsed());

    if (!images.empty()) {
        if (importedPano() && isFloat(images.workImg(0)->pixelType()))
            updateHdrHistogram(*images.workImg(0));
        identifyCamera();
    }
    assignDateIndex();
    showProgress(0);
    SizeUpdate();
    status.processingStep = ProcessingStep::imagesLoaded;
    status.modified = true;
}

void PanoramaBase::setImageLoadProgressStatus(const std::wstring& path, bool analyse) const
{
    const QString text =
        analyse && isMultiRow() ? QObject::tr("Bild %ls laden und analysieren...") : QObject::tr("Bild %ls laden...");
    PanoInterface->progressProcs.setStatus(withPath(text, removePath(path)));
}

std::wstring PanoramaBase::imageLoadErrorText(const std::wstring& path, tImageIOResult result, const ImageReader& file)
{
    using VxRenderer::DiskStreamImgManager;
    // The texts of a refusal for size name the file once, in the sentence that gives the sizes, so that the command
    // line can put it straight under its own first line.
    QString text;
    if (result == tImageIOResult::developmentTooLarge)
        text = QObject::tr("Die RAW-Datei %ls hat %1 × %2 Pixel, und sie zu entwickeln braucht %3 Arbeitsspeicher; "
                           "von den %4, die das Programm belegen darf, bleiben neben dem, was es schon belegt, nur %5.",
                           nullptr, memoryTextCount(DiskStreamImgManager::memoryLimit()))
                   .arg(file.width())
                   .arg(file.height())
                   .arg(memoryText(file.developmentBytes()))
                   .arg(memoryText(DiskStreamImgManager::memoryLimit()))
                   .arg(memoryText(std::max<int64_t>(file.developmentRoom(), 0)));
    else if (result == tImageIOResult::tooLarge)
        text = QObject::tr("Das Bild %ls hat %1 × %2 Pixel und braucht entpackt %3, mehr als die %4 Arbeitsspeicher, "
                           "die das Programm belegen darf, und der freie Platz im temporären Ordner fassen.",
                           nullptr, memoryTextCount(DiskStreamImgManager::memoryLimit()))
                   .arg(file.width())
                   .arg(file.height())
                   .arg(memoryText(file.decodedBytes()))
                   .arg(memoryText(DiskStreamImgManager::memoryLimit()));
    else if (result == tImageIOResult::outOfMemory)
        text = QObject::tr("Für das Bild %ls reichte der Arbeitsspeicher nicht; das Programm darf höchstens %1 "
                           "belegen.")
                   .arg(memoryText(DiskStreamImgManager::memoryLimit()));
    else if (result == tImageIOResult::fileNotFound)
        text = QObject::tr("Datei %ls nicht gefunden!");
    else if (result == tImageIOResult::unknownFormat)
        text = QObject::tr("Unbekanntes Bildformat in Datei %ls !");
    else if (result == tImageIOResult::damaged)
        text = QObject::tr("Die Datei %ls ist beschädigt oder unvollständig und kann nicht gelesen werden.");
    else if (result == tImageIOResult::changed)
        text = QObject::tr("Die Datei %ls hat sich geändert, seit sie geladen wurde. Laden Sie die Bilder neu, um "
                           "zusammenzufügen, was sie jetzt enthält.");
    else if (result == tImageIOResult::loadFailed)
        text = QObject::tr("Fehler beim Laden von %ls !");
    else
        return {};
    return withPath(text, path);
}

void PanoramaBase::showImageLoadError(const std::wstring& path, tImageIOResult result, const ImageReader& file)
{
    const std::wstring text = imageLoadErrorText(path, result, file);
    if (!text.empty())
        PanoInterface->progressProcs.progMsgBoxError(text, QObject::tr("Fehler").toStdWString());
}

void PanoramaBase::assignDateIndex()
{
    for (InputImage* image : images)
        image->dateIndex = -1;
    if (!std::ranges::all_of(images, [](const InputImage* image) { return image->fullImage != nullptr; }))
        return;

    const auto dateOf = [](const InputImage* image) { return creationDate(image->metadata.exif.get()); };
    std::vector<InputImage*> sorted(images.begin(), images.end());
    // Frames of one second, as a burst or a bracket takes them, keep the order of their sub-seconds where every file
    // gives a time that reads as one.
    if (const std::vector<int> moments = momentsShot({images.begin(), images.end()}); !moments.empty()) {
        std::vector<size_t> order(moments.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::ranges::stable_sort(order, {}, [&](size_t i) { return moments[i]; });
        for (size_t rank = 0; rank < order.size(); ++rank)
            sorted[rank] = images[int(order[rank])];
    } else if (std::ranges::none_of(images, &std::string::empty, dateOf))
        std::ranges::stable_sort(sorted, {}, dateOf);
    else
        std::ranges::stable_sort(sorted, {}, [](InputImage* image) { return image->fullImage->reader().filename(); });

    for (int rank = 0; InputImage * image : sorted)
        image->dateIndex = rank++;
}

void PanoramaBase::sortReplaceImages(Paths& paths) const
{
    constexpr int64_t farthestMatch = 1'000'000'000;

    std::vector<int64_t> oldTimes;
    for (const InputImage* image : images) {
        if (!image->workImage || !image->selected)
            continue;
        const auto time = captureTime(image->metadata.exif.get());
        if (!time)
            return;
        oldTimes.push_back(*time);
    }

    std::vector<int64_t> newTimes;
    for (const std::wstring& path : paths) {
        ExifInfo exif;
        Formats->metaDataInfo(path.c_str(), &exif, &internalCMS());
        const auto time = captureTime(&exif);
        if (!time)
            return;
        newTimes.push_back(*time);
    }

    const size_t pairs = std::min(oldTimes.size(), newTimes.size());
    for (size_t j = 0; j < pairs; ++j) {
        const auto distance = [&](int64_t time) { return std::min(std::abs(time - oldTimes[j]), farthestMatch); };
        const auto nearest = std::ranges::min_element(newTimes.begin() + j, newTimes.begin() + pairs, {}, distance);
        std::swap(paths[j], paths[nearest - newTimes.begin()]);
        std::swap(newTimes[j], *nearest);
    }
}

int PanoramaBase::replaceFromFile(const std::wstring& path, int index, std::vector<int>& changedOverlaps)
{
    setImageLoadProgressStatus(path, /*analyse=*/false);
    InputImage image(path, nullptr, /*keepFloat=*/isMultiRow(), options.loadParameter, internalCMS());
    if (image.loadStatus != tImageIOResult::loaded) {
        showImageLoadError(path, image.loadStatus, image.source);
        return replaceUnreadable;
    }
    image.fullImage->clearMask();
    return replaceImage(&image, index, /*convertProfile=*/true, changedOverlaps);
}

int PanoramaBase::replaceImages(Paths paths)
{
    showProgress(0);
    sortReplaceImages(paths);

    const int last = images.size() - 1;
    const bool endsAreTwins = !isMultiRow() && isClosedCircle();
    std::vector<int> changedOverlaps;
    const std::wstring* missing = nullptr;
    int used = 0;
    int result = 0;
    for (int index = 0; index <= last && used < std::ssize(paths) && result >= 0; ++index) {
        if (!images.workImg(index) || !images[index]->selected)
            continue;
        if (PanoInterface->progressProcs.canceled())
            return replaceCancelled;

        const std::wstring& path = paths[used++];
        if (!fileExists(path)) {
            missing = &path;
            continue;
        }
        result = replaceFromFile(path, index, changedOverlaps);
        if (result >= 0 && endsAreTwins && (index == 0 || index == last))
            result = replaceFromFile(path, last - index, changedOverlaps);
    }
    if (missing && result != replaceUnreadable)
        showImageLoadError(*missing, tImageIOResult::loadFailed);

    SingleRowEditing* row = singleRowEditing();
    if (row && !changedOverlaps.empty() && status.processingStep >= ProcessingStep::detailsAligned) {
        row->restoreBlended(/*keepStep=*/true);
        for (const int overlap : changedOverlaps)
            row->restoreBlended(overlap);
        row->endManualBlend();
    }
    assignDateIndex();
    showProgress(0);
    SizeUpdate();
    status.modified = true;
    return result < 0 ? result : used;
}

} // namespace vlx
