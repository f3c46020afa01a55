#pragma once

#include "core/math/matrix.h"
#include "model/engine/panorama_base.h"
#include "model/single_row/alignment/row_alignment.h"
#include "model/single_row/overlap/overlap.h"
#include "photo/resample/image_scale.h"

#include <span>

namespace vlx {
class ExportCanvas;
}

namespace vlx::singlerow {

/// The engine of classic single rows, of documents and of imported finished panoramas.
///
/// Each image is unrolled onto a cylinder, after which neighbours differ by a shift; what misfit remains is warped
/// away tile by tile. All of that happens on the work images, and all geometry is in pixels of their layout. A render
/// releases the work images and goes back to the source files; the restore operations read them in again.
class PanoramaSingleRow : public PanoramaBase, public SingleRowEditing {
public:
    /// The corners of the crop rectangle as the crop tool numbers its handles.
    enum CropHandle { topLeftHandle = 4, bottomLeftHandle = 5, topRightHandle = 6, bottomRightHandle = 7 };

    PanoramaSingleRow(std::wstring name, int projectNumber, PanoramaStatus& status, PanoramaOptions& options,
                      PanoramaMetadata& metadata);
    ~PanoramaSingleRow() override;

    SingleRowEditing* singleRowEditing() override { return this; }
    /// The size of the work images relative to the sources.
    double workScale() const { return importedPanoFlag ? 1 : options.singleRowWorkScale; }

    // Source images

    bool prepareForInsert(InputImage* image, bool exifAutoRotate, bool convertProfile) override;
    /// Where the work images are smaller than the sources.
    bool identifiesLargeSources() const override { return workScale() < 1; }
    int replaceImage(InputImage* newImage, int index, bool convertProfile, std::vector<int>& changedOverlaps) override;
    /// Closes the circle with a copy of the first image. False when its source could not be read.
    bool appendClosingCopy();
    /// All images that the user has added: without that copy, and with those set aside during an image crop.
    std::span<InputImage* const> photographs() const override;

    /// Whether the row is stitched with 16 bits per channel. Set it before Stitch().
    bool is16BitMode() const { return mode16Bit_; }
    void enable16BitMode(bool on) { mode16Bit_ = on; }
    int count16BitImages() const;

    // Stitching

    /// Runs the stages that the processing step shows as missing. `is360` counts for freshly loaded images only.
    /// A project being loaded passes `fromProject`, which keeps the images' offsets, and its `stored` overlaps.
    /// After a cancel or a failure the engine is reset() and the answer is false. Where the memory runs out on the way,
    /// on any thread, the user is told so with alignmentOutOfMemoryText(), as for the other failures that it tells.
    bool Stitch(bool is360, bool fromProject = false, const std::vector<StoredOverlap>* stored = nullptr,
                bool useNewAlignment = true);

    // The stages. Each sets its processing step and answers false when it was cancelled or failed.

    bool startStitch() override;
    /// Cuts images back where they overlap by more than half of their width.
    bool MaxOverlapCheck();
    void MaxOverlapCheck(int overlap);
    /// Existing overlaps keep their tiles unless their images have moved.
    bool CreateAllOverlaps();
    bool AlignDetailsAll(const std::vector<StoredOverlap>* stored);
    /// The images that the last alignment of a document found above or below one another, or beside one another in
    /// another order, which one row in the given order cannot hold: their positions in the row, in order. Empty for a
    /// row.
    const std::vector<int>& imagesOutOfRow() const { return imagesOutOfRow_; }
    /// The scans that the last alignment of a document found turned against the others, also those fed a quarter
    /// turned, which shifts cannot lay down without repeating or cutting off parts of them: their positions in the
    /// row, in order. Empty for a row. Where a scan was fed a quarter turned, imagesOutOfRow() is empty; where
    /// scansTurnedOrInstead() is not empty, these are one of the two ways of lying only.
    const std::vector<int>& scansTurnedApart() const { return scansTurnedApart_; }
    /// Where not empty, the scans could not tell which of them were fed a quarter turned: these, or those of
    /// scansTurnedApart(). Their positions in the row, in order.
    const std::vector<int>& scansTurnedOrInstead() const { return scansTurnedOrInstead_; }
    /// Whether some of scansTurnedApart() were fed a quarter turned, which the panorama mode turns back. Where not,
    /// they lie turned by a little only, which the panorama mode aligns only where it finds their overlaps, as it may
    /// not on thin lines or empty boxes.
    bool scansFedAQuarterTurned() const { return scansFedAQuarterTurned_; }
    /// The scans that the last alignment of a document found showing the page at another scale than the others, which
    /// shifts cannot lay down without splitting lines along the seams: their positions in the row, in order. Empty for
    /// a row, and where a scan was fed a quarter turned. Where it is not empty, imagesOutOfRow() is.
    const std::vector<int>& scansScaledApart() const { return scansScaledApart_; }
    bool WarpNBlendAll();
    bool ExposureOld();

