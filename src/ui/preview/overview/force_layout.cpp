/*
 * Arranges thumbnails in a plane so that linked images lie close together without covering each
 * other. layOutCloud starts from the viewing angles, scaled into a frame 1024 wide, and lets
 * fruchterman_reingold move the nodes by attraction and repulsion. It then scales the result back
 * and has cloud_arrange push apart what is still too close. Positions, images and neighbour
 * records share one index throughout. intersection is independent of this and finds where a line
 * meets the border of a rectangle.
 */
#include "ui/preview/overview/force_layout.h"

#include "photo/input_image.h"

#include <random>

namespace vlx {
namespace {

constexpr double tiny = 1e-4;
/// The room that a node claims, against that of its thumbnail.
constexpr double coreRadiusFactor = 1.2;

double length(_tpointd p)
{
    return std::sqrt(p.x * p.x + p.y * p.y);
}

double determinante(_tpointd a, _tpointd b)
{
    return tDeterminant2D(a.x, a.y, b.x, b.y);
}

/// The forces between two nodes, by their distance.
struct Forces {
    double k;            ///< the distance at which a link is at rest
    double coreDiameter; ///< nearer than this, thumbnails cover each other
    double reach;

    // At distance k this and the repulsion both equal k. Inside the core the attraction is off, so
    // links don't pull thumbnails over each other.
    double attraction(double distance) const { return distance < coreDiameter ? 0 : distance * distance / k; }

