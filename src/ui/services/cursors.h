#pragma once

#include <QCursor>

namespace vlx {
enum class CursorShape;
}

/// The mouse pointer that the engine's `shape` names: one of the program's own pictures or a system pointer.
QCursor cursorFor(vlx::CursorShape shape);
