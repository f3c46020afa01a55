#pragma once

#include "core/interface/pano_interface.h"
#include "core/math/angle_units.h"
#include "registration/bundle/image_adjustment.h"
#include "registration/photo_set.h"
#include "registration/placement/metadata_or_grid_align.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <random>

/// Shots of a known ring or row whose pairs carry the control points that their true cameras give, for the tests of
/// the alignment.
namespace vlx::VxRegistration {

using test::Camera;
using test::Direction;
using VxMatching::LinkStanding;
using VxMatching::MatchingImgPair;

inline tvec3<double> toVector(const Direction& direction)
{
    return tvec3<double>{direction[0], direction[1], direction[2]}.normalized();
}

/// Where a camera shows a direction, by Gauss-Newton steps on its rays.
inline std::optional<_tpointd> pixelShowing(const Camera& camera, const Direction& direction)
{
    _tpointd pixel{camera.width / 2.0, camera.height / 2.0};
    if (test::angleBetween(camera.ray(pixel.x, pixel.y), direction) > 0.6 * camera.hfov)
        return std::nullopt;
    for (int step = 0; step < 8; ++step) {
        const auto ray = toVector(camera.ray(pixel.x, pixel.y)), miss = toVector(direction) - ray;
        const auto u = toVector(camera.ray(pixel.x + 0.01, pixel.y)) - ray,
                   v = toVector(camera.ray(pixel.x, pixel.y + 0.01)) - ray;
        const _tpointd move{dot(v, v) * dot(u, miss) - dot(u, v) * dot(v, miss),
                            dot(u, u) * dot(v, miss) - dot(u, v) * dot(u, miss)};
        pixel = pixel + move * (0.01 / dot(cross(u, v), cross(u, v)));
    }
    return _trectd{0, 0, camera.width - 1.0, camera.height - 1.0}.contains(pixel) ? std::optional(pixel) : std::nullopt;
}

/// A flat object facing a camera that turns about a point behind its lens, in metres.
struct Board {
    double yaw = 0; ///< degrees, of the board's middle as seen from the turning point
    double distance = 1;
    double lensAhead = 0.05;
    /// How far it reaches to either side of its middle; as far as any ray where infinite, and then every point of a
    /// pair given the board lies on it.
    double halfWidth = std::numeric_limits<double>::infinity();
    /// How far it reaches above and below the level of the turning point; as far as any ray where infinite, as a post.
    double halfHeight = std::numeric_limits<double>::infinity();

    /// The direction from the lens of `to` to where the ray `ray` of `from` meets the board.
    Direction seenFrom(const Camera& to, const Camera& from, const Direction& ray) const
    {
        const tvec3<double> towards = pointMet(from, ray) - lens(to);
        return {towards.x, towards.y, towards.z};
    }

    /// Whether the ray `ray` of `from` meets the board.
    bool meets(const Camera& from, const Direction& ray) const
    {
        const tvec3<double> normal = toVector(test::directionAt(yaw, 0)), along = toVector(ray);
        const tvec3<double> aside = toVector(test::directionAt(yaw + 90, 0));
        const tvec3<double> met = pointMet(from, ray);
        return dot(along, normal) > 0 && std::abs(dot(met, aside)) <= halfWidth && std::abs(met.y) <= halfHeight;
    }

private:
    tvec3<double> lens(const Camera& camera) const
    {
        return toVector(test::directionAt(camera.yaw, camera.pitch)) * lensAhead;
    }

    tvec3<double> pointMet(const Camera& from, const Direction& ray) const
    {
        const tvec3<double> normal = toVector(test::directionAt(yaw, 0)), start = lens(from), along = toVector(ray);
        return start + along * ((distance - dot(start, normal)) / dot(along, normal));
    }
};

/// Unaligned images with noisy control points wherever the true cameras overlap.
struct Shoot {
    explicit Shoot(std::vector<Camera> trueCameras, double focalError = 1.3, size_t pointsPerPair = 30)
        : cameras(std::move(trueCameras))
    {
        for (const Camera& camera : cameras)
            images.add(camera).projection.orientation = {};
        const double focal = cameras.front().focalDistance() * focalError;
        lenses = {{cameras.front().fisheye ? tLens::fullFrameFisheye : tLens::regular, focal}};
        for (int a = 0; a < images.size(); ++a)
            for (int b = a + 1; b < images.size(); ++b)
                link(a, b, cameras[a], cameras[b], pointsPerPair);
    }

    /// Joins two images as if they had been taken with the given cameras.
    MatchingImgPair* link(int a, int b, const Camera& first, const Camera& second, size_t points = 30)
    {
        auto pair = std::make_unique<MatchingImgPair>(images, a, b);
        addPoints(*pair, first, second, points);
        return pair->inliers.size() < 10 ? nullptr : match.addMatchingImgPair(std::move(pair));
    }

    /// Gives `pair` control points up to `points`, as if its images had been taken with the given cameras, of the
    /// far scene or of `board`, off by a noise of `noisePixels` in each direction. A board of a finite width gives
    /// only the points where it is seen, and hides the far scene behind it from the second image.
    void addPoints(MatchingImgPair& pair, const Camera& first, const Camera& second, size_t points,
                   const std::optional<Board>& board = std::nullopt, double noisePixels = 0.3)
    {
        std::normal_distribution noise(0.0, noisePixels);
        for (int attempt = 0; attempt < 200 && pair.inliers.size() < points; ++attempt) {
            const double x = random() % first.width, y = random() % first.height;
            const Direction ray = first.ray(x, y);
            const bool onBoard = board && (std::isinf(board->halfWidth) || board->meets(first, ray));
            if (board && !onBoard && board->meets(second, ray))
                continue;
            if (const auto seen = pixelShowing(second, onBoard ? board->seenFrom(second, first, ray) : ray))
                pair.addInlier(x, y, seen->x + noise(random), seen->y + noise(random));
        }
    }

