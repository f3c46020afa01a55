/*
 * Exercises small widgets on their own: a test builds one, works it through its child controls or
 * signals, and checks the resulting sizes, values or text. Where limits are scaled for the screen,
 * the expected numbers are the given ones times 1.2, as in 200 to 240.
 */
#include "support/mouse.h"
#include "ui/widgets/appearance/border_layout.h"
#include "ui/widgets/appearance/dpi_scale.h"
#include "ui/widgets/controls/accordion_button.h"
#include "ui/widgets/notices/licenses_dialog.h"
#include "ui/widgets/numbers/double_slider_spin_box.h"
#include "ui/widgets/numbers/slider_popup_label.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

TEST(Accordion, OpeningOneSectionClosesTheOpenOne)
{
    QWidget form;
    std::array<AccordionButton*, 3> headers;
    std::array<QWidget*, 3> contents;
    for (int i = 0; i < 3; ++i) {
        headers[i] = new AccordionButton(&form);
        contents[i] = new QWidget(&form);
        contents[i]->setMaximumHeight(200);
        headers[i]->setContent(contents[i], /*collapsible=*/true, /*scaleByDpi=*/true);
    }
    // Links each header to the two others: header 2 gets 3 % 3 = 0 and 4 % 3 = 1.
    for (int i = 0; i < 3; ++i)
        for (const int step : {1, 2})
            headers[i]->addRepelling(headers[(i + step) % 3]);
    form.show();
    headers[0]->showContent(/*immediate=*/true);
    EXPECT_EQ(contents[0]->maximumHeight(), 240);

    headers[1]->click();
    // Unlike the immediate opening above, a click may take a while to fold one section and unfold
    // the other, so the test waits for both.
    ASSERT_TRUE(QTest::qWaitFor([&] { return headers[0]->isCollapsed() && !headers[1]->isCollapsed(); }));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(contents[i]->maximumHeight(), i == 1 ? 240 : 0);
        EXPECT_EQ(contents[i]->isEnabled(), i == 1);
    }
}

TEST(SliderSpinBox, ReportsEachEditOnceAndSetValueNever)
{
    DoubleSliderSpinBox box;
    QSignalSpy changes(&box, &DoubleSliderSpinBox::valueChanged);
    box.init(-4, 4, 0.5, 0.1, 1, " EV", 2, 100);
    // 9 lies above the maximum and is cut to 4, without a signal.
    box.setValue(9);
    EXPECT_EQ(box.value(), 4);
    EXPECT_EQ(changes.size(), 0);

    // The slider counts hundredths, so -125 means -1.25. Setting 2 in the spin box moves the
    // slider to 200, and that move must not be reported as another change.
    box.findChild<QSlider*>()->setValue(-125);
    box.findChild<QDoubleSpinBox*>()->setValue(2);
    EXPECT_EQ(box.findChild<QSlider*>()->value(), 200);
    // A right click brings back 0.5, the third argument of init().
    vlx::test::Mouse(box.firstWidget(), Qt::RightButton).click({3, 3});
    EXPECT_EQ(changes, (QList<QVariantList>{{-1.25}, {2.0}, {0.5}}));
}

TEST(SliderPopup, OpensAtTheSpinBoxValueCutToThousandths)
{
    QDoubleSpinBox box;
    box.setDecimals(4);
    SliderPopupLabel label;
    label.initPopup(&box, "", 360, 0, 2, 1, 100, 1000, "", 3, /*logarithmic=*/false, /*resetOnRightClick=*/true);
    // 0.2346 must give 234, where rounding would give 235. 1.001 times 1000 comes out just below
    // 1001 in binary, so plain truncation would give 1000. Opening also writes the cut value back
    // to the spin box.
    for (const auto& [value, position] : {std::pair{0.2346, 234}, {1.001, 1001}}) {
        box.setValue(value);
        emit label.linkActivated("#");
        EXPECT_EQ(label.findChild<QSlider*>()->value(), position);
        EXPECT_DOUBLE_EQ(box.value(), position / 1000.0);
    }
}

TEST(DpiScale, EnlargesLimitsRaisesSmallButtonsAndScalesAnInheritedFontOnce)
{
    QWidget form;
    form.setMaximumWidth(400);
    form.setFont(QFont("Tahoma", 8));
    auto* button = new QPushButton(&form);
    button->resize(80, 25);
    dpiScale(&form);
    // The height had no limit, and QWIDGETSIZE_MAX has to stay as it is instead of being
    // multiplied.
    EXPECT_EQ(form.maximumSize(), QSize(480, QWIDGETSIZE_MAX));
    // Scaling 25 by 1.2 would give only 30.
    EXPECT_EQ(button->height(), 32);
    // The button inherits the form's font; if both were scaled in turn, it would end up larger
    // than 12.
    EXPECT_EQ(button->font().pointSize(), 12);
}

TEST(BorderLayout, GivesTheCentreWhatTheEdgesLeave)
{
    QWidget form;
    auto* layout = new CLayout(&form, 0, 0);
    auto* centre = new QSpacerItem(0, 0);
    auto* bottom = new QSpacerItem(0, 30);
    layout->add(centre, CLayout::Centre);
    layout->add(bottom, CLayout::Bottom);
    // The bottom takes its 30 of the 300 rows and the centre gets the other 270, although it was
    // added first and asks for nothing.
    layout->setGeometry({0, 0, 400, 300});
    EXPECT_EQ(centre->geometry(), QRect(0, 0, 400, 270));
    EXPECT_EQ(bottom->geometry(), QRect(0, 270, 400, 30));
}

TEST(Licences, ATitleTogglesItsTextWithAngleBracketsIntact)
{
    LicensesDialog dialog;
    auto* browser = dialog.findChild<QTextBrowser*>();
    // The text searched for has angle brackets, which would vanish if the licence were inserted as
    // HTML without escaping.
    const auto showsLicenceAfter = [&](const char* key) {
        emit browser->anchorClicked(QUrl(key));
        return browser->toPlainText().contains("<https://fsf.org/>");
    };
    // The calls build on one another: the first opens the text, an unknown key leaves it open, and
    // the same key again closes it.
    EXPECT_TRUE(showsLicenceAfter("qt"));
    EXPECT_TRUE(showsLicenceAfter("unknown"));
    EXPECT_FALSE(showsLicenceAfter("qt"));
}

} // namespace
