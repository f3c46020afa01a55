/*
 * Tests the settings against a table of rules and returns the reason of the first one broken, so
 * the order of the rows decides which complaint is seen when several apply.
 */
#include "render/blend/blender_options.h"

#include "render/blend/planning.h"

namespace vlx::VxRenderer {

std::string BlenderOptions::check() const
{
    // An enum variable can hold a number outside its enumerators, so the known ones are compared
    // one by one.
    const bool knownFill = fillGaps == tInpaintMethod::none || fillGaps == tInpaintMethod::completionColor ||
                           fillGaps == tInpaintMethod::inpaint;
    const struct {
        bool fine;
        const char* reason;
    } rules[] = {
        {renderLevel >= 0 && renderLevel < FmbBlendHelpers::blendingBands, "the render level is no pyramid level"},
        {minLevelSize[0] > 0 && minLevelSize[1] > 0, "the coarsest level's side is not positive"},
        {minStripeHeight > 0 && minStripeHeight <= maxStripeHeight, "the stripe heights are not positive and in order"},
        {knownFill, "the way of filling gaps is unknown"},
    };
    for (const auto& [fine, reason] : rules)
        if (!fine)
            return reason;
    return {};
}

} // namespace vlx::VxRenderer
