/*
 * Exports a panorama as a pyramid of JPEG tiles with thumbnail, preview and optional views, and
 * describes the result in JSON. An Export plans levels and tiles in its constructor; writeFiles
 * then makes the top level from the source and each smaller one from the level before, writing
 * pictures from the current level as it goes. Pictures gather in a draft folder and move to their
 * place only if none has failed. Worker threads share the failure flag, the first system error and
 * the progress count through atomics.
 */
#include "files/tiles/tiled_image_export.h"

#include "color/icc/color_management.h"
#include "color/tone/post_process_tonemap.h"
#include "core/interface/pano_interface.h"
#include "core/math/angle_units.h"
#include "core/stream/stream_image.h"
#include "files/tiles/cube_faces.h"
#include "photo/resample/image_scale.h"
#include "render/reprojection/panorama_transform.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace vlx {
namespace {

using VxRenderer::StreamImage;

constexpr int thumbnailSide = 1280;
constexpr int previewFaceSide = 200;
constexpr auto viewSuffixes = std::array{"_rect.jpg", "_rect2.jpg", "_rect3.jpg"};

/// Makes a panorama's tone mapper encode for sRGB for a while.
class SrgbOutput {
public:
    explicit SrgbOutput(ColorManagement* colours) : colours_(colours)
    {
        // The same swap in the destructor puts the original back. In between, whoever else uses
        // this ColorManagement sees the sRGB one too. Null means there is nothing to switch.
        if (colours_)
            std::swap(colours_->internalCMS, other_);
    }
    SrgbOutput(const SrgbOutput&) = delete;
    SrgbOutput& operator=(const SrgbOutput&) = delete;
    ~SrgbOutput()
    {
        if (colours_)
            std::swap(colours_->internalCMS, other_);
    }

private:
    ColorManagement* colours_;
    InternalCMS other_{colorSpaceSRGB};
};

// Picks the row access by how the image is stored, since the base class does not offer it. The row
// stays locked for as long as the returned object lives.
LockedRow<const uint8_t> rowOf(const tbaseImageProperties& image, int y)
{
    if (image.storage() == tbaseImageProperties::Storage::stream)
        return {static_cast<const StreamImage&>(image), y};
    return {static_cast<const tbaseImageData&>(image), y};
}

std::unique_ptr<StreamImage> scaledCopy(const tbaseImageProperties& source, tSize size, tInterpolationMode mode,
                                        hdr::PostProcessTonemap* tonemapper = nullptr)
{
    auto copy = std::make_unique<StreamImage>(size.width, size.height, tPixelType::rgba8);
    tImageScale::scaleImage(&source, copy.get(), mode, InternalCMS::default_sRGB, tonemapper);
    return copy;
}

// Stops at the first file that cannot be removed. A folder without JPEG files counts as success,
// and sub-folders are not entered.
bool deleteJPGFilesInDirectory(QDir folder)
{
    return std::ranges::all_of(folder.entryList({"*.jpg"}, QDir::Files | QDir::Hidden),
                               [&](const QString& file) { return folder.remove(file); });
}

/// Collects the pictures of an export in a sub-folder, so that an export that fails leaves the previous one whole.
class TileFolder {
public:
    // Whether the folder is new has to be noted here, before open() creates it together with the
    // draft.
    explicit TileFolder(const QString& path) : folder_(path), draft_(path + "/.unfinished"), isNew_(!folder_.exists())
    {
    }
    TileFolder(const TileFolder&) = delete;
    TileFolder& operator=(const TileFolder&) = delete;
    ~TileFolder()
    {
        // After a commit the draft is already empty. After a failed first export nothing but the
        // draft was in the folder, so both disappear.
        removeDraft();
        if (isNew_)
            folder_.rmdir(folder_.path()); // only goes if it is empty
    }

    /// Also clears away what a killed export has left.
    bool open() { return removeDraft() && draft_.mkpath(draft_.path()); }
    QString draftPath(const QString& name) const { return draft_.filePath(name); }