    void UpdateImgLUTs() override;
    void UpdateImgLUTs(int /*index*/) override { UpdateImgLUTs(); }

    // Going back. The forms with an index open one overlap for editing, and answer false when there is none such.

    bool restoreStarted() override;
    bool restoreGAligned() override;
    bool restoreGAligned(int overlap) override;
    bool restoreLAligned() override { return restoreBlended(/*keepStep=*/false); }
    bool restoreLAligned(int overlap) override;
    bool restoreBlended(bool keepStep) override;
    bool restoreBlended(int overlap) override;
    bool restoreExposureCorrected() override;
    bool restoreCropped() override;
    /// Also removes the closing copy of a full circle.
    void reset() override;

    void beginImageCrop(int image) override;
    void endImageCrop() override;
    void endManualFinetune() override;
    void endManualBlend() override;
    OverlapSnapshot snapshotOverlaps(tPanoEditMode mode) override;

    // Crop

    bool hasCrop() const;
    /// The lengths of the crop rectangle's top and left edge.
    _tpointd cropSize() const;
    /// The lengths of the top and left edge of `crop`.
    static _tpointd sizeOf(const _tRotatedRect& crop);
    /// The crop rectangle as a project file keeps it, its corners to a 256th of a pixel. The output size and the
    /// render follow it, so that a project renders the same before it is saved and once reopened.
    _tRotatedRect keptCrop() const;
    void calcCrop(bool is360) override;
    /// From the middle of the first image to the middle of its closing copy.
    void calcCrop360();
    /// Turns the crop rectangle about its centre so that a CropHandle points at (x, y), by 67.5 degrees at most.
    void RotateCropPts(int handle, int x, int y);
    /// See cropToRotatedRect().
    static bool SingleCrop(tbaseImageData* image, tbaseImageData* second, const _tRotatedRect& rect, bool showProgress);

    // Field of view

    /// In pixels of the work images; 0 without any.
    double focalLengthInPixels() const;
    /// Of the whole row, or in the mode `finish` of the crop rectangle. False before the row is aligned.
    bool CalcFOV(tPanoEditMode mode) override;
    void CalcFovSrcPano(tPanoEditMode mode);

    // Imported panoramas

    bool importedPano() const override { return importedPanoFlag; }
    /// Switch it on before the image is loaded. `horizon` is the share of the height above the horizon.
    void setImportedPano(bool on, double hFov, double horizon);
    /// Takes projection and extent from the XMP packet of a panorama that this program saved. When there is none
    /// that fits the image, the answer is false and `xmp` receives what was found.
    bool readAndApplyXMPProperties(const std::wstring& path, std::string& xmp);
    /// Levels out the orientation that the horizon tool gave the image, and adds it to `importedOrientation`.
    /// False when there was nothing to do.
    bool straightenImportedPano();
    /// Applies `importedOrientation` to a work image that holds the panorama as its file does.
    void replayImportedOrientation(tPanoEditMode mode);

    // Rendering

