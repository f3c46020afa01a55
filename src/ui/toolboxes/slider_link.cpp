#include "ui/toolboxes/slider_link.h"

#include "ui/widgets/appearance/theme.h"
#include "ui/widgets/numbers/slider_popup_label.h"

#include <QDoubleSpinBox>

void makeSliderLink(SliderPopupLabel* label, QDoubleSpinBox* box, int step)
{
    constexpr int sliderWidth = 360, decimals = 3, stepsPerPage = 10;
    label->initPopup(box, label->text(), sliderWidth, box->minimum(), box->maximum(), box->value(), step,
                     step * stepsPerPage, box->suffix(), decimals, /*logarithmic=*/false, /*resetOnRightClick=*/true);
    restyleSliderLink(label);
}

void restyleSliderLink(SliderPopupLabel* label)
{
    label->caption = QString(R"(<a style="color: %1;" href="#slider">%2</a>)")
                         .arg(isDarkTheme() ? "#d0d0d0" : "#303030", label->disabledCaption.toHtmlEscaped());
    label->updateText();
}
