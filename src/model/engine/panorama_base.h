#pragma once

#include "color/tone/post_process_tonemap.h"
#include "formats/host/simple_image.h"
#include "model/engine/panorama_metadata.h"
#include "model/engine/panorama_status.h"
#include "model/engine/render_stats.h"
#include "model/engine/single_row_editing.h"
#include "photo/input_images.h"
#include "photo/options/panorama_options.h"
#include "registration/placement/metadata_or_grid_align.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vlx {

class ColorManagement;
class Hotspots;
class LayerImages;
class RowGate;
struct _tmapping;

/// swapDamaged: a block came back from the swap files damaged or short, although all were written, or a copy of an
/// image in the temporary folder could not be read back.
enum class RenderResult { done = 0, failed = 1, noTempSpace = 2, cancelled = 3, swapDamaged = 4 };

/// Why a render was refused before it began: the temporary disk space that a panorama of `size` pixels needs, and
/// what the temporary `folder` has free, in bytes.
struct TempSpaceShortfall {
    tSize size;
    uint64_t neededBytes = 0;
    uint64_t freeBytes = 0;
    std::wstring folder;
};

/// What replaceImages() and replaceImage() answer instead of a count.
enum ReplaceFailure : int { replaceSizeDiffers = -1, replaceUnreadable = -2, replaceCancelled = -3 };

/// The abstract panorama engine. It owns the source images and everything made from them, and works on the status,
/// options and metadata of its project. All operations belong to the user-interface thread; the long ones report
/// through PanoInterface and spread their loops over the thread pool.
class PanoramaBase {
public:
    using StreamImage = VxRenderer::StreamImage;
    using Paths = std::vector<std::wstring>;
    /// Makes the interactive viewer from a rendered panorama. May be empty.
    using ViewerExport = std::function<void(StreamImage& panorama)>;

    /// Deletes the temporary files and returns the options to their defaults.
    virtual ~PanoramaBase();

    // Kind and geometry

    tPanoramaType panoType() const { return panoType_; }
    /// Refused once the images are matched.
    bool setPanoType(tPanoramaType type);
    virtual bool isMultiRow() const { return false; }
    /// Null for an engine without overlaps.
    virtual SingleRowEditing* singleRowEditing() { return nullptr; }
    /// The project holds a finished panorama instead of photographs.
    virtual bool importedPano() const { return false; }

    tTransformType getTransformType() const;
    double hFov() const { return renderedSection.hSpan(); }
    double vFov() const { return renderedSection.vSpan(); }
    /// Brings `renderedSection` up to date for an edit mode.
    virtual bool CalcFOV(tPanoEditMode mode) = 0;
    /// Recomputes `layoutWidth` and `layoutHeight` and tells the windows of a change. The base lays the work images
    /// out as a row.
    virtual tSize SizeUpdate();

    // Source images

    /// Appends the files in order, up to the first that cannot be read; that one is reported unless `quiet`, and
    /// loadError() says why in any case. True when all were appended. Refused once stitching has started. The first
    /// image of a project settles its working profile and the size of the work images, which for a multi-row project
    /// comes from the options' `workImagePixels`. `rawOptions` is null or has an entry per path. Images added to
    /// those held that bring a focal length none of them names clear the user's answer to stitch unequal lengths as
    /// one lens (`focalLengthWarningDone`), which was given for other lengths.
    virtual bool loadImages(const Paths& paths, bool exifAutoRotate, const std::vector<_RawLoadOptions>* rawOptions,
                            int singleRowMegapixels, bool quiet);
    /// Why the last loadImages() or reloadOriginals() stopped short, in the words of showImageLoadError(); empty
    /// when it read every file. For callers that load quietly and report in their own way.
    const std::wstring& loadError() const { return loadError_; }
    /// Whether the last loadImages() stopped before reading any file, as the memory that the program may use is too
    /// small for the project's images at any work scale; loadError() then says how much they need, and names no file.
    bool loadRefusedForMemory() const { return loadRefusedForMemory_; }
    /// One line for each file of the last loadImages() or reloadOriginals() whose decoder reported damage that cost
    /// no pixels; such files are loaded. Shown as a warning unless `quiet`.
    const std::vector<std::wstring>& loadWarnings() const { return loadWarnings_; }
    /// Whether the caller of loadImages() keeps the images before a file that cannot be read, as adding photos does;
    /// loadError() then also names the files after it, which were not read. Cleared while a project is opened, which
    /// keeps none of its images when one fails, so that its error names the failed file alone.
    bool keepsImagesBeforeFailure = true;
    /// Reads all images again as their files hold them, turned upright by their EXIF data with `exifAutoRotate`. If one
    /// cannot be read, all stay as they were.
    bool reloadOriginals(bool exifAutoRotate);
    /// Gives a freshly read image its orientation, temporary file, work image and thumbnail. May run on a worker.
    /// False when the pixels that it needs cannot be read.
    virtual bool prepareForInsert(InputImage* image, bool exifAutoRotate, bool convertProfile) = 0;
    /// Whether a source too large for memory is only identified when it is read, so that prepareForInsert() gets
    /// a full image without pixels (see InputImage) and reads from the file only what it keeps.
    virtual bool identifiesLargeSources() const { return false; }
    void insertImage(InputImage* image, int position);
    virtual void removeImage(int index);
    /// The images that the user added, in order, without any that the engine adds of its own to close a circle. What
    /// the files say about the photographs is read from these.
    virtual std::span<InputImage* const> photographs() const { return {images.begin(), images.end()}; }

