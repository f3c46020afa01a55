/*
 * Checks that picture layers are drawn, hit, dragged and converted consistently in flat panoramas
 * and in the 3D view. Most pictures are charts whose blue and green hold the pixel's own x and y,
 * so a rendered pixel tells which chart point landed there. The tests compare that with the
 * position the hit and placing functions compute, so drawing and hit testing have to agree. Others
 * check blending, picking, drag limits and tilted crops by worked numbers.
 */
#include "model/layers/layer_editing.h"
#include "model/layers/layer_rendering.h"

#include "geometry/camera/virtual_camera.h"
#include "photo/input_image.h"
#include "photo/resample/image_scale.h"
#include "render/rows/render_destination.h"
#include "support/pano_images.h"

#include <gtest/gtest.h>

namespace vlx {
namespace {

constexpr Pixel8 black{0, 0, 0, 0};
constexpr tImageSection sphere{tTransformType::spherical, tFOVSection::fullSphere()};

class LayersTest : public testing::Test {
protected:
    LayersTest() { camera.setDstSize(view.width, view.height); }

    _LayerImage& add(double x, double y, double scale,
                     std::unique_ptr<PanoImage> picture = test::coordinateChart(80, 40))
    {
        return layers
            .getImageList()[layers.addImage(std::make_unique<InputImage>(std::move(picture)), L"logo", x, y, scale)];
    }

    template <class P>
    std::unique_ptr<PanoImage> render(tSize size, const tImageSection& section, P background)
    {
        auto image = test::plain(size.width, size.height, background);
        RenderInImgData destination(image.get());
        // Fits the layers to the section about to be drawn, and so has to run before renderLayers;
        // P, the background's pixel type, decides the output format.
        layers.adjustCroppedLayerImages(section.fov, section.type);
        renderLayers(layers.getImageList(), {.destination = &destination,
                                             .size = size,
                                             .section = section,
                                             .rect = image->bounds(),
                                             .wrapCopies = section.fov.hSpan() == 360});
        return image;
    }

    static void expectChartPoint(const PanoImage& image, _tpointd at, _tpointd expected)
    {
        const auto pixel = test::pixelOf<Pixel8>(image, static_cast<int>(at.x + 0.5), static_cast<int>(at.y + 0.5));
        // A red of 200 tells the chart from the black background; the tolerance of 2 leaves room
        // for resampling.
        EXPECT_EQ(pixel[channel::red], 200);
        EXPECT_NEAR(pixel[channel::blue], expected.x, 2);
        EXPECT_NEAR(pixel[channel::green], expected.y, 2);
    }