    // To be called once all pictures are written and their files closed.
    bool commit()
    {
        const auto moveUp = [this](const QString& name) { return draft_.rename(name, folder_.filePath(name)); };
        // The old pictures must go first: a rename does not replace an existing file, and
        // leftovers of a larger export would mix with the new tiles.
        return deleteJPGFilesInDirectory(folder_) &&
               std::ranges::all_of(draft_.entryList(QDir::Files | QDir::Hidden), moveUp);
    }

private:
    /// A link of that name goes itself; it is not followed.
    bool removeDraft() { return QFile::remove(draft_.path()) || draft_.removeRecursively(); }

    // The order of these members matters, as isNew_ is initialised by asking folder_.
    QDir folder_;
    QDir draft_;
    const bool isNew_;
};

/// One run. At most two level images exist at a time.
class Export {
public:
    Export(const TiledImageJob& job, const QJsonObject& view);

    bool writeFiles();
    QJsonObject description() const;

private:
    bool isCubic() const { return job_.tiling == Tiling::cubic; }
    // In degrees, with the left edge of the panorama at yaw 0.
    tFOVSection section() const { return {0, job_.hfov, job_.vTop, job_.vBottom}; }
    // Leaves room for rounding in an angle meant as a full circle.
    bool wraps() const { return job_.hfov >= 359.99; }

    /// The first level that `suits`, or else the last.
    template <class Test>
    int chooseLevel(Test suits) const
    {
        // The search leaves out the last level, so finding nothing returns that level's index.
        // There must be at least one level, which createLevels ensures.
        return int(std::find_if(levels_.begin(), levels_.end() - 1, suits) - levels_.begin());
    }

    void makeTopLevel();
    void convertPixelType_mt();
    PanoramaTransform transform(tSize size) const;
    PanoramaTransform faceTransform(const CubeFaceView& view, int side) const;

    void write(const QString& suffix, const StreamImage& image, trect area = {});
    void forEachTile(int count, const std::function<void(int)>& writeTile);
    QString tileSuffix(int level, const QString& face, int row, int column) const;
    void writeTilesFlat(int level);
    void writeTilesCubeface(int level);
    void writeViews(int level);
    void writeThumbPreview();
    void writeCubePreviewStrip();

    // Held by reference: the job must outlive the run.
    const TiledImageJob& job_;
    const QJsonObject view_;
    // Must stay after job_ and before digits_: its initialiser calls isCubic(), which reads job_,
    // and digits_ reads its first element.
    const std::vector<TileLevel> levels_;
    const int digits_;
    TileFolder folder_;
    const QString base_;
    // Stays empty for flat tilings, whose tiles follow from the row and column counts.
    std::vector<std::vector<tileRenderInfo>> cubeTiles_; ///< by level