    /// Puts other files in the place of the selected images and keeps all else about them. Returns how many of the
    /// files were used, or a ReplaceFailure.
    virtual int replaceImages(Paths paths);
    /// Returns 1 or `replaceSizeDiffers`, and adds the overlaps that have to be blended again to `changedOverlaps`.
    virtual int replaceImage(InputImage* newImage, int index, bool convertProfile,
                             std::vector<int>& changedOverlaps) = 0;
    /// Orders `paths` so that each meets the selected image nearest to it in capture time, if all are dated.
    void sortReplaceImages(Paths& paths) const;

    /// Sets `dateIndex` of every image: by capture time when all have one, else by path.
    void assignDateIndex();
    /// Takes the camera of the metadata afresh from the first image, as taken through the lens type of the settings.
    /// Where the first file names a focal length that gives no 35 mm one, and at least two photographs of its make and
    /// model agree on the sensor, the camera is read from the first of those (PanoramaMetadata::describedImage).
    void identifyCamera();
    /// False when the focal length of one of the photographs() is more than a tenth off their mean, in 35 mm
    /// equivalents where every file gives one (as namedFocalLengths()). The photographs whose files name none are left
    /// out of the comparison; true where fewer than two name one.
    bool checkForEqualFocalLengths() const;
    /// Of all work images together.
    uint32_t getPixelCount() const;

    void setImageLoadProgressStatus(const std::wstring& path, bool analyse) const;
    /// `file` gives the size that a refused image would have had.
    static void showImageLoadError(const std::wstring& path, tImageIOResult result, const ImageReader& file = {});
    /// The text of that message; empty for an image that was loaded.
    static std::wstring imageLoadErrorText(const std::wstring& path, tImageIOResult result,
                                           const ImageReader& file = {});

    /// Turns work images clockwise by 90, 180 or 270 degrees and drops all masks. Refused once stitching has started.
    bool Rotate(int degrees, bool selectedOnly);
    void deleteAllMasks();
    bool resizeAll(double factorX, double factorY);

    // Images taken with one lens form an align group. The switches exist once per panorama, whatever the group.

    int numberOfAlignGroups() const;
    int alignGroupImageCount(int group) const;
    /// These two answer -1 for what does not exist.
    void indexToAlignGroupAndImage(int index, int& group, int& indexInGroup) const;
    int indexFromAlignGroupAndImage(int group, int indexInGroup) const;
    bool detectFocalLengthAndDistortion(int /*group*/) const { return !options.config.keepFocalAndDistortion; }
    bool detectVignetting(int /*group*/) const { return !options.config.keepVignetting; }
    void setDetectFocalLengthAndDistortion(int /*group*/, bool on) { options.config.keepFocalAndDistortion = !on; }
    void setDetectVignetting(int /*group*/, bool on) { options.config.keepVignetting = !on; }

    // Stitching, and going back. A restore drops the results of later steps; false means that work images could not
    // be read back.

    /// Copies the work images to the temporary folder. False when that failed; stitching can go on all the same.
    virtual bool startStitch() = 0;
    virtual bool restoreStarted() = 0;
    virtual bool restoreGAligned() = 0;
    virtual bool restoreGAligned(int index) = 0;
    virtual bool restoreExposureCorrected() = 0;
    virtual bool restoreCropped() = 0;
    /// Back to freshly loaded images and default options. An imported panorama stays as it is.
    virtual void reset();

    /// Lays the images out by the shooting grid.
    virtual void updateConnectedImagesFromGrid() {}
    /// Sets the crop to the largest area without empty borders.
    virtual void calcCrop(bool detect) = 0;

    /// Hands the exposure options to the photometric models of all images, or of one (negative: of all).
    virtual void UpdateImgLUTs() = 0;
    virtual void UpdateImgLUTs(int index) = 0;
    /// The same for one image. Returns its total exposure factor, or -1 for null.
    float updateImageLUT(InputImage* image) const;
    /// Lets the tone mapper raise the exposure as far as the brightest pixels of an imported HDR panorama need.
    void updateHdrHistogram(const BaseImage& image);

