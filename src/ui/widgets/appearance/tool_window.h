#pragma once

#include <Qt>

/// A small window whose title bar has nothing but a close button.
inline constexpr Qt::WindowFlags toolWindowFlags =
    Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
