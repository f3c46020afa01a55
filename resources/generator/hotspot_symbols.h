#pragma once

class PictureBundle;

/// Adds the still hotspot symbols in two sizes, and the menu pictures of the lens flares.
void addHotspotSymbols(PictureBundle& bundle);
