#include "ui/services/progress.h"

#include "support/main_window.h"
#include "support/modal.h"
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
    ProgressDialog& dialog() { return control<ProgressDialog>(*window, "ProgressDialog"); }
    std::pair<int, int> bar() { return {dialog().progressBar()->value(), dialog().progressBar()->maximum()}; }

    MainWindow window;
    ProgressScope progress{/*cancelAllowed=*/true};
};

TEST_F(ProgressTest, TheBarFollowsOnlyKnownProgressFromTheInterfaceThread)
{
    Progress::set(50000, 100000);
    EXPECT_EQ(bar(), std::pair(16383, 32767));

    PanoInterface->progressProcs.setProgress(0.4996);
    EXPECT_EQ(bar(), std::pair(500, 1000));

    PanoInterface->progressProcs.setProgress(-1);
    std::thread([] { Progress::set(1, 7); }).join();
    EXPECT_EQ(bar(), std::pair(500, 1000));
}

TEST_F(ProgressTest, EveryThirdUpdateDeliversEvents)
{
    bool delivered = false;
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
    EXPECT_FALSE(PanoInterface->progressProcs.canceled());
    {
        const NextModal<QMessageBox> user([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
        QTest::keyClick(&dialog(), Qt::Key_Escape);
    }
    EXPECT_TRUE(PanoInterface->progressProcs.canceled());

    QTest::keyClick(&dialog(), Qt::Key_Escape);
    EXPECT_TRUE(Progress::isVisible());
    EXPECT_FALSE(window->close());
}

TEST(Messages, AreShownAsPlainTextOrPrintedWhenNobodyIsThere)
{
    MainWindow window;
    {
        const NextModal<QMessageBox> user([](QMessageBox& box) {
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            EXPECT_EQ(box.windowTitle(), "title");
            box.button(QMessageBox::Yes)->click();
        });
        EXPECT_EQ(PanoInterface->messageProcs.messageBoxQuestion(L"<b>a.jpg", L"title"), buttonYes);
    }

    Messages::unattended = true;
    testing::internal::CaptureStderr();
    EXPECT_EQ(PanoInterface->messageProcs.messageBoxQuestion(L"Löschen?", L""), buttonNo);
    PanoInterface->progressProcs.progMsgBoxError(L"voll", L"Fehler!");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Löschen?\nFehler! voll\n");
}

TEST(Messages, APlaceholderInAFileNameIsNotFilled)
{
    EXPECT_EQ(formatted("%ls - %d", std::wstring(L"100%d.jpg"), 3), "100%d.jpg - 3");
    EXPECT_EQ(formatted("%d%%d %s %%", 5, QString("a%%")), "5%d a%% %");
}

} // namespace
} // namespace vlx::test
