#pragma once

// The edit modes that work on one overlap of a single row. Points are pixels of the row.

#include "ui/mouse/base_mouse_handler.h"

namespace vlx {

namespace singlerow {
class Overlap;
class PanoramaSingleRow;
} // namespace singlerow

/// A press beside the current overlap makes the one under it current. All events are ignored with other engines.
class OverlapMouseHandler : public BaseMouseHandler {
public:
    explicit OverlapMouseHandler(ProjectView* window);

protected:
    /// What the two images of an overlap share, right and bottom included.
    trect overlapArea(int index) const;
    /// The part of it by which it is picked.
    virtual trect targetArea(int index) const { return overlapArea(index); }

    bool hasCurrentPair() const;
    /// Null also while the engine has not made its overlaps.
    singlerow::Overlap* currentOverlap() const;
    bool isInCurrentOverlap(tpoint point) const;
    void pickOtherOverlap(tpoint point) const;
    /// The hand over another overlap, else the arrow.
    CursorShape cursorBesideTarget(tpoint point) const;

    singlerow::PanoramaSingleRow* const row;

private:
    int otherOverlapAt(tpoint point) const;
};

/// Shifts the right image of the overlap against the left one.
class AlignMouseHandler : public OverlapMouseHandler {
public:
    using OverlapMouseHandler::OverlapMouseHandler;

private:
    void pressed(const Mouse& mouse) override;
    void moved(const Mouse& mouse) override;
    void released(const Mouse& mouse) override;

    void shiftRightImage(tpoint step);

    bool dragging_ = false;
};

/// Selects fine-tuning tiles and shifts the selected ones.
class DetailsMouseHandler : public OverlapMouseHandler {
public:
    using OverlapMouseHandler::OverlapMouseHandler;

private:
    void pressed(const Mouse& mouse) override;
    void moved(const Mouse& mouse) override;
    void released(const Mouse& mouse) override;

    bool isInTile(int tile, tpoint point) const;
    void shiftActiveTiles(tpoint step);

    bool dragging_ = false;
    bool moved_ = false;    ///< since the press
    int selectedTile_ = -1; ///< the tile under the press
};

/// Moves the edges of the blend band; the overlap is blended again when the edge is let go.
class BlendMouseHandler : public OverlapMouseHandler {
public:
    using OverlapMouseHandler::OverlapMouseHandler;

private:
    enum class Edge { none, left, right };

    void pressed(const Mouse& mouse) override;
    void moved(const Mouse& mouse) override;
    void released(const Mouse& mouse) override;
    trect targetArea(int index) const override;

    Edge edgeNear(tpoint point) const;
    void moveEdge(int x);

    Edge dragged_ = Edge::none;
    bool changed_ = false; ///< since the press
};

} // namespace vlx
