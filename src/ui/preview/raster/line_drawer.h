#pragma once

#include "core/math/rect.h"
#include "geometry/projection_types.h"

#include <cstdint>
#include <optional>
#include <span>

class QImage;

namespace vlx {

class tbaseImageProperties;

/// Draws straight into rows of 32-bit pixels; a subclass supplies the rows.
///
/// Colours are 0xTTRRGGBB with TT the transparency (0 is opaque). Blending keeps the top byte of the target.
/// Rectangles have exclusive right and bottom edges, and whatever lies outside the target or the scissor is left out.
class LineDrawer {
public:
    enum Quadrant : int { lowerRight = 0, lowerLeft = 1, upperRight = 2, upperLeft = 3 };

    /// How drawPolygon() joins its points.
    struct PolygonStyle {
        bool closed = true;
        bool thick = false;
        std::optional<double> maxDx{}; ///< wider segments are left out
        std::optional<double> maxY{};  ///< and so are those that end below this row
    };

    /// With `subPixel` a point is spread over up to four pixels; without, it goes to the nearest one.
    explicit LineDrawer(bool subPixel) : subPixel_(subPixel) {}
    virtual ~LineDrawer() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Every call is followed by unlockLine() of the same row.
    virtual uint32_t* scanLine(int y) = 0;
    virtual void unlockLine(int /*y*/) {}

    void scissorStart(const trect& rect) { scissor_ = rect; }
    void scissorEnd() { scissor_.reset(); }
    /// The scissor, cut to the target's present size.
    trect clipRect() const;

    /// 0 outside the target.
    uint32_t getPixel(int x, int y);
    void setPixel(double x, double y, uint32_t color);
    void drawRect(const trect& rect, uint32_t color);
    void drawRectVerticalGradient(const trect& rect, uint32_t topColor, uint32_t bottomColor);

    // A line covers its first point and stops before its second. The forms ending in 2 are two pixels wide.
    void drawLine(_tpointd a, _tpointd b, uint32_t color);
    void drawLine2(_tpointd a, _tpointd b, uint32_t color);
    void drawDashedLine(_tpointd a, _tpointd b, uint32_t color);
    void drawDashedLine2(_tpointd a, _tpointd b, uint32_t color);
    void drawLine(_tpointd a, _tpointd b, uint32_t color, bool thick);
    void drawPolygon(std::span<const _tpointd> points, uint32_t color, const PolygonStyle& style);
    void drawPolygon(std::span<const _t2DR> points, uint32_t color, const PolygonStyle& style);
    /// The closed line through the four corners, right and bottom included.
    void drawFrame(const trect& rect, uint32_t color, bool thick);

    void drawCircle(int cx, int cy, int radius, uint32_t color);
    void drawCircleSegment(int cx, int cy, int radius, uint32_t color, int quadrant);
    void drawCircleAA(float cx, float cy, float radius, uint32_t color);
    void drawCircleSegmentAA(float cx, float cy, float radius, uint32_t color, int quadrant);
    /// A quarter ring that reaches `thickness` inwards from `radius`. The colour's own transparency is not used.
    void drawCircleOutlineSegmentAA(float cx, float cy, float radius, float thickness, uint32_t color, int quadrant);
    void drawCircle2(_tpointd center, float radius, uint32_t color);
    void drawEllipse(int cx, int cy, int rx, int ry, uint32_t color);

    /// Outlines; a radius of 0 fills the rectangle instead.
    void drawRoundRect(const trect& rect, uint32_t color, float radius);
    void drawRoundRect2(const trect& rect, uint32_t color, float radius);
    void drawFilledRoundRect(const trect& rect, uint32_t color, float radius);
    void drawFilledRoundRect4(const trect& rect, uint32_t color, float topLeft, float topRight, float bottomLeft,
                              float bottomRight);

    // Inversions ignore the scissor and undo themselves when drawn again.
    void invertPixel(double x, double y);
    void invertLine(_tpointd a, _tpointd b);
    /// Inverts every second pixel.
    void drawFocusLine(_tpointd a, _tpointd b);
    /// Right and bottom are included.
    void invertRectangle(const trect& rect);
    void invertCircle(_tpointd center, double radius);

private:
    void plot(double x, double y, uint32_t color, const trect& clip);
    void plotBlock(double x, double y, uint32_t color, const trect& clip);
    void fillRow(int y, int left, int right, uint32_t color);
    void drawRoundRectOutline(const trect& rect, uint32_t color, float radius, bool thick);
    bool misses(double cx, double cy, double rx, double ry) const;

    bool subPixel_;
    std::optional<trect> scissor_;
};

/// Draws into a borrowed 32-bit QImage, which may change its size between calls.
class LineDrawerQt : public LineDrawer {
public:
    LineDrawerQt(QImage* image, bool subPixel) : LineDrawer(subPixel), image_(image) {}

    int width() const override;
    int height() const override;
    uint32_t* scanLine(int y) override;

private:
    QImage* image_;
};

/// Draws into a borrowed 8-bit RGBA image, be it a stream image or one in memory.
class LineDrawerStreamImage : public LineDrawer {
public:
    explicit LineDrawerStreamImage(tbaseImageProperties* image, bool subPixel = true)
        : LineDrawer(subPixel), image_(image)
    {
    }

    int width() const override;
    int height() const override;
    uint32_t* scanLine(int y) override;
    void unlockLine(int y) override;

private:
    tbaseImageProperties* image_;
};

using LineDrawerBaseImage = LineDrawerStreamImage;

} // namespace vlx
