#pragma once

#include "model/hotspots/hotspot.h"

#include <QString>

/// What a hotspot is to look like.
struct HotspotSymbol {
    /// A still picture of it, where `file` is a sprite sheet.
    QString previewFile() const;

    vlx::tHotspotType type = vlx::tHotspotType::bitmap;
    QString file; ///< empty for a lens flare, and for a graphic that the user has yet to choose
    vlx::tpoint anchor = vlx::hotSpotv3::centreAnchor;
};

/// A symbol that is built into the program.
struct defaultHotspotData {
    QString actionName;
    QString title;
    HotspotSymbol symbol;
};

// In menu order, with translated titles.
std::vector<defaultHotspotData> defaultIconTable();
std::vector<defaultHotspotData> defaultAnimationTable();
