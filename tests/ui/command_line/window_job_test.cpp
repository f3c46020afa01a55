// A job that leaves the window open: what the user then finds in it.

#include "support/main_window.h"
#include "support/modal.h"
#include "support/pictures.h"
#include "support/scene_project.h"
#include "ui/command_line/command_line.h"
#include "ui/shell/pano_scroll_canvas.h"

#include <QMessageBox>
#include <QScreen>
#include <QTest>

namespace vlx::test {
namespace {

TEST(WindowJob, ShowsThePanoramaAfterRenderingItToAFile)
{
    MainWindow window;
    QStringList arguments{"Vexlora", "-pA", "-pR", "-ps", "0.5", "-o", window.folder.qfile("pano.jpg")};
    for (const std::wstring& photo : writePhotographs(window.folder, smallRow()))
        arguments << QString::fromStdWString(photo);

    const CmdLineProcessor::Outcome job = CmdLineProcessor::process(arguments);
    ASSERT_FALSE(job.failed);
    ASSERT_FALSE(job.quit);
    EXPECT_FALSE(QImage(window.folder.qfile("pano.jpg")).isNull());

    // What the screen shows, not what the canvas would paint if asked.
    QWidget* canvas = window.project().canvas()->viewport();
    const auto shown = [&] {
        settle();
        const QPoint origin = canvas->mapTo(canvas->window(), QPoint());
        return QGuiApplication::primaryScreen()
            ->grabWindow(canvas->window()->winId(), origin.x(), origin.y(), canvas->width(), canvas->height())
            .toImage();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return coloursIn(shown()) > 500; }, 30'000));
}

TEST(WindowJob, SaysSoWhenTheImagesCannotBeLoaded)
{
    MainWindow window;
    // What the shell passes on when a pattern matches nothing.
    const QString pattern = window.folder.qfile("nothing/*.jpg");
    QString shown;
    const NextModal<QMessageBox> message([&](QMessageBox& box) {
        shown = box.text();
        box.accept();
    });
    const CmdLineProcessor::Outcome job = CmdLineProcessor::process({"Vexlora", pattern});
    EXPECT_TRUE(job.failed);
    EXPECT_FALSE(job.quit);
    EXPECT_TRUE(shown.contains(pattern)) << shown.toStdString();
    EXPECT_EQ(window.project().panorama()->images.size(), 0u);
}

TEST(WindowJob, SaysWhyItDidNothingWhenTheArgumentsAreWrong)
{
    MainWindow window;
    const QString output = window.folder.qfile("no folder/pano.jpg");
    const struct {
        QStringList arguments;
        QString said;
    } cases[] = {
        {{"Vexlora", "-zz", "a.jpg"}, "unknown option -zz"},
        {{"Vexlora", "-pA", "-o"}, "-o needs a file name"},
        {{"Vexlora", "-pA", "-pR", "-o", output, "a.jpg"}, output},
        {{"Vexlora", "-i", window.folder.qfile("no folder")}, window.folder.qfile("no folder")},
    };
    for (const auto& [arguments, said] : cases) {
        QString shown;
        const NextModal<QMessageBox> message([&](QMessageBox& box) {
            shown = box.text();
            box.accept();
        });
        const CmdLineProcessor::Outcome job = CmdLineProcessor::process(arguments);
        EXPECT_TRUE(job.failed);
        EXPECT_FALSE(job.quit);
        EXPECT_TRUE(shown.contains(said)) << arguments.join(' ').toStdString() << ": " << shown.toStdString();
    }
}

} // namespace
} // namespace vlx::test