    /// 0 x 0 without a crop. The corners of `mapping` are top left, top right, bottom left and bottom right, in pixels
    /// of the row at full resolution.
    void projectedRenderSize(int& width, int& height, _tmapping* mapping = nullptr) override;
    void getRenderStats(RenderStats& stats) override;
    bool render() override;
    /// A new image is raw and has to go through convertSignedResult(). Without a crop the answer is `cancelled`.
    RenderResult renderAsStreamImage(std::shared_ptr<StreamImage>& out, bool fillGaps, bool reuse) override;
    RenderResult renderTransient(const std::function<void(StreamImage& panorama)>& use) override;
    std::wstring unreadableSource() const override { return unreadableSource_; }
    bool renderToDisk(IOEntryProc entry, _FormatRecord& record, IOAnswer& result, const ViewerExport& viewerExport,
                      bool silent, bool reuse) override;
    /// A raw image in the output pixel type, with a full circle rolled to its seam. Test the error status.
    std::unique_ptr<StreamImage> convertSignedResult(const StreamImage* raw) const;
    /// Makes a converted image the project's result, and the project a rendered one.
    void adoptResult(std::shared_ptr<StreamImage> image);

    _SimpleImage InitRenderToFiles(tPixelType type, bool invertAlpha) override;
    bool RenderToFile(int layer) override;
    void ExitRenderToFiles() override;

    /// Overlap i joins images i and i + 1. None is null; the list is empty until the overlaps are created.
    std::vector<std::unique_ptr<Overlap>> overlaps;

    _tRotatedRect cropRect;         ///< all zero until computed
    int32_t seamOffset = 0;         ///< where a full circle is cut open, measured from the left edge of the crop
    _tRotatedRect renderedCropRect; ///< these two as they were for `renderedImage`
    int32_t renderedSeamOffset = 0;

    bool importedPanoFlag = false;
    double importedHFov = 180; ///< degrees
    double importedHorizon = 0.5;
    tmatrix4x4<double> importedOrientation; ///< all straightening so far

private:
    SingleRowInfo& infoOf(int image) const { return images.workImg(image)->info; }
    int pairCount() const { return images.size() - 1; }
    bool hasOverlap(int index) const { return index >= 0 && index < std::ssize(overlaps); }
    tTransformType rowProjection() const;

    std::unique_ptr<PanoImage> scaleToWorkSize(PanoImage& full) const;
    /// Notes where the pixels of `full`, which has none, come back from and reads the work image from the source in
    /// bands, converted to the working profile with `convertProfile`; null when that cannot be done.
    std::unique_ptr<PanoImage> readWorkImageInBands(PanoImage& full, bool convertProfile);
    void convertWorkImages();
    bool runStages(bool fromProject, const std::vector<StoredOverlap>* stored);
    bool alignGlobally(bool fromProject);
    /// Of a document: the scans out of the row's order, turned against the others or at other scales. `links` are the
    /// places between neighbours and the turns of the scans that the alignment found, if it kept them.
    void findScansOffTheRow(singlerow::RowLinks links);
    /// Copies the work images to the temporary folder, and says so when it is full.
    bool backUpOrComplain(const wchar_t* kind, bool backup);
    bool DetailsNBlend(const std::vector<StoredOverlap>* stored);

    void discardResult(bool keepBasicPostProcessing);
    void dropExposureTables();
    bool rowInMemory() const;
    bool reloadAlignedRow();
    bool reloadBlendedRow(tPanoEditMode mode);
    bool reloadOverlapHalves(int overlap, bool keepCrop);
    void revertOverlap(int index, const StoredOverlap& saved);

    bool levelImportedImage();

    RenderResult RenderSingleRow(std::unique_ptr<StreamImage>& out, bool fillGaps);
    /// Draws one image as `lastMapping_` shows it. False, with `unreadableSource_` set, when it cannot be read.
    bool mapImage(int index, StreamImage& level, tInterpolationMode mode, bool scaleTo15Bits);
    RenderResult renderConverted(std::shared_ptr<StreamImage>& out, bool reuse);
    int effectiveSeamOffset() const;
    void fallBackToCrop();

    bool mode16Bit_ = false;
    std::vector<int> imagesOutOfRow_;
    std::vector<int> scansTurnedApart_;
    std::vector<int> scansTurnedOrInstead_;
    bool scansFedAQuarterTurned_ = false;
    std::vector<int> scansScaledApart_;
    InputImages savedImages_; ///< the whole row while one image is being cropped
    _tmapping lastMapping_;
    std::wstring unreadableSource_;
    std::unique_ptr<ExportCanvas> exportCanvas_;
};

} // namespace vlx::singlerow
