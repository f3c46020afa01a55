#pragma once

#include "filters/effects/curve_set.h"
#include "filters/effects/effects.h"

namespace velfx {

// Each runs an effect's dialog on the record's image and returns whether the user accepted the new values.
bool DoParameters(const _EffectRecord& record, BrightnessContrast& effect);
bool DoParameters(const _EffectRecord& record, _CurveStruct& effect);
bool DoParameters(const _EffectRecord& record, Levels& effect);
bool DoParameters(const _EffectRecord& record, ColourBalance& effect);
bool DoParameters(const _EffectRecord& record, Sharpen& effect);
bool DoParameters(const _EffectRecord& record, UnsharpMask& effect);

} // namespace velfx
