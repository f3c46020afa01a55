#pragma once

#include "core/math/rect.h"

#include <array>
#include <vector>

namespace vlx {

class InputImage;

/// A link between two positions of the connected images; -1 stands for an image that is not among them.
struct _thumbs_edge {
    int a = -1;
    int b = -1;

    bool isValid() const { return a >= 0 && b >= 0; }
    friend bool operator==(const _thumbs_edge&, const _thumbs_edge&) = default;
};

/// Some images that look in nearly the same direction as one image; unused slots hold -1.
using _neighbourImgs = std::array<int, 4>;

/// The layout units that stand for half the side of a thumbnail.
inline constexpr double cloudNodeRadius = 100;

std::vector<_neighbourImgs> findNeighbourImgs(const std::vector<InputImage*>& images);

/// Lets the nodes push each other apart while links and neighbours pull them together, for a frame of this size.
/// The same input always gives the same result.
void fruchterman_reingold(double width, double height, std::vector<_tpointd>& positions,
                          const std::vector<_neighbourImgs>& neighbours, const std::vector<_thumbs_edge>& edges,
                          double baseRadius);

/// Moves nodes apart until any two lie at least `spacing` apart across or down, so that squares of that side around
/// them do not overlap. Nodes that have room stay where they are.
void cloud_arrange(std::vector<_tpointd>& positions, double spacing);

/// A place of its own for every image, starting from where it looks.
std::vector<_tpointd> layOutCloud(const std::vector<InputImage*>& images, const std::vector<_thumbs_edge>& edges);

/// Where the segment crosses the border of `rect`; the top left corner when it does not.
_tpointd intersection(_tpointd from, _tpointd to, const trect& rect);

} // namespace vlx