    // Rendering

    /// The output size at the options' render scale. `mapping` may be null.
    virtual void projectedRenderSize(int& width, int& height, _tmapping* mapping = nullptr) = 0;
    /// The render scale, at most 1, that keeps the output within `megapixels`, the size that the preferences propose.
    double proposeRenderScale(double megapixels);
    /// Lowers the options' render scale as far as the limit requires, and returns it.
    double limitRenderScale(double maxMegapixels);
    virtual void getRenderStats(RenderStats& /*stats*/) {}

    /// Renders into `renderedImage`. False, after telling the user, on a failure; a cancelled render answers true
    /// and leaves no image.
    virtual bool render() = 0;
    /// Renders without keeping the result. With `reuse`, an existing `renderedImage` is handed out instead.
    virtual RenderResult renderAsStreamImage(std::shared_ptr<StreamImage>& out, bool fillGaps, bool reuse) = 0;
    /// Renders anew and, if that worked, lends the finished picture to `use`, with `renderedSection` describing it.
    /// Afterwards the project is ready for editing again. Shows no message.
    virtual RenderResult renderTransient(const std::function<void(StreamImage& panorama)>& use) = 0;
    /// Tells the user about `failed`, `noTempSpace` and `swapDamaged`; with a `shortfall`, `noTempSpace` says how
    /// much space is needed and how much is free.
    static void showRenderFailure(RenderResult result, const TempSpaceShortfall* shortfall = nullptr);
    /// A photograph that the last render could not read, which then failed for that reason; empty if none.
    virtual std::wstring unreadableSource() const = 0;
    /// As showRenderFailure(), but names such a photograph instead of blaming the memory, gives the figures of a
    /// render that was refused for want of temporary disk space, and the size of one that ran out of memory with the
    /// memory that the program may use.
    void reportRenderFailure(RenderResult result) const;
    /// Why an alignment failed: the memory ran out, with the memory that the program may use.
    static QString alignmentOutOfMemoryText();
    /// Why the source at `path` cannot be read now: it is gone, it changed since it was loaded, or it failed.
    tImageIOResult sourceFailure(const std::wstring& path) const;
    /// Renders as renderAsStreamImage() does, completes `record`, lets the saver `entry` pull the rows, and then runs
    /// `viewerExport`. Without a file name in the record nothing is saved and `result` becomes 1. The answer tells
    /// whether the rendering worked, `result` whether the saving did. A failed rendering is shown to the user unless
    /// `silent`; with `reuse`, an existing `renderedImage` is saved instead of a new render.
    virtual bool renderToDisk(IOEntryProc entry, _FormatRecord& record, IOAnswer& result,
                              const ViewerExport& viewerExport, bool silent, bool reuse) = 0;

    /// Rescales `renderedImage` and records that in `history`. After a failure the old image stays.
    bool resizePanorama(int width, int height, tInterpolationMode mode);
    /// The formats that the save dialog preselects for a result of this pixel type.
    void proposeSaveFormatID(tPixelType type, int& ldrFormat, int& hdrFormat) const;
    /// The XMP packet for a saved image of `renderedSection` that has this size.
    std::string xmpPacket(int width, int height) const;

    // Each source image alone in the geometry of `renderedImage`, which must exist; see ExportLayers.

    virtual int layerCount() const { return images.size(); }
    /// Describes the canvas that receives the layers, valid until ExitRenderToFiles(). Its rows come as `type`; with
    /// `invertAlpha`, integer rows hold opacity.
    virtual _SimpleImage InitRenderToFiles(tPixelType type, bool invertAlpha) = 0;
    /// Replaces the content of the canvas. False when the source or the canvas could not be read.
    virtual bool RenderToFile(int layer) = 0;
    virtual void ExitRenderToFiles() = 0;
    /// Hands every layer to `consume`. False without a rendered panorama, and when a layer or `consume` fails.
    bool RenderToFiles(const std::function<bool(const _SimpleImage& layer)>& consume, tPixelType type);

    // Temporary files. A record whose file could not be written names none, and holdsCopy() is false for it.

    /// Notes where a freshly read full-size image comes back from: its source file, turned by the EXIF
    /// `orientation`, or a copy when the source is a RAW file and slow to develop. A RAW image without pixels, only
    /// identified because it is large, has no copy and comes back from its source. False when that copy failed and
    /// the source has to serve.
    bool saveTempFile(PanoImage* image, int orientation) const;
    /// Writes the file of one of the image's records again, if the record has one.
    static bool replaceTempFile(PanoImage* image, bool backup, bool withAlpha);
    /// Writes work image i to `prefix` + i + ".bmp" and enters that in its backup or temporary record.
    bool backupAll(const std::wstring& prefix, bool backup, bool withAlpha);
    bool deleteTmpFiles(tTmpFileType type);
    /// Whether the temporary folder has room for stitching and rendering. `drive` is its path's first character.
    bool checkTempDirSpace(int* neededMiB, int* freeMiB, int* drive);

