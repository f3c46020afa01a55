/*
 * Checks how progress reports reach the dialog in the main window and how messages are asked or
 * printed. The fixture opens a cancellable progress scope after the window services and the host;
 * the reports then go through static calls, and the tests read the bar or look for delivered
 * events.
 */
#include "ui/services/progress.h"

#include "support/fake_host.h"
#include "support/modal.h"
#include "support/window_services.h"
#include "ui/services/messages.h"
#include "ui/services/progress_dialog.h"
#include "ui/widgets/language/formatted.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <thread>

namespace vlx::test {
namespace {

struct ProgressTest : testing::Test {
    ProgressDialog& dialog() { return control<ProgressDialog>(*mainWidget(), "ProgressDialog"); }
    std::pair<int, int> bar() { return {dialog().progressBar()->value(), dialog().progressBar()->maximum()}; }

    const WindowServices services;
    const FakeHost host;
    ProgressScope progress{/*cancelAllowed=*/true};
};

TEST_F(ProgressTest, TheBarFollowsOnlyKnownProgressFromTheInterfaceThread)
{
    Progress::set(50000, 100000);
    // The range is scaled down to 32767: 50000 * 32767 / 100000 = 16383.5, cut to 16383.
    EXPECT_EQ(bar(), std::pair(16383, 32767));

    Progress::setFraction(0.4996);
    // Fractions count in thousandths and are rounded: 499.6 becomes 500.
    EXPECT_EQ(bar(), std::pair(500, 1000));

    Progress::setFraction(-1);
    std::thread([] { Progress::set(1, 7); }).join();
    // Neither the negative fraction nor the report from another thread may move the bar.
    EXPECT_EQ(bar(), std::pair(500, 1000));
}

TEST_F(ProgressTest, EveryThirdUpdateDeliversEvents)
{
    bool delivered = false;
    // A queued call runs only once events are processed, which makes it a probe for that.
    QMetaObject::invokeMethod(
        qApp, [&] { delivered = true; }, Qt::QueuedConnection);
    Progress::set(-1, -1);
    Progress::set(-1, -1);
    EXPECT_FALSE(delivered);
    Progress::set(-1, -1);
    EXPECT_TRUE(delivered);
}

TEST_F(ProgressTest, EscapeAndClosingOnlyAskToCancel)
{
    {
        const NextModal<QMessageBox> user([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
        dialog().close();
    }
    EXPECT_FALSE(Progress::Canceled);
    {
        const NextModal<QMessageBox> user([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
        QTest::keyClick(&dialog(), Qt::Key_Escape);
    }
    EXPECT_TRUE(Progress::Canceled);

    // No answer is prepared this time: after a confirmed cancel, Escape must neither ask again nor
    // hide the dialog.
    QTest::keyClick(&dialog(), Qt::Key_Escape);
    EXPECT_TRUE(Progress::isVisible());
}

TEST(Messages, AreShownAsPlainTextOrPrintedWhenNobodyIsThere)
{
    const WindowServices services;
    const FakeHost host;
    {
        const NextModal<QMessageBox> user([](QMessageBox& box) {
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            EXPECT_EQ(box.windowTitle(), "title");
            box.button(QMessageBox::Yes)->click();
        });
        EXPECT_TRUE(Messages::confirm(nullptr, "title", "<b>a.jpg"));
    }

    Messages::unattended = true;
    testing::internal::CaptureStderr();
    // With nobody to answer, a question counts as declined; its empty title adds no prefix.
    EXPECT_FALSE(Messages::confirm(nullptr, "", "Löschen?"));
    Progress::MessageBoxCritical(L"voll", L"Fehler!");
    Progress::MessageBoxCritical(L"plein", L"Erreur !");
    // The exclamation mark of a title gives way to a colon, together with the space that French
    // puts before it.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Löschen?\nFehler: voll\nErreur: plein\n");
}

TEST(Messages, APlaceholderInAFileNameIsNotFilled)
{
    // The inserted name contains %d itself; it must not consume the 3.
    EXPECT_EQ(formatted("%ls - %d", std::wstring(L"100%d.jpg"), 3), "100%d.jpg - 3");
    EXPECT_EQ(formatted("%d%%d %s %%", 5, QString("a%%")), "5%d a%% %");
}

} // namespace
} // namespace vlx::test
