#pragma once

class PictureBundle;

/// Adds the still hotspot symbols in two sizes, and the pictures of the lens flares for menus and for the viewer.
void addHotspotSymbols(PictureBundle& bundle);