    double repulsion(double distance) const
    {
        constexpr double smallestDivisor = 0.1;
        if (distance > reach)
            return 0;
        // Inside the core the logarithm makes the push much stronger. With k = 100 and a core of
        // 45, distance 50 gives 10000 / 50 = 200, but distance 40 gives 10000 / ln 20, about 3340.
        // The smallest divisor caps it at 10 k² and covers distances up to 2, where the logarithm
        // is zero or negative.
        return k * k / (distance < coreDiameter ? std::max(std::log(distance / 2), smallestDivisor) : distance);
    }
};

} // namespace

std::vector<_neighbourImgs> findNeighbourImgs(const std::vector<InputImage*>& images)
{
    std::vector<tvec3<double>> directions;
    directions.reserve(images.size());
    for (const InputImage* image : images)
        directions.push_back(image->projection.direction(image->workImage->dimension(), 0, 0).xyz());

    // -1 marks a slot without a neighbour, which the layout skips. With fewer than five images
    // some slots stay that way.
    std::vector<_neighbourImgs> records(images.size(), {-1, -1, -1, -1});
    for (size_t j = 0; j < images.size(); ++j) {
        std::array angles{twoPi, twoPi, twoPi, twoPi};
        for (size_t k = 0; k < images.size(); ++k) {
            const double angle = angleBetween(directions[j], directions[k]);
            const auto slot = std::ranges::find_if(angles, [angle](double held) { return held > angle; });
            if (k != j && slot != angles.end()) {
                *slot = angle;
                records[j][slot - angles.begin()] = int(k);
            }
        }
    }
    return records;
}

// Width and height set only the scale of the forces; nothing holds the nodes inside the frame.
// There must be at least one position, or k has no finite value, and one neighbour record for each
// position.
void fruchterman_reingold(double width, double height, std::vector<_tpointd>& positions,
                          const std::vector<_neighbourImgs>& neighbours, const std::vector<_thumbs_edge>& edges,
                          double baseRadius)
{
    constexpr int iterations = 200;
    constexpr double cooling = 0.985, linkPull = 0.4, neighbourPull = 0.1;
    const int count = int(positions.size());
    const Forces forces{std::sqrt(width * height / double(positions.size() + edges.size())),
                        2 * coreRadiusFactor * baseRadius, std::sqrt(width * height)};

    // Seeded with the number of nodes, so the same input gives the same layout each time.
    std::minstd_rand random(count);
    // Replaces a vanishing offset by 1 to 4, so that nodes at the same place get a direction to
    // part in and the division by the distance below can't meet zero.
    const auto apart = [&](double offset) { return std::abs(offset) < tiny ? double(random() % 4 + 1) : offset; };
    std::vector<_tpointd> moves;
    const auto pull = [&](int a, int b, double strength) {
        const _tpointd offset = positions[b] - positions[a];
        const double distance = std::max(length(offset), tiny);
        // Dividing by the distance makes the offset a unit vector. Both ends move by the same
        // amount towards each other, so a pair that names each other as neighbours is pulled
        // twice.
        const _tpointd force = offset * (strength * forces.attraction(distance) / distance);
        moves[a] = moves[a] + force;
        moves[b] = moves[b] - force;
    };

    // The longest step allowed in a round. It starts at k and shrinks to about 5 % of it over the
    // 200 rounds, so that the nodes settle.
    double temperature = forces.k;
    for (int iteration = 0; iteration < iterations; ++iteration, temperature *= cooling) {
        moves.assign(positions.size(), {});
        for (int a = 0; a < count; ++a) {
            for (int b = 0; b < a; ++b) {
                const _tpointd offset{apart(positions[a].x - positions[b].x), apart(positions[a].y - positions[b].y)};
                const double distance = length(offset);
                const _tpointd force = offset * (forces.repulsion(distance) / distance);
                moves[a] = moves[a] + force;
                moves[b] = moves[b] - force;
            }
        }
        for (const _thumbs_edge& edge : edges)
            if (edge.isValid())
                pull(edge.a, edge.b, linkPull);
        for (int a = 0; a < count; ++a)
            for (const int b : neighbours[a])
                if (b >= 0)
                    pull(a, b, neighbourPull);
        // Nodes move only after all forces are summed, so every force of a round sees the same
        // positions. Steps are shortened, never lengthened: a move of (300, 400) at temperature
        // 100 is scaled by 0.2 to (60, 80).
        for (int a = 0; a < count; ++a)
            positions[a] = positions[a] + moves[a] * std::min(temperature / std::max(length(moves[a]), tiny), 1.0);
    }
}

void cloud_arrange(std::vector<_tpointd>& positions, double spacing)
{
    // Pushing a little further than needed lets a crowd come to rest within a few rounds.
    constexpr int maxRounds = 500;
    constexpr double overshoot = 1.04;
    bool crowded = true;
    for (int round = 0; crowded && round < maxRounds; ++round) {
        crowded = false;
        for (size_t a = 0; a < positions.size(); ++a) {
            for (size_t b = 0; b < a; ++b) {
                const _tpointd offset = positions[a] - positions[b];
                // The larger of the two offsets counts, as for square thumbnails: being clear
                // along one axis is enough.
                const double gap = std::max(std::abs(offset.x), std::abs(offset.y));
                if (gap >= spacing)
                    continue;
                const _tpointd direction = gap > tiny ? offset * (1 / gap) : _tpointd{1, 0};
                // Each node takes half of the missing distance. With spacing 100 and an offset of
                // (60, 30), the push is (22, 11) and the offset becomes (104, 52). This can crowd
                // a third node, hence the repeated rounds; after the last one, some pairs may
                // still be too close.
                const _tpointd push = direction * ((overshoot * spacing - gap) / 2);
                positions[a] = positions[a] + push;
                positions[b] = positions[b] - push;
                crowded = true;
            }
        }
    }
}

std::vector<_tpointd> layOutCloud(const std::vector<InputImage*>& images, const std::vector<_thumbs_edge>& edges)
{
    constexpr double areaPerImage = 60000, frameWidth = 1024;
    if (images.empty())
        return {};

    // The frame has the shape of the angles that the images cover.
    _trectd covered{360, 90, 0, -90};
    for (const InputImage* image : images) {
        const _ImageOrientation& looks = image->projection.orientation;
        trectOR(covered, {looks.yaw, looks.pitch, looks.yaw, looks.pitch});
    }
    // At least one degree is added, because a single image or a single row covers no height and
    // would give an aspect of zero.
    const double margin = std::max(images.front()->projection.orientation.fov, 1.0);
    const double aspect = std::min(covered.height() + margin, 180.0) / std::min(covered.width() + margin, 360.0);
    // The cloud should take 60000 units of area per image; this factor leads from there to the
    // frame. Four images with aspect 0.25 need a width of sqrt(4 * 60000 / 0.25), about 980, so
    // the factor is about 1.045.
    const double toFrame = frameWidth / std::sqrt(double(images.size()) * areaPerImage / aspect);

    std::vector<_tpointd> positions;
    for (const InputImage* image : images) {
        const _ImageOrientation& looks = image->projection.orientation;
        // Higher pitch gives smaller y, so images that look up start at the top. With aspect 0.25,
        // yaw 180 and pitch 0 start at (512, 64).
        positions.push_back(_tpointd{looks.yaw, (90 - looks.pitch) * aspect} * (frameWidth / 360));
    }
    fruchterman_reingold(frameWidth, frameWidth * aspect, positions, findNeighbourImgs(images), edges,
                         cloudNodeRadius * toFrame);
    for (_tpointd& position : positions)
        position = position * (1 / toFrame);
    // Where many links pull at an image they overcome the push of its core.
    cloud_arrange(positions, 2 * coreRadiusFactor * cloudNodeRadius);
    return positions;
}

_tpointd intersection(_tpointd from, _tpointd to, const trect& rect)
{
    const double left = rect.left, top = rect.top, right = rect.right, bottom = rect.bottom;
    const _tpointd border[] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (size_t i = 0; i + 1 < std::size(border); ++i) {
        const _tpointd side = border[i + 1] - border[i], line = to - from, offset = from - border[i];
        // Solves border[i] + side * s = from + line * t. For a square from 0 to 10 and a line from
        // (5, 5) to (25, 5), the right side gives s = 0.5 and t = 0.25, hence (10, 5).
        const double crossing = determinante(side, line);
        // Zero means that the line runs parallel to this side or has no length.
        if (crossing == 0)
            continue;
        const double alongSide = determinante(offset, line) / crossing,
                     alongLine = determinante(offset, side) / crossing;
        // Both fractions must lie within 0 and 1, so the meeting point is on the side and between
        // the two ends. The first side that fits wins, in the order left, top, right, bottom, and
        // not the one nearest to `from`.
        if (alongSide >= 0 && alongSide <= 1 && alongLine >= 0 && alongLine <= 1)
            return border[i] + side * alongSide;
    }
    // Without a meeting point, for instance when both ends lie inside, the top left corner is the
    // answer.
    return {left, top};
}

} // namespace vlx
