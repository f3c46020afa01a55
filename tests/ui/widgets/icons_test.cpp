/*
 * Checks the pixels of rendered icons against the application's palette: the icons take other
 * colours when the text colour turns from light to dark. The palette belongs to the whole
 * application, so the fixture saves it and puts it back after each test.
 */
#include "ui/widgets/icons/icon_list.h"
#include "ui/widgets/icons/svg_icon.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

class Icons : public testing::Test {
protected:
    Icons() { IconList::initialize(); }
    // usual_ was filled before the constructor body and so before a test could change the palette.
    ~Icons() override { QApplication::setPalette(usual_); }

    static void useTextColour(const QColor& colour)
    {
        QPalette palette;
        palette.setColor(QPalette::WindowText, colour);
        QApplication::setPalette(palette);
    }

    // Returns 0 for a null or fully see-through icon; that cannot be mistaken for a find, since an
    // opaque pixel has alpha 255.
    static QRgb firstOpaquePixel(const QIcon& icon)
    {
        const QImage picture = icon.pixmap(48).toImage();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) == 255)
                    return picture.pixel(x, y);
        return 0;
    }

private:
    QPalette usual_ = QApplication::palette();
};

TEST_F(Icons, ColoursFollowTheAppearanceAndTheMode)
{
    const QString svg = QByteArray(R"(<svg viewBox="0 0 2 1"><rect width="1" height="1" fill="black"/>)"
                                   R"(<rect x="1" width="1" height="1" fill="white"/></svg>)")
                            .toBase64();
    const auto halves = [](const QIcon& icon, QIcon::Mode mode = QIcon::Normal) {
        const QImage picture = icon.pixmap(8, mode).toImage();
        // Of 8 columns, 1 lies in the black left half of the drawing and 6 in the white right
        // half.
        return std::pair(picture.pixel(1, 4), picture.pixel(6, 4));
    };
    // The colours replace, in this order, black under light text, black under dark text, white
    // under light text and white under dark text.
    const QIcon icon = SvgIcon::iconFromBase64(svg, true, 0xFF0000, 0x00FF00, 0x0000FF, 0x000000);

    useTextColour(Qt::white);
    EXPECT_EQ(halves(icon), std::pair(0xFFFF0000u, 0xFF0000FFu));
    // The same icon object has to follow the new palette without being made again.
    useTextColour(Qt::black);
    EXPECT_EQ(halves(icon), std::pair(0xFF00FF00u, 0xFF000000u));
    // A disabled icon keeps 40 % of its opacity: 0.4 * 255 = 102.
    EXPECT_NEAR(qAlpha(halves(icon, QIcon::Disabled).first), 102, 1);

    // These differ from the pictures cached above only in what is left unrecoloured.
    EXPECT_EQ(halves(SvgIcon::iconFromBase64(svg, true, 0x00FF00)), std::pair(0xFF00FF00u, 0xFFFFFFFFu));
    // With false even black stays as drawn, although a colour is given.
    EXPECT_EQ(halves(SvgIcon::iconFromBase64(svg, false, 0x00FF00)), std::pair(0xFF000000u, 0xFFFFFFFFu));

    // Red has saturation and value 255; about a tenth of the one and half of the other remain.
    EXPECT_EQ(getDisabledColor(Qt::red), QColor::fromHsv(0, 25, 128));
    EXPECT_EQ(getActiveColor(QColor(200, 200, 200)).value(), 236);
}

TEST_F(Icons, EveryNumberHasADrawing)
{
    for (int id = 0; id < 56; ++id)
        EXPECT_NE(firstOpaquePixel(IconList::get(tIcons(id))), 0u) << id;
    // The numbers just outside 0 to 55 give a null icon.
    EXPECT_TRUE(IconList::get(tIcons(-1)).isNull());
    EXPECT_TRUE(IconList::get(tIcons(56)).isNull());

    useTextColour(Qt::white);
    // The light shade is the icon's own, not the pure white of the text.
    EXPECT_EQ(firstOpaquePixel(IconList::get(tIcons::zoomIn)), 0xFFDDDDDD);
    useTextColour(Qt::black);
    EXPECT_EQ(firstOpaquePixel(IconList::get(tIcons::zoomIn)), 0xFF000000);
}

} // namespace
