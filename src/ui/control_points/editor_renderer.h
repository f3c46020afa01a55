#pragma once

#include "ui/control_points/keypoint_editor_mgr.h"
#include "ui/source_view/source_image_view.h"

namespace vlx {

/// One image panel of the control-point editor: the image with the points of the current link, the marker of a
/// point being placed, the area tool's rectangle and a magnifier. It only reads the model, and reports what the
/// user wants changed.
class EditorRenderer : public SourceImageView {
    Q_OBJECT

public:
    enum class Tool { point, area };

    /// Borrows all arguments.
    EditorRenderer(PanoramaBase& panorama, ScrollCanvasWidget& canvas, const KeypointEditorMgr& model, bool isLeft);

    /// -1 for none.
    void setEdge(int edge);
    /// Which of a control point's two positions lies in this view's image.
    int side() const;
    void setMode(Tool tool);

    /// In image pixels.
    std::optional<_tpointd> getMarker() const { return marker_; }
    void removeMarker();
    /// In image pixels, with left <= right and top <= bottom.
    std::optional<trect> getArea() const;
    void clearArea();

    /// Scrolls the marker, or else the focused point, to the middle.
    void centerFocused();
    /// The key of the point whose cross or label lies at a window position, or -1.
    int hitKeypoint(QPoint position) const;

signals:
    /// -1 when the user went for something else than a point.
    void keypointPicked(int key);
    void keypointMoved(int key, vlx::_tpointd position);
    void markerPlaced();
    void areaDragged();
    void areaFinished();
    void pressed();

private:
    struct Drag {
        int key;
        _tpointd pointer; ///< in the window, at the last step
        bool moving = false;
    };
    struct Area {
        QPoint start; ///< in the image
        QPoint end;
    };

    /// From the bottom to the top of the picture.
    std::vector<_kp_key_info> keypointsInDrawingOrder() const;
    QPoint getKeypointWinPos(const _kp_key_info& point) const { return rounded(getWinPos(point.position[side()])); }
    /// Right and bottom are exclusive.
    trect getLabelRect(QPoint point) const;
    std::optional<_tpointd> focusedPosition() const;

    // Drawing
    void paint(QImage& bitmap) override;
    void drawKeypoint(QImage& bitmap, const _kp_key_info& point);
    void drawMarker(QPoint centre);
    void drawSelectionRect(const trect& area);
    void drawMagnifier(QImage& bitmap, _tpointd target);
    void drawCross(QPoint centre);
    void drawRun(QPoint origin, QPoint direction, int first, int last, uint32_t color);
    void drawArm(QPoint origin, QPoint direction, int first);
    void drawHighlight(QPoint origin, QPoint direction, QPoint sideways);
    void drawFrameAround(const trect& inner, uint32_t color, int width = 1);

    // Input
    void ButtonDown(const QMouseEvent& event) override;
    void MouseMove(const QMouseEvent& event) override;
    void ButtonUp(const QMouseEvent& event) override;
    void keyPressed(int key) override;
    void placeMarker(QPoint position);
    void startDrag(int key);
    void continueDrag(const QMouseEvent& event);
    void keepPointerOffEdges(QPoint position);
    void growArea(QPoint position);
    void finishArea();
    void movePointer(QPoint position) const;
    void setCursorOnKeypoint(int key) const;
    _tpointd limitedToImage(_tpointd position) const;

    const KeypointEditorMgr& model_;
    const bool isLeft_;
    QFont labelFont_;
    int edge_ = -1;
    Tool tool_ = Tool::point;
    std::optional<_tpointd> marker_;
    std::optional<Area> area_;
    std::optional<Drag> drag_;
};

} // namespace vlx
