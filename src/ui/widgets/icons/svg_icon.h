#pragma once

#include <QIconEngine>

/// Icons drawn from SVG at the size asked for. With `recolour`, the words "black" and "currentColor" in the document
/// become the primary colour and "white" the secondary one. Each colour is given for a dark and a light appearance.
class SvgIcon {
public:
    /// A primary colour then follows the palette, a secondary one is left alone, and a light one is as the dark.
    static constexpr int notGiven = -1;

    static QIcon icon(const QString& path, bool recolour = true, int primaryOnDark = notGiven,
                      int primaryOnLight = notGiven, int secondaryOnDark = notGiven, int secondaryOnLight = notGiven);

    /// Unlike icon(), stretches the drawing to fill the size.
    static QIcon iconFromBase64(const QString& data, bool recolour = true, int primaryOnDark = notGiven,
                                int primaryOnLight = notGiven, int secondaryOnDark = notGiven,
                                int secondaryOnLight = notGiven);
};

/// More saturated and of more contrast.
QColor getActiveColor(const QColor& colour);

/// Nearly grey and of medium value.
QColor getDisabledColor(const QColor& colour);