    LayerImages layers;
    const tSize view{400, 300};
    VirtualCamera camera{1, 160};
};

TEST_F(LayersTest, AFlatLayerKeepsItsDirectionInCroppedOutputs)
{
    // The layer's centre lies at longitude 180, 30 degrees up; negative latitudes are up in the
    // crop. At 720 / 180 = 4 pixels a degree it lands at (180 - 90) * 4 = 360 and (45 - 30) * 4 =
    // 60.
    add(0.5, 0.5 - 30.0 / 180, 0.1);
    const tFOVSection crop{90, 270, -45, 20};
    expectChartPoint(*render({720, 260}, {tTransformType::spherical, crop}, black), {360, 60}, {40, 20});

    // 180 degrees over 720 pixels give the cylinder's radius, 720 / pi, and rows follow the
    // tangent of the latitude, counted from the top edge at 45 degrees.
    const double radius = 720 / pi, top = std::tan(toRadians(45.0));
    const int height = static_cast<int>(radius * (top + std::tan(toRadians(20.0))));
    expectChartPoint(*render({720, height}, {tTransformType::cylindrical, crop}, black),
                     {360, radius * (top - std::tan(toRadians(30.0)))}, {40, 20});
}

TEST_F(LayersTest, ARotatedLayerIsDrawnWhereItIsHitAndOnBothSidesOfTheSeam)
{
    // Centred at x 705.6 and 144 pixels wide, the layer crosses the right edge at 720, so its
    // right part has to appear 720 pixels further left.
    _LayerImage& layer = add(0.98, 0.4, 0.2);
    layer.rotation = 0.5;
    const tSize size{720, 360};
    const auto image = render(size, sphere, black);
    const _tpointd left = get2DLayerPixel2D(layer, {10, 30}, false, size);
    expectChartPoint(*image, left, {10, 30});
    expectChartPoint(*image, get2DLayerPixel2D(layer, {70, 10}, false, size) - _tpointd{720, 0}, {70, 10});
    EXPECT_NEAR(Layer2DIn2DHitTest({static_cast<int>(left.x), static_cast<int>(left.y)}, layer, size, false, 1)->x, 10,
                1);
    // The layer's own row in mid-panorama stays black, so the wrapped copy is drawn at the seam
    // alone.
    EXPECT_EQ(test::pixelOf<Pixel8>(*image, 360, 144), black);
}

TEST_F(LayersTest, TransparencyBlendsAndFloatingPointOutputIsMarked)
{
    add(0.5, 0.5, 0.5, test::plain(8, 8, Pixel8{255, 255, 255, 51}));
    // Alpha is transparency here: 51 / 255 = 0.2 lets a fifth of the background through, so white
    // over black gives 255 * 0.8 = 204, and 65535 * 0.8 = 52428 in 16 bits.
    EXPECT_EQ(test::pixelOf<Pixel8>(*render({40, 20}, sphere, black), 20, 10), (Pixel8{204, 204, 204, 0}));
    EXPECT_EQ(test::pixelOf<Pixel16>(*render({40, 20}, sphere, Pixel16{}), 20, 10), (Pixel16{52428, 52428, 52428, 0}));
    // The float background starts with alpha 1 and has to rise above it under the layer, whereas
    // the integer formats end with alpha 0.
    const auto linear = test::pixelOf<PixelFloat>(*render({40, 20}, sphere, PixelFloat{0, 0, 0, 1}), 20, 10);
    EXPECT_NEAR(linear[channel::green], 0.8, 1e-3);
    EXPECT_NEAR(linear[channel::alpha], 1.801, 1e-3);
}

TEST_F(LayersTest, ALayerStaysInPlaceWhenItBecomesSphericalAndFlatAgain)
{
    _LayerImage& layer = add(0.25, 0.4, 0.1);
    layer.rotation = 0.3;
    // Taken while the layer is still flat, as the conversion below must leave this chart point on
    // the same output pixel.
    const _tpointd probe = get2DLayerPixel2D(layer, {55, 15}, false, {720, 360});
    ASSERT_TRUE(layers.changeLayerType(0, /*toSpherical=*/true, true, sphere.fov));
    // Converting to the type it already has changes nothing and reports false.
    EXPECT_FALSE(layers.changeLayerType(0, true, true, sphere.fov));
    expectChartPoint(*render({720, 360}, sphere, black), probe, {55, 15});

    layers.changeLayerType(0, /*toSpherical=*/false, /*sphericalDisplay=*/false, {0, 360, -80, 80});
    // y 0.4 was 18 degrees up. In a cylindrical display reaching 80 degrees either way, height
    // follows the tangent, so y becomes 0.5 - 0.325 / 11.34, about 0.471.
    EXPECT_NEAR(layer.y, 0.5 - std::tan(toRadians(18.0)) / (2 * std::tan(toRadians(80.0))), 1e-12);
    EXPECT_NEAR(layer.x + layer.scale + layer.rotation, 0.25 + 0.1 + 0.3, 1e-12);
}

TEST_F(LayersTest, The3DViewShowsAFlatLayerWhereItIsHit)
{
    _LayerImage& layer = add(0, 0, 0.12);
    layer.rotation = 0.4;
    for (const bool spherical : {true, false}) {
        // Beside the middle, these centres lie just left and right of the seam, where the layer
        // reaches over to the other end.
        for (const double x : {0.5, 0.99, 0.01}) {
            SCOPED_TRACE(testing::Message() << "spherical " << spherical << ", x " << x);
            layer.x = x;
            layer.y = getNormalized2DCoords({0, toRadians(10.0)}, spherical).y;
            camera.setCamera(x * 360, 5, 0, 70);
            const auto image = test::plain(view.width, view.height, black);
            RenderInImgData destination(image.get());
            render2DLayerInto3D(camera, &destination, layer, spherical);
            // The last argument of the hit test is the panorama's width over its height: 2 for the
            // full sphere, and 2 pi / (2 tan 80) for a cylinder reaching 80 degrees up and down.
            for (const tpoint pixel : {tpoint{150, 110}, {250, 140}}) {
                const auto point =
                    Layer2DIn3DHitTest(camera, pixel, layer, spherical, spherical ? 2 : pi / std::tan(toRadians(80.0)));
                ASSERT_TRUE(point);
                expectChartPoint(*image, {double(pixel.x), double(pixel.y)}, *point);
            }
        }
    }
}

TEST_F(LayersTest, TheGrabbedPointStaysUnderThePointer)
{
    _LayerImage& layer = add(0.5, 0.5, 0.1);
    layer.rotation = 1;
    camera.setCamera(0, 0, 0, 90);
    Layer2DIn3DMove(camera, {205, 100}, {70, 5}, layer, true, 2);
    // The camera looks at the seam and the grabbed point lies right of the layer's centre, so the
    // centre has to end up on the far side, near x 1.
    EXPECT_GT(layer.x, 0.9);
    const LayerHit hit = getImageAt3D(layers.getImageList(), camera, {205, 100}, view, true, false, true, 2);
    EXPECT_EQ(hit.index, 0);
    EXPECT_NEAR(hit.point.x, 70, 1e-6);
    EXPECT_NEAR(hit.point.y, 5, 1e-6);
}

TEST_F(LayersTest, ThePickGoesToTheNearestCentreOrToTheSelection)
{
    // The selected layer is neither nearest to the middle of the view nor last in the list, and it
    // alone becomes spherical, so both kinds compete in one pick.
    add(0.51, 0.5, 0.2).image->selected = true;
    add(0.5, 0.5, 0.2);
    add(0.52, 0.5, 0.2);
    layers.changeLayerType(0, true, true, sphere.fov);
    for (const bool preferSelected : {false, true})
        EXPECT_EQ(getImageAt3D(layers.getImageList(), camera, {200, 150}, view, true, preferSelected, true, 2).index,
                  preferSelected ? 0 : 1);
}

TEST_F(LayersTest, DragsAlongTheAxesTurnAndScaleWithinLimits)
{
    _LayerImage& layer = add(0.5, 0.5, 0.1, test::coordinateChart(20, 40));
    // From the right of the centre to straight below it is a quarter turn; the aspect of 2 evens
    // out the units of x and y.
    Layer2DIn2DRotate(_tpointd{0.5, 0.6}, _tpointd{0.6, 0.5}, layer, 0, /*aspect=*/2);
    EXPECT_NEAR(layer.rotation, halfPi, 1e-12);
    // The drag asks for over ten times the size. It stops at 0.25, where a 20 x 40 picture is 90
    // degrees wide and 180 high.
    Layer2DIn2DScale(LonLat{4, 0}, LonLat{3.2, 0}, layer, 0.1, true);
    EXPECT_EQ(layer.scale, 0.25);

    layer.rotation = 0;
    layer.scale = 0.05;
    // Spherical comes last because the scaling after the loop works on the field of view of a
    // spherical layer.
    for (const bool spherical : {false, true}) {
        layers.changeLayerType(0, spherical, true, sphere.fov);
        EXPECT_EQ(getSizeCursorType3D(camera, {10, 1}, layer, true), CursorShape::resizeVertical);
        EXPECT_EQ(getSizeCursorType3D(camera, {1, 20}, layer, true), CursorShape::resizeHorizontal);
    }
    Layer3DIn3DScale(camera, {390, 150}, {205, 150}, layer, 90);
    // The stored field of view is the horizontal one, but the limit of 165 degrees applies to the
    // longer, vertical side of this picture.
    EXPECT_NEAR(toDegrees(VirtualCamera::hfov2vfov(toRadians(layer.image->projection.orientation.fov), 20, 40)), 165,
                1e-9);
}

TEST_F(LayersTest, ASingleRowsTiltedCropCarriesTheLayersAlong)
{
    const _LayerImage& layer = add(0.5, 0.4, 0.1);
    // The crop's top edge runs from 300, 50 to 700, 350, 500 pixels long, and the layer's centre
    // 500, 200 is its midpoint: x 0.5, y 0. Its width of 100 pixels is 0.2 of the crop.
    layers.adjustCroppedLayerImages(_tmapping{500, 100, {{{300, 50}, {700, 350}, {240, 130}, {640, 430}}}}, 1000, 500);
    EXPECT_NEAR(layer.render.x, 0.5, 1e-12);
    EXPECT_NEAR(layer.render.y, 0, 1e-12);
    EXPECT_NEAR(layer.render.scale, 0.2, 1e-12);
    // The edge slopes by atan(300 / 400), so the layer turns back by that angle, kept positive by
    // adding a full turn.
    EXPECT_NEAR(layer.render.rotation, twoPi - std::atan(0.75), 1e-12);
}

} // namespace
} // namespace vlx
