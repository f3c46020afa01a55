#include "model/engine/line_converter.h"

#include "core/stream/stream_image.h"
#include "core/threads/row_gate.h"
#include "formats/host/image_formats.h"

#include <span>

namespace vlx {

LineConverter::LineConverter(VxRenderer::StreamImage& source, tPixelType type, Alpha alpha, InternalCMS& cms,
                             hdr::PostProcessTonemap& tonemapper, RowGate* gate)
    : source_(source), type_(type), alpha_(alpha), cms_(cms), tonemapper_(tonemapper), gate_(gate),
      line_(size_t(source.width()) * getBpp(type))
{
}

_SimpleImage LineConverter::describe()
{
    return {.width = source_.width(),
            .height = source_.height(),
            .pixelType = type_,
            .image = this,
            .getLine = [](void* self, int row, bool) { return static_cast<LineConverter*>(self)->convert(row); },
            .unlockLine = [](void*, int) {}};
}

uint8_t* LineConverter::convert(int row)
{
    if (!gate_)
        return convertNow(row);
    uint8_t* line = nullptr;
    gate_->read(row, [&] { line = convertNow(row); });
    return line;
}

uint8_t* LineConverter::convertNow(int row)
{
    const LockedRow<const uint8_t> source(source_, row);
    if (source_.getErrorStatus())
        return nullptr; // the saver then gives up, and an existing file stays as it was
    ImageFormats::convertLine(const_cast<uint8_t*>(source.data()), source_.pixelType(), line_.data(), type_, 0,
                              source_.width(), alpha_ == Alpha::opaque, &cms_, &tonemapper_);
    if (alpha_ == Alpha::kept)
        return line_.data();

    dispatchRgba(type_, [&]<class P>(P) {
        for (P& pixel : std::span(reinterpret_cast<P*>(line_.data()), source_.width())) {
            auto& alpha = pixel[channel::alpha];
            if (alpha_ == Alpha::opaque)
                pixel.setOpaque();
            else if constexpr (P::isFloating)
                alpha = 1 - float(alpha);
            else
                alpha = ~alpha;
        }
    });
    return line_.data();
}

} // namespace vlx
