// Keeps a rectilinear view inside a panorama that does not cover the whole sphere.

#include "render/reprojection/panorama_transform.h"

#include <algorithm>

namespace vlx {

/// One correction of one view. Angles are radians and the pitch grows downwards.
class PanoramaTransform::ViewConstraints {
public:
    ViewConstraints(const PanoramaTransform& engine, double& yaw, double& pitch, double& fov)
        : engine_(engine), section_(engine.section_), width_(engine.dstWidth()), height_(engine.dstHeight()),
          radius_(engine.pixelsPerRadian_), yaw_(yaw), pitch_(pitch), fov_(fov)
    {
    }

    void apply()
    {
        pitch_ = std::clamp(pitch_, -halfPi, halfPi);
        fov_ = std::max(toRadians(engine_.camera_.minFov),
                        std::min({fov_, section_.hSpan(), toRadians(engine_.camera_.maxFov)}));
        scale_ = engine_.pixelScale(fov_);

        constexpr double almostPole = toRadians(89.55);
        const bool closedSphere = engine_.full360() && engine_.srcProjectionType_ == tTransformType::spherical;
        if (closedSphere && coversAllPitches())
            return;
        if (closedSphere && section_.vStart < -almostPole && section_.vEnd < 0)
            keepInsideCap(Edge::top);
        else if (closedSphere && section_.vEnd > almostPole && section_.vStart > 0)
            keepInsideCap(Edge::bottom);
        else
            keepBetweenTopAndBottom();

        if (!engine_.full360())
            keepBetweenSides();
    }

private:
    enum class Edge { top = -1, bottom = 1 };

    static double signOf(Edge edge) { return static_cast<int>(edge); }

    bool coversAllPitches() const
    {
        constexpr int sizeTolerance = 4;
        return section_.vSpan() >= toRadians(179.82) &&
               std::abs(engine_.srcSize_.width / 2 - engine_.srcSize_.height) < sizeTolerance;
    }

    /// For a panorama that is a disc around the pole at `pole`.
    void keepInsideCap(Edge pole)
    {
        const double sign = signOf(pole), capRadius = section_.vSpan();
        if (VirtualCamera::hfov2diagfov(fov_, width_, height_) > 2 * capRadius) {
            fov_ = VirtualCamera::diagfov2hfov(2 * capRadius, width_, height_);
            pitch_ = sign * halfPi;
            return;
        }
        pitch_ = sign * std::max(sign * pitch_, halfPi - capRadius);

        const auto cornerIsOutside = [&] {
            VirtualCamera camera = engine_.camera_;
            camera.fov = toDegrees(fov_);
            camera.pitch = -toDegrees(pitch_);
            camera.setDstSize(width_, height_);
            double yaw = 0, pitch = 0;
            camera.getDirectionAt({0, pole == Edge::top ? height_ - 1.0 : 0.0}, yaw, pitch);
            return pole == Edge::top ? pitch > section_.vEnd : pitch < section_.vStart;
        };
        if (!cornerIsOutside())
            return;
        constexpr int bisections = 12;
        double step = 0.66 * (sign * halfPi - pitch_);
        for (int i = 0; i < bisections; ++i, step /= 2)
            pitch_ += cornerIsOutside() ? step : -step;
    }

    /// Where an edge of the panorama lies beyond the horizon, the view's corners reach it first; else its middle does.
    bool cornerLeads(Edge edge) const { return edge == Edge::top ? section_.vStart > 0 : section_.vEnd < 0; }

    /// The outermost source row that this edge of the view shows.
    double rowAt(Edge edge) const
    {
        _t2DR p{cornerLeads(edge) ? 0 : double(width_ / 2), edge == Edge::top ? 0 : height_ - 1.0};
        engine_.transform(p, yaw_, pitch_, fov_, width_, height_);
        return std::trunc(p.y + 0.5);
    }

    void keepBetweenTopAndBottom()
    {
        const int sourceHeight = engine_.srcSize_.height;
        const auto tooTall = [&] { return rowAt(Edge::bottom) - rowAt(Edge::top) > sourceHeight; };
        if (tooTall())
            pitch_ = (section_.vStart + section_.vEnd) / 2;
        if (tooTall())
            return;
        if (rowAt(Edge::top) < 1)
            fitEdge(Edge::top);
        else if (rowAt(Edge::bottom) >= sourceHeight - 1)
            fitEdge(Edge::bottom);
    }

    /// Finds the pitch at which an edge of the view touches that of the panorama.
    void fitEdge(Edge edge)
    {
        const double edgeSlope = engine_.heightOfRow(edge == Edge::top ? 0 : engine_.srcSize_.height) / radius_;
        const double rowAngle = std::atan(signOf(edge) * height_ / 2 * scale_ / radius_);
        const double cornerOffset = cornerLeads(edge) ? width_ / 2.0 * scale_ / radius_ : 0;
        constexpr int refinements = 5;
        for (int i = 0; i < refinements; ++i) {
            const double sideways = cornerOffset * std::cos(rowAngle) / std::cos(pitch_ + rowAngle);
            pitch_ = std::clamp(std::atan(std::hypot(sideways, 1) * edgeSlope) - rowAngle, -halfPi, halfPi);
        }
    }

    void keepBetweenSides()
    {
        const auto viewRowOf = [&](int sourceRow) {
            return engine_.viewOffsetOfRow(sourceRow, pitch_) / scale_ + height_ / 2.0;
        };
        // An edge of the panorama that lies behind the camera comes out on the wrong side of the view.
        const double topRow = viewRowOf(0), bottomRow = viewRowOf(engine_.srcSize_.height - 1);
        const bool inOrder = topRow <= bottomRow;
        const double lastRow = height_ - 1;

        double lowest = -twoPi, highest = twoPi;
        for (const double row :
             {inOrder ? std::max(topRow, 0.0) : 0, inOrder ? std::min(bottomRow, lastRow) : lastRow}) {
            const double rowAngle = std::atan((row - height_ / 2.0) * scale_ / radius_);
            const auto yawOfColumns = [&](int columns) {
                return std::atan(columns * scale_ * std::cos(rowAngle) / (std::cos(rowAngle + pitch_) * radius_));
            };
            const double low = yawOfColumns(width_ / 2 + 1);
            const double high = (engine_.srcSize_.width - 1) / radius_ - yawOfColumns(width_ - width_ / 2 - 1);
            if (low > high)
                fov_ = std::max(fov_ - (low - high), toRadians(engine_.camera_.minFov));
            lowest = std::max(lowest, low);
            highest = std::min(highest, high);
        }
        yaw_ = std::min(std::max(yaw_, lowest), highest);
    }

    const PanoramaTransform& engine_;
    const tFOVSection& section_;
    const int width_;
    const int height_;
    const double radius_; ///< Of the panorama's sphere or cylinder, in its pixels.
    double scale_ = 1;    ///< Source pixels per view pixel.
    double& yaw_;
    double& pitch_;
    double& fov_;
};

void PanoramaTransform::testConstraints(double& yaw, double& pitch, double& fov, const PanoramaTransform* engine)
{
    if (engine->checkConstraints_ && engine->dstProjectionType_ == tTransformType::rectilinear)
        ViewConstraints(*engine, yaw, pitch, fov).apply();
}

} // namespace vlx