    // Hotspots, so that an editor can take its changes back. Restoring replaces the `hotspots` object.

    bool backupHotspots();
    /// False, and nothing changed, without a backup.
    bool restoreHotspots();

    InternalCMS& internalCMS() const;

    std::wstring name; ///< the path of the project file, once there is one
    PanoramaStatus& status;
    PanoramaOptions& options;
    PanoramaMetadata& metadata;
    const std::unique_ptr<ColorManagement> colorManagement;
    hdr::PostProcessTonemap postProcess;
    MetadataOrGridAlign gridAlign;
    InputImages images;

    std::shared_ptr<StreamImage> renderedImage; ///< null unless the project is rendered
    tFOVSection renderedSection;
    ImgHistory history;                       ///< the edits of `renderedImage`
    std::unique_ptr<Hotspots> hotspots;       ///< never null
    std::unique_ptr<LayerImages> layerImages; ///< never null

    int layoutWidth = 0; ///< what the project window shows at zoom 1
    int layoutHeight = 0;

protected:
    PanoramaBase(std::wstring name, int projectNumber, PanoramaStatus& status, PanoramaOptions& options,
                 PanoramaMetadata& metadata, tPanoramaType type);

    tSize setLayoutSize(tSize size);
    /// Forgets an image's alignment, lens and exposure, but not what kind of pixels it has.
    static void resetProjection(InputImage& image, bool keepCrop);
    /// Sets the film size of the options from their camera type.
    void applyCameraType();

    /// The start of file names that no other engine or run of the program uses.
    std::wstring tempFilePrefix() const;
    static bool holdsCopy(const BackupFile& record) { return !record.fromSource && !record.path.empty(); }
    /// Writes `image` to `path` and enters that in `record`.
    static bool writeCopy(const PanoImage& image, const std::wstring& path, bool withAlpha, BackupFile& record);

    /// Sets the output resolution of the metadata from the first image.
    void adoptSourceResolution();
    /// The saving half of renderToDisk(): the saver gets opaque rows of `type`. With a `gate`, it runs on a thread of
    /// its own while `image` is still being blended, and reports neither status nor progress. With `lastReader`,
    /// nothing reads `image` after the saver: one that asks for each row once gives the rows up as it takes them.
    void saveThrough(IOEntryProc entry, _FormatRecord& record, IOAnswer& result, StreamImage& image, tPixelType type,
                     RowGate* gate = nullptr, bool lastReader = false);

    /// Of the last render, where its own estimate refused it; empty otherwise.
    std::optional<TempSpaceShortfall> tempSpaceShortfall_;
    /// Of the last render, the size of a panorama that ran out of memory on the way; empty otherwise.
    std::optional<tSize> outOfMemorySize_;

private:
    using LoadedImages = std::vector<std::unique_ptr<InputImage>>;

    bool keepsFloatPixels() const { return isMultiRow() || importedPano(); }
    /// For a project of `count` images that begins with `firstFile`. False, with the reason in loadError(), where a
    /// memory limit leaves too little room for the images of a multi-row panorama even at the least work scale.
    bool chooseWorkScale(const ImageReader& firstFile, int count, int singleRowMegapixels);
    /// Returns the images before the first that failed, prepared for insertion. With `keepsThoseBefore`, as the caller
    /// keeps those, the error also names the files after the failed one, which are not read.
    LoadedImages readImages(const Paths& paths, bool exifAutoRotate, const std::vector<_RawLoadOptions>* rawOptions,
                            int singleRowMegapixels, bool quiet, bool startsProject, bool keepsThoseBefore);
    void appendImages(LoadedImages loaded);
    /// Whether the photographs() after the first `held` bring a focal length that none of those names, or name none.
    bool bringNewFocalLength(size_t held) const;
    int replaceFromFile(const std::wstring& path, int index, std::vector<int>& changedOverlaps);
    bool isClosedCircle() const;
    double scaleWithin(double megapixels);

    tPanoramaType panoType_;
    std::unique_ptr<Hotspots> hotspotsBackup_;
    std::wstring loadError_;
    bool loadRefusedForMemory_ = false;
    std::vector<std::wstring> loadWarnings_;
};

/// A source image at the size of its file. For an imported panorama, which has no other, that is the work image.
const PanoImage& sourceImage(const PanoramaBase& engine, int index);
/// The file that a source image was read from.
std::wstring GetImageFilePath(const PanoramaBase* engine, int index);

} // namespace vlx