    /// Gives every pair its points anew with `board` standing before the far scene (see addPoints()), and drops the
    /// pairs left with too few to have been matched.
    void shootPast(const Board& board)
    {
        const std::vector<MatchingImgPair*> pairs(match.getPairsList().begin(), match.getPairsList().end());
        for (MatchingImgPair* pair : pairs) {
            pair->inliers.clear();
            addPoints(*pair, cameras[size_t(pair->image1)], cameras[size_t(pair->image2)], 30, board);
            if (pair->inliers.size() < 10)
                match.deletePair(pair);
        }
    }

    void align(const BundleOptions& options, MetadataOrGridAlign* grid = nullptr)
    {
        match.createSets();
        ImageAdjustment(&images, &lenses, grid).bundleAdjust(match.getLargestImgSet(), nullptr, {}, match, options);
    }

    /// Aligns the images and checks that every pair of them is kept and places its images, as for a scene without a
    /// near object.
    void alignKeepingEveryPair(const BundleOptions& options)
    {
        const size_t links = match.getPairsList().size();
        align(options);
        EXPECT_EQ(match.getPairsList().size(), links);
        for (const MatchingImgPair* pair : match.getPairsList()) {
            EXPECT_EQ(pair->standing, LinkStanding::placing) << pair->image1 << "-" << pair->image2;
        }
    }

    /// The largest error, in degrees, of the angle between two images' axes.
    double worstAngleError() const
    {
        const auto axis = [&](int i) { return test::directionAt(cameras[i].yaw, cameras[i].pitch); };
        double worst = 0;
        for (int a = 0; a < images.size(); ++a)
            for (int b = 0; b < a; ++b)
                worst = std::max(worst, std::abs(test::angleBetween(images.axis(a), images.axis(b)) -
                                                 test::angleBetween(axis(a), axis(b))));
        return worst;
    }

    /// The mean distance of control points in pixels, measured by the projection that rendering uses.
    double meanProjectedMiss() const
    {
        const auto ray = [&](int i, double x, double y) {
            const tImageDimension& size = images.fullsize(i)->dimension();
            return images[i]->projection.direction(size, x - size.width / 2.0, y - size.height / 2.0).xyz();
        };
        double sum = 0, count = 0;
        for (const MatchingImgPair* pair : match.getPairsList()) {
            for (const auto& point : pair->inliers)
                sum += angleBetween(ray(pair->image1, point.x1, point.y1), ray(pair->image2, point.x2, point.y2));
            count += pair->inliers.size();
        }
        return sum / count * cameras.front().focalDistance();
    }

    /// The largest error, in degrees, of the angle between the rays that two images show at their centres, as
    /// rendering draws them: a ring laid as a cone, its images all turned up or down across it, is off by twice the
    /// cone's angle between opposite images.
    double worstCentreAngleError() const
    {
        const auto ray = [&](int i) {
            const tImageDimension& size = images.fullsize(i)->dimension();
            return images[i]->projection.direction(size, 0, 0).xyz();
        };
        const auto centre = [&](int i) { return cameras[i].ray(cameras[i].width / 2.0, cameras[i].height / 2.0); };
        double worst = 0;
        for (int a = 0; a < images.size(); ++a)
            for (int b = 0; b < a; ++b)
                worst = std::max(worst, std::abs(toDegrees(angleBetween(ray(a), ray(b))) -
                                                 test::angleBetween(centre(a), centre(b))));
        return worst;
    }

    std::vector<Camera> cameras;
    test::PhotoSet images;
    std::vector<lensImageGroup> lenses;
    VxMatching::ImageMatch match{images};
    std::mt19937 random{5};
};

/// `count` frames like `frame`, `step` degrees apart along the horizon (see test::row()), each turned off its place
/// about every axis by a shake of a degree, drawn from `seed`.
inline std::vector<Camera> shakenRow(const Camera& frame, int count, double step, unsigned seed)
{
    std::mt19937 shake(seed);
    std::normal_distribution degrees(0.0, 1.0);
    std::vector<Camera> cameras = test::row(frame, count, step);
    for (Camera& camera : cameras) {
        camera.yaw += degrees(shake);
        camera.pitch += degrees(shake);
        camera.roll += degrees(shake);
    }
    return cameras;
}

inline std::vector<Camera> rings(const Camera& camera, int perRing, std::initializer_list<double> pitches)
{
    std::vector<Camera> cameras;
    for (const double pitch : pitches) {
        for (Camera shot : test::row(camera, perRing, 360.0 / perRing)) {
            shot.pitch = pitch + 2 * std::sin(shot.yaw);
            shot.roll = 2 * std::cos(shot.yaw);
            cameras.push_back(shot);
        }
    }
    return cameras;
}

/// Files the images of an alternating chain under two lenses, each of the length that the files name.
inline void fileUnderTwoLenses(Shoot& shoot)
{
    shoot.lenses.push_back(lensImageGroup(shoot.lenses.front()));
    shoot.lenses[1].focalLength = shoot.cameras[1].focalDistance();
    for (int i = 1; i < shoot.images.size(); i += 2)
        shoot.images[i]->stitchParams.alignGroup = 1;
    for (const int lens : {0, 1})
        shoot.lenses[size_t(lens)].namedFocalLength = shoot.cameras[size_t(lens)].focalDistance();
}

} // namespace vlx::VxRegistration
