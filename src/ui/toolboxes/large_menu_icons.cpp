/*
 * Gives one menu a style of its own that enlarges only the small icon size, and rebuilds it when
 * the theme changes between light and dark.
 */
#include "ui/toolboxes/large_menu_icons.h"

#include "ui/widgets/appearance/theme.h"

#include <QApplication>
#include <QMenu>
#include <QProxyStyle>

namespace {

class LargeIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        constexpr int iconSize = 32;
        return metric == PM_SmallIconSize ? iconSize : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

LargeMenuIcons::LargeMenuIcons(QMenu* menu) : menu_(menu)
{
    updateStyle();
}

LargeMenuIcons::~LargeMenuIcons()
{
    // Runs before style_ is destroyed, so the menu never refers to a deleted style.
    menu_->setStyle(nullptr);
}

void LargeMenuIcons::updateStyle()
{
    if (style_ && styledForDark_ == isDarkTheme())
        return;
    styledForDark_ = isDarkTheme();
    auto style = std::make_unique<LargeIconStyle>(ThemeHelpers::baseStyleName(QApplication::style()));
    // setStyle() takes no ownership. The old style is freed only after the menu has switched to
    // the new one.
    menu_->setStyle(style.get());
    style_ = std::move(style);
}
