/*
 * Each spoiled option set must make check() return a message that holds a given word, while the
 * standard set and one with values at their permitted limits must give an empty string.
 */
#include "render/blend/blender_options.h"

#include "render/blend/disk/seam_creator.h"

#include <gtest/gtest.h>

#include <functional>

namespace vlx::VxRenderer {
namespace {

TEST(BlenderOptions, NameTheValueNoBlendCanBeMadeWith)
{
    struct Case {
        const char* what;
        std::function<void(BlenderOptions&)> spoil;
        const char* reason; ///< a word of it
    };
    const Case cases[] = {
        {"negative render level", [](BlenderOptions& o) { o.renderLevel = -1; }, "render level"},
        {"level beyond any pyramid", [](BlenderOptions& o) { o.renderLevel = FmbBlendHelpers::blendingBands; },
         "render level"},
        {"coarsest side of 0", [](BlenderOptions& o) { o.minLevelSize[1] = 0; }, "coarsest"},
        {"stripe of no height", [](BlenderOptions& o) { o.minStripeHeight = 0; }, "stripe"},
        {"stripes out of order", [](BlenderOptions& o) { o.minStripeHeight = o.maxStripeHeight + 1; }, "stripe"},
        {"unknown filling", [](BlenderOptions& o) { o.fillGaps = tInpaintMethod(3); }, "filling"},
    };
    for (const auto& [what, spoil, reason] : cases) {
        BlenderOptions options;
        spoil(options);
        // Every reason is a non-empty word, so find() on the empty string of an accepted option
        // set also gives npos, and a spoiled value that passes unnoticed fails here too.
        EXPECT_NE(options.check().find(reason), std::string::npos) << what << ": " << options.check();
    }

    BlenderOptions coarsest;
    // The highest level allowed is one below blendingBands, which itself is refused above; equal
    // stripe heights are likewise still in order.
    coarsest.renderLevel = FmbBlendHelpers::blendingBands - 1;
    coarsest.fillGaps = tInpaintMethod::inpaint;
    coarsest.minStripeHeight = coarsest.maxStripeHeight;
    for (const BlenderOptions& fine : {SeamCreator::stdOptions, coarsest})
        EXPECT_EQ(fine.check(), "");
}

} // namespace
} // namespace vlx::VxRenderer