    // The transforms keep a plain pointer to this image and must not be used once it is replaced.
    std::unique_ptr<StreamImage> image_; ///< the level being written
    int totalTiles_ = 0;
    std::atomic<int> tilesDone_ = 0;
    std::atomic<bool> failed_ = false;
    std::atomic<int> systemError_ = 0; ///< of the first picture that failed with one
};

Export::Export(const TiledImageJob& job, const QJsonObject& view)
    : job_(job), view_(view), levels_(createLevels(job.size.width, job.size.height, isCubic(), job.hfov)),
      digits_(tileNumberDigits(levels_.front())), folder_(QDir(QString::fromStdWString(job.folder)).absolutePath() +
                                                          QString::fromStdWString(L'/' + job.name + L"_tiles")),
      base_(QString::fromStdWString(job.name).section('/', -1))
{
    // The tiles of all levels are counted in advance, so that progress runs once from 0 to 1 and
    // not once per level.
    for (const TileLevel& level : levels_) {
        if (isCubic())
            cubeTiles_.push_back(collectTilesCubeface(level, section()));
        totalTiles_ += isCubic() ? int(cubeTiles_.back().size()) : level.cols * level.rows;
    }
}

bool Export::writeFiles()
{
    if (!folder_.open())
        return false;

    // The first level whose longer side is below 2560. A flat 10000 x 5000 panorama has widths of
    // 10000, 5000, 2500 and 1250, so its thumbnail is made from the third.
    const int thumbnailLevel =
        chooseLevel([](const TileLevel& l) { return std::max(l.width, l.height) < 2 * thumbnailSide; });
    makeTopLevel();
    for (int level = 0; level < std::ssize(levels_) && !failed_; ++level) {
        // The old level is the source of the new one and is released only by the assignment, when
        // the copy is complete.
        if (level > 0)
            image_ = scaledCopy(*image_, {levels_[level].width, levels_[level].height}, tInterpolationMode::bilinear);
        if (isCubic()) {
            writeTilesCubeface(level);
            writeViews(level);
        } else {
            writeTilesFlat(level);
        }
        if (level == thumbnailLevel)
            writeThumbPreview();
        // A stream image reports trouble with its rows through its status, so it is asked after
        // the level's pictures are done.
        if (image_->getErrorStatus())
            failed_ = true;
    }
    // By now image_ holds the smallest level, which is what the strip is rendered from.
    if (isCubic() && !failed_)
        writeCubePreviewStrip();
    PanoInterface->progressProcs.setProgress(1);
    const bool written = !failed_ && folder_.commit();
    // The caller's variable is left alone when no system error was recorded, also if the export
    // failed for another reason.
    if (job_.systemError && systemError_ != 0)
        *job_.systemError = systemError_;
    return written;
}

void Export::makeTopLevel()
{
    const tbaseImageProperties& source = *job_.image;
    // At equal size a conversion row by row is enough. Otherwise scaling converts the pixels and
    // applies the tone mapper in the same pass.
    if (source.width() == job_.size.width && source.height() == job_.size.height)
        convertPixelType_mt();
    else
        image_ = scaledCopy(source, job_.size, tInterpolationMode::bilinear, job_.tonemapper);

    // Integer pixels are still in the panorama's own colours and are converted in place. Float
    // sources are left out here, as their tone mapper already encodes for sRGB while SrgbOutput is
    // in force.
    if (job_.colours && !isFloat(source.pixelType()))
        parallelFor(0, image_->height(), [&](int y) {
            ColorManagement::applyBGRA8iTransformLine(job_.colours->getConvertTosRGBTransform(),
                                                      LockedRow<uint8_t>(*image_, y).data(), 0, image_->width());
        });
    // The source is read in the steps above, so its status is worth asking only now.
    if (source.storage() == tbaseImageProperties::Storage::stream &&
        static_cast<const StreamImage&>(source).getErrorStatus())
        failed_ = true;
}

void Export::convertPixelType_mt()
{
    const tPixelType type = job_.image->pixelType();
    const int width = job_.size.width;
    image_ = std::make_unique<StreamImage>(width, job_.size.height, tPixelType::rgba8);
    parallelFor(0, image_->height(), [&](int y) {
        const auto source = rowOf(*job_.image, y);
        const LockedRow<Pixel8> target(*image_, y);
        // Only float pixels with a tone mapper take this way; float pixels without one go through
        // the plain sRGB conversion, like integers.
        if (isFloat(type) && job_.tonemapper)
            job_.tonemapper->applyLine(source.data(), type, target.data(), tPixelType::rgba8, 0, width,
                                       /*opaque=*/false);
        else
            InternalCMS::default_sRGB.convertLine(source.data(), type, target.data(), tPixelType::rgba8, 0, width,
                                                  /*opaque=*/false);
    });
}

PanoramaTransform Export::transform(tSize size) const
{
    // The panorama's limits are passed in radians, whereas the views set on the result are in
    // degrees. A planar tiling counts as cylindrical here unless the job says spherical.
    PanoramaTransform result(image_.get(), {0, toRadians(job_.hfov), toRadians(job_.vTop), toRadians(job_.vBottom)},
                             job_.spherical ? tTransformType::spherical : tTransformType::cylindrical);
    result.setRenderSize(size.width, size.height);
    return result;
}

PanoramaTransform Export::faceTransform(const CubeFaceView& view, int side) const
{
    PanoramaTransform result = transform({side, side});
    result.setCheckContraints(false);
    // A cube face is a square view of 90 degrees, so the six of them close without gaps.
    result.setView(view.yaw, view.pitch, 0, 90);
    int width = side, height = side;
    result.updateProjection(width, height, /*approximate=*/false, wraps());
    return result;
}

/// An empty area means the whole image.
void Export::write(const QString& suffix, const StreamImage& image, trect area)
{
    int error = 0;
    if (!writeJpeg(folder_.draftPath(base_ + suffix).toStdWString(), image, area.isEmpty() ? image.bounds() : area,
                   job_.quality, &error)) {
        int none = 0;
        // The exchange succeeds only while the stored value is 0, so the first error number wins
        // and later ones from other threads are dropped. An error of 0 is not recorded, but the
        // export still fails.
        if (error != 0)
            systemError_.compare_exchange_strong(none, error);
        failed_ = true;
    }
}

void Export::forEachTile(int count, const std::function<void(int)>& writeTile)
{
    const auto task = [&](int index) {
        // After a failure the remaining tiles are passed over but still counted, which lets the
        // loop run out quickly.
        if (!failed_)
            writeTile(index);
        ++tilesDone_;
    };
    const auto report = [this](double) { PanoInterface->progressProcs.setProgress(double(tilesDone_) / totalTiles_); };
    ThreadPool::pool.loop(0, count, task, tLoopStrategy::perItem, report);
}

QString Export::tileSuffix(int level, const QString& face, int row, int column) const
{
    // Names count from 1, as the description's baseindex says. With 2 digits, row 2 and column 11
    // of the front face on level 0 give "_t_1f_03_12.jpg".
    const auto number = [this](int index) { return QString::number(index + 1).rightJustified(digits_, '0'); };
    return "_t_" + QString::number(level + 1) + face + '_' + number(row) + '_' + number(column) + ".jpg";
}

void Export::writeTilesFlat(int level)
{
    const int cols = levels_[level].cols, side = levels_[level].tileSize;
    forEachTile(cols * levels_[level].rows, [&](int index) {
        const int row = index / cols, column = index % cols;
        const trect area{column * side, row * side, (column + 1) * side, (row + 1) * side};
        // Tiles at the right and bottom edges are cut to the image.
        write(tileSuffix(level, {}, row, column), *image_, area.intersected(image_->bounds()));
    });
}

void Export::writeTilesCubeface(int level)
{
    // One transform per face serves all its tiles on this level. They are built in the order of
    // cubeFaces, which matches the enum, so a face's value is its index.
    std::vector<PanoramaTransform> faces;
    faces.reserve(cubeFaces.size());
    for (const CubeFaceView& view : cubeFaces)
        faces.push_back(faceTransform(view, levels_[level].faceSize));

    forEachTile(int(cubeTiles_[level].size()), [&](int index) {
        const auto& [face, column, row, area, key] = cubeTiles_[level][index];
        const auto tile = faces[int(face)].renderTileImage(tInterpolationMode::bicubicNormal, area.width(),
                                                           area.height(), area.left, area.top);
        // The rendered tile is a picture of its own, so it is written whole, without an area.
        write(tileSuffix(level, cubeFaces[int(face)].letter, row, column), *tile);
    });
}

/// Each picture comes from the first level that is not much finer than it needs.
void Export::writeViews(int level)
{
    const int planet = job_.planetSize;
    // The panorama's width is first extended to a full circle. With a planet of 1000 and
    // full-circle levels 8000, 4000 and 2000 wide, the last is chosen, being the first below 3000.
    // The division is sound because only cubic exports come here, and those need a positive hfov.
    if (planet > 0 &&
        level == chooseLevel([&](const TileLevel& l) { return 3 * planet > l.width * 360.0 / job_.hfov; })) {
        PanoramaTransform picture = transform({planet, planet});
        picture.setDstProjectionType(tTransformType::littlePlanet);
        picture.setFisheyeView(tTransformType::littlePlanet, 0, 90, 300, 1, /*fullFrame=*/false);
        write("_planet.jpg", *picture.rendersRGBDSImage(tInterpolationMode::bilinear, /*wrap=*/false));
    }

    const double hfov = view_["hfov"].toDouble();
    for (size_t i = 0; i < viewSuffixes.size(); ++i) {
        const tSize size = job_.viewSizes[i];
        // A size without width or height switches that view off. The level test makes each view
        // appear once, while image_ holds the level it needs.
        if (size.width <= 0 || size.height <= 0 ||
            level != chooseLevel([&](const TileLevel& l) { return 2 * size.width > l.width * hfov / 360; }))
            continue;
        PanoramaTransform picture = transform(size);
        picture.setView(view_["pan"].toDouble(), view_["tilt"].toDouble(), 0, hfov);
        write(viewSuffixes[i], *picture.rendersRGBDSImage(tInterpolationMode::bilinear, /*wrap=*/false));
    }
}

void Export::writeThumbPreview()
{
    const int64_t longer = std::max(image_->width(), image_->height());
    // The longer side becomes 1280 even if that enlarges a small panorama: 2500 x 1250 gives 1280
    // x 640, and 800 x 400 does too. A very thin side keeps 1 pixel.
    const auto fitted = [&](int64_t side) { return std::max(int(side * thumbnailSide / longer), 1); };
    const auto thumbnail =
        scaledCopy(*image_, {fitted(image_->width()), fitted(image_->height())}, tInterpolationMode::bicubicNormal);
    write("_thumb.jpg", *thumbnail);
    // Flat exports use the same picture as their preview; cubic ones get the strip of faces
    // instead.
    if (!isCubic())
        write("_preview.jpg", *thumbnail);
}

void Export::writeCubePreviewStrip()
{
    // Six faces of 200 pixels side by side make 1200 x 200. A face's enum value sets its place, so
    // the right face, 2, starts at column 400.
    StreamImage strip(int(cubeFaces.size()) * previewFaceSide, previewFaceSide, tPixelType::rgba8);
    for (const CubeFaceView& view : cubeFaces) {
        const auto face = faceTransform(view, previewFaceSide).rendersRGBDSImage(tInterpolationMode::bilinear, wraps());
        for (int y = 0; y < previewFaceSide; ++y)
            std::copy_n(LockedRow<const Pixel8>(*face, y).data(), previewFaceSide,
                        LockedRow<Pixel8>(strip, y).data() + ptrdiff_t(view.face) * previewFaceSide);
    }
    write("_preview.jpg", strip);
}

QJsonObject Export::description() const
{
    // A placeholder has as many digits as it has characters after the percent sign.
    const QString zeros(digits_ - 1, '0');
    // Only the folder part keeps a path within the job's name; the files start with its last
    // component, as write() names them.
    const QString stem = QString::fromStdWString(job_.prefix + job_.name) + "_tiles/" + base_;
    const auto pattern = [&](int level, const QString& face) {
        return stem + "_t_" + QString::number(level + 1) + face + "_%" + zeros + "y_%" + zeros + "x.jpg";
    };

    QJsonArray bitmaps;
    for (const TileLevel& level : levels_) {
        QJsonObject bitmap{{"width", isCubic() ? level.faceSize : level.width},
                           {"height", isCubic() ? level.faceSize : level.height},
                           {"tilesize", level.tileSize}};
        if (isCubic())
            for (const CubeFaceView& view : cubeFaces)
                bitmap[view.key] = QJsonObject{{"src", pattern(bitmaps.size(), view.letter)}};
        else
            bitmap["src"] = pattern(bitmaps.size(), {});
        // Must come after the patterns are made: until here the array's size is this level's
        // index, which keeps the names in step with tileSuffix.
        bitmaps.append(bitmap);
    }

    // Viewers in the field expect this spelling.
    const char* const flat = job_.spherical ? "shperical" : "cylindrical";
    return {{"projection", isCubic()                       ? "cubic"
                           : job_.tiling == Tiling::planar ? "planar"
                                                           : flat},
            {"multilevel", levels_.size() > 1},
            {"baseindex", 1},
            {"bitmap", bitmaps},
            {"preview", QJsonObject{{"src", stem + "_preview.jpg"}}}};
}

} // namespace

bool ttiledImageExport::exportTiledImage(const TiledImageJob& job, QJsonObject& json)
{
    // The angle matters only for cubic tiling, where face sizes and the planet's level are derived
    // by dividing by it.
    if (!job.image || job.size.width < 1 || job.size.height < 1 || (job.tiling == Tiling::cubic && !(job.hfov > 0)))
        return false;

    // Declared before the run, so that it is undone after it on every return.
    const SrgbOutput srgb(job.colours);
    Export run(job, json.value("view").toObject());
    if (!run.writeFiles())
        return false;
    // The caller's JSON changes only once the files are in place.
    json["image"] = run.description();
    return true;
}

} // namespace vlx
