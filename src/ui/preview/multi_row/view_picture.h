#pragma once

#include "core/image/image_data.h"
#include "render/live_preview/preview_request.h"

#include <optional>

class QImage;

namespace vlx {

class PanoramaMultiRow;

/// The picture of the connected images that the 2D or the 3D view shows, kept between paints. By the window's preview
/// type it is projected here, or taken from the engine's live preview.
class ViewPicture {
public:
    /// `previewType` is the window's own variable.
    explicit ViewPicture(const tPreviewType& previewType) : previewType_(previewType) {}

    /// Whether there are connected images with pixels.
    static bool canShow(const PanoramaMultiRow& engine);

    /// Brings the picture up to date for `section` and copies it over all of `image`, in the panorama's colour space.
    /// Without blending, the connected image `topImage` covers the others. Throws std::bad_alloc where the memory runs
    /// out, and brings the picture up to date at the next call.
    void show(PanoramaMultiRow& engine, const tImageSection& section, int topImage, QImage& image);

    void setInvalid() { content_.reset(); }
    void invalidate(VxRenderer::previewUpdateLevel level);
    void setTransparent(bool transparent) { transparent_ = transparent; }
    bool isBlended() const { return previewType_ >= tPreviewType::linear; }

private:
    /// What a picture was made for.
    struct Content {
        tSize size;
        tImageSection section;
        tPreviewType previewType;
        bool transparent;
        int topImage;

        friend bool operator==(const Content&, const Content&) = default;
    };

    void fillBackground(const PanoramaMultiRow& engine);
    void renderPreviewProjection(PanoramaMultiRow& engine, const Content& wanted);
    // Both answer whether they got a frame.
    bool instantRender(PanoramaMultiRow& engine, const Content& wanted);
    bool takeNewestFrame(PanoramaMultiRow& engine);
    void bufferToScreen(const PanoramaMultiRow& engine, QImage& image) const;

    const tPreviewType& previewType_;
    bool transparent_ = false;
    tbaseImageData buffer_; ///< half float while tone mapping is still to be applied, else 8-bit
    std::optional<Content> content_;
    VxRenderer::previewUpdateLevel pendingLevel_ = VxRenderer::previewUpdateLevel::everything;
};

} // namespace vlx
