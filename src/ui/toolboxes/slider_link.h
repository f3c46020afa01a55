#pragma once

#include <QString>

class QDoubleSpinBox;
class QSpinBox;
class SliderPopupLabel;
class SliderPopupLabelBase;
class SliderPopupLabelInt;

/// Makes the plain caption `label` a link that opens a slider over the present range of `box`, with its suffix as
/// the unit. A right click goes back to the box's present value. `step` is in thousandths.
void makeSliderLink(SliderPopupLabel* label, QDoubleSpinBox* box, int step = 100);
void makeSliderLink(SliderPopupLabelInt* label, QSpinBox* box);

/// Colours the link to suit the light or dark appearance.
void restyleSliderLink(SliderPopupLabelBase* label);
