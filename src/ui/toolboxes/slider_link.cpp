/*
 * Gives a spin box's caption a popup slider that takes over the box's range, value and suffix,
 * then styles the caption as a link.
 */
#include "ui/toolboxes/slider_link.h"

#include "ui/widgets/appearance/theme.h"
#include "ui/widgets/numbers/slider_popup_label.h"

#include <QDoubleSpinBox>

namespace {

constexpr int sliderWidth = 360;
constexpr int stepsPerPage = 10;

} // namespace

void makeSliderLink(SliderPopupLabel* label, QDoubleSpinBox* box, int step)
{
    // The step is an integer in units of the last decimal: the default 100 moves the value by 0.1,
    // and a page by 1.0.
    constexpr int decimals = 3;
    label->initPopup(box, label->text(), sliderWidth, box->minimum(), box->maximum(), box->value(), step,
                     step * stepsPerPage, box->suffix(), decimals, /*logarithmic=*/false, /*resetOnRightClick=*/true);
    restyleSliderLink(label);
}

void makeSliderLink(SliderPopupLabelInt* label, QSpinBox* box)
{
    label->setSpecialValueText(box->specialValueText());
    label->initPopup(box, label->text(), sliderWidth, box->minimum(), box->maximum(), box->value(), /*singleStep=*/1,
                     stepsPerPage, box->suffix(), /*resetOnRightClick=*/true);
    restyleSliderLink(label);
}

// Builds the link from disabledCaption and writes it to caption, so repeated calls do not nest
// links. Escaping keeps "<" or "&" in a caption from being read as markup.
void restyleSliderLink(SliderPopupLabelBase* label)
{
    label->caption = QString(R"(<a style="color: %1;" href="#slider">%2</a>)")
                         .arg(isDarkTheme() ? "#d0d0d0" : "#303030", label->disabledCaption.toHtmlEscaped());
    label->updateText();
}
