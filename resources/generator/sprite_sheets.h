#pragma once

class PictureBundle;

/// Adds the animated hotspot symbols in two sizes: a column of frames and a still preview of each.
void addSpriteSheets(PictureBundle& bundle);
