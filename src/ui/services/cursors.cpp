/*
 * Maps the engine's cursor shapes to Qt cursors through two tables, one of picture names and one
 * of system shapes. A shape in neither table gets the arrow.
 */
#include "ui/services/cursors.h"

#include "core/interface/pano_interface.h"

#include <QPixmap>

#include <map>

QCursor cursorFor(vlx::CursorShape shape)
{
    using enum vlx::CursorShape;
    constexpr int hotSpot = 16;
    // Holds names rather than pixmaps. The table is built once, on the first call, but the picture
    // is loaded anew for each cursor. QPixmap needs the application object, so a shape from this
    // table can be asked for only after that exists.
    static const std::map<vlx::CursorShape, QString> pictures = {
        {rotate, "cursor_CRROTATE"},   {left, "cursor_CRLEFT"},         {right, "cursor_CRRIGHT"},
        {up, "cursors_CRUP"},          {down, "cursor_CRDOWN"},         {leftUp, "cursor_CRLEFTUP"},
        {rightUp, "cursor_CRRIGHTUP"}, {leftDown, "cursor_CRLEFTDOWN"}, {rightDown, "cursors_CRRIGHTDOWN"},
    };
    static const std::map<vlx::CursorShape, Qt::CursorShape> systemShapes = {
        {pointingHand, Qt::PointingHandCursor},
        {moveAll, Qt::SizeAllCursor},
        {resizeHorizontal, Qt::SizeHorCursor},
        {resizeVertical, Qt::SizeVerCursor},
        {resizeFallingDiagonal, Qt::SizeFDiagCursor},
        {resizeRisingDiagonal, Qt::SizeBDiagCursor},
        {cross, Qt::CrossCursor},
        {whatsThis, Qt::WhatsThisCursor},
        {openHand, Qt::OpenHandCursor},
        {forbidden, Qt::ForbiddenCursor},
        {closedHand, Qt::ClosedHandCursor},
    };

    if (pictures.contains(shape))
        return QCursor(QPixmap(":/cursors/BMPS/" + pictures.at(shape) + ".png"), hotSpot, hotSpot);
    return systemShapes.contains(shape) ? systemShapes.at(shape) : Qt::ArrowCursor;
}
