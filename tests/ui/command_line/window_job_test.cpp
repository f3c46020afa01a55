// A job that leaves the window open: what the user then finds in it.

#include "support/full_disk.h"
#include "support/main_window.h"
#include "support/modal.h"
#include "support/pictures.h"
#include "support/scene_project.h"
#include "ui/command_line/command_line.h"
#include "ui/shell/pano_scroll_canvas.h"
#include "ui/toolboxes/hdr/hdr_mode_dialog.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace vlx::test {
namespace {

// Runs command line jobs inside the test process, with a main window open, and checks what the
// user then meets: the painted panorama, a question, or a message box that gives the reason. The
// arguments go straight to CmdLineProcessor::process(), whose outcome tells whether the job failed
// and whether the program should quit. A modal dialog holds process() up until somebody closes it,
// so a NextModal has to exist before the call; its handler notes what was shown and accepts. The
// expected texts are in German.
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
    // Reads the pixels back from the screen. grabWindow() takes the id of the top-level window, so
    // the corner of the canvas is first converted to that window's coordinates. settle() comes
    // before it, so that pending painting is done when the picture is taken.
    const auto shown = [&] {
        settle();
        const QPoint origin = canvas->mapTo(canvas->window(), QPoint());
        return QGuiApplication::primaryScreen()
            ->grabWindow(canvas->window()->winId(), origin.x(), origin.y(), canvas->width(), canvas->height())
            .toImage();
    };
    // An empty canvas has few colours, a panorama of photographs has many. The wait is needed
    // because the picture may appear only some time after process() has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return coloursIn(shown()) > 500; }, 30'000));
}

TEST(WindowJob, AsksHowToMergeABracketThatOnlyTheAlignmentFinds)
{
    MainWindow window;
    // The middle view of a row shot at three exposures, in files without exposure tags: only the fitted exposures
    // tell the bracket, once the images are aligned.
    std::vector<Camera> cameras = smallRow();
    // The two copies keep the view of the middle camera and differ in exposure alone. With the
    // original at 0 they make a bracket of -2, 0 and 2, and as they are added last, they also come
    // last among the files.
    for (const double exposure : {-2.0, 2.0}) {
        Camera exposed = cameras[1];
        exposed.exposure = exposure;
        cameras.push_back(exposed);
    }
    QStringList arguments{"Vexlora", "-pA"};
    for (const std::wstring& photo : writePhotographs(window.folder, cameras))
        arguments << QString::fromStdWString(photo);

    bool asked = false;
    {
        // Accepts the dialog as it opens, so the mode checked at the end is the one it offers by
        // itself. The flag is needed as well, since the mode alone would not tell whether anybody
        // was asked. The block ends the handler's life before the checks.
        const NextModal<HdrModeDialog> user([&](HdrModeDialog& dialog) {
            asked = true;
            dialog.accept();
        });
        const CmdLineProcessor::Outcome job = CmdLineProcessor::process(arguments);
        EXPECT_FALSE(job.failed);
    }
    EXPECT_TRUE(asked);
    EXPECT_EQ(window.project().panorama()->options.hdrMode, hdr::hdrExposureFusion);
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
    // The pattern comes back in the message as it was typed, which shows the user that it matched
    // no file.
    EXPECT_TRUE(shown.contains(pattern)) << shown.toStdString();
    EXPECT_EQ(window.project().panorama()->images.size(), 0u);
}

TEST(WindowJob, SaysWhyItDidNothingWhenTheArgumentsAreWrong)
{
    MainWindow window;
    const QString output = window.folder.qfile("no folder/pano.jpg");
    const QString itself = window.folder.qfile("itself.par");
    {
        QFile file(itself);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The parameter file names itself, so reading it to the end would never finish.
        file.write(("a.jpg -P " + itself).toUtf8());
    }
    const struct {
        QStringList arguments;
        QString said;
        bool ends; ///< only where a "-x" was given, here one that the parameter file took the place of
    } cases[] = {
        {{"Vexlora", "-zz", "a.jpg"}, "Die Option -zz gibt es nicht", false},
        {{"Vexlora", "-pA", "-o"}, "Auf -o muss ein Dateiname folgen", false},
        {{"Vexlora", "a.jpg", "-pf"}, "-pf", false},
        {{"Vexlora", "-P", window.folder.qfile("missing.par"), "a.jpg"}, window.folder.qfile("missing.par"), false},
        {{"Vexlora", "-pA", "-pR", "-o", output, "a.jpg"}, output, false},
        {{"Vexlora", "-i", window.folder.qfile("no folder")}, window.folder.qfile("no folder"), false},
        {{"Vexlora", "-P", itself, "-x"}, itself, true},
    };
    // The text and the handler are made anew in each round, as a message from the round before
    // could otherwise satisfy the search.
    for (const auto& [arguments, said, ends] : cases) {
        QString shown;
        const NextModal<QMessageBox> message([&](QMessageBox& box) {
            shown = box.text();
            box.accept();
        });
        const CmdLineProcessor::Outcome job = CmdLineProcessor::process(arguments);
        EXPECT_TRUE(job.failed);
        // A refused job leaves the window open so that the message can be read, except where -x
        // was given.
        EXPECT_EQ(job.quit, ends) << arguments.join(' ').toStdString();
        EXPECT_TRUE(shown.contains(said)) << arguments.join(' ').toStdString() << ": " << shown.toStdString();
    }
}

TEST(WindowJob, SaysWhyItStoppedWhereTheEngineSaidNothing)
{
    MainWindow window;
    QStringList photos;
    for (const std::wstring& photo : writePhotographs(window.folder, smallRow()))
        photos << QString::fromStdWString(photo);
    // A single picture from another scene that also looks the opposite way, so it cannot overlap
    // the first photograph.
    const QString elsewhere = QString::fromStdWString(
        writePhotographs(window.folder, {{.width = 400, .height = 300, .yaw = 180, .hfov = 50}}, Scene(7), "other")
            .front());
    const QString output = window.folder.qfile("pano.jpg");
    // In these cases the arguments can be read, but the job cannot give what was asked for: a step
    // in a mode that lacks it, rendering without alignment, an output without rendering, an output
    // that is one of the inputs, and two images that do not overlap.
    const struct {
        QStringList arguments;
        QString said;
    } cases[] = {
        {QStringList{"-ms", "-pA"} + photos, "-pA gibt es nur im Panorama-Modus"},
        {QStringList{"-pR", "-o", output} + photos, "Die Bilder sind nicht ausgerichtet"},
        {QStringList{"-pA", "-o", output} + photos, "Ohne -pR wird nichts berechnet"},
        {QStringList{"-pA", "-pR", "-o", photos[1]} + photos, "ist eines der Eingabebilder"},
        {QStringList{"-pA", "-pR", "-o", output, photos[0], elsewhere}, "Keine zwei davon überlappen sich"},
    };
    for (const auto& [arguments, said] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QString shown;
        const NextModal<QMessageBox> message([&](QMessageBox& box) {
            shown = box.text();
            box.accept();
        });
        const CmdLineProcessor::Outcome job = CmdLineProcessor::process(QStringList{"Vexlora"} + arguments);
        EXPECT_TRUE(job.failed);
        EXPECT_FALSE(job.quit);
        EXPECT_TRUE(shown.contains(said)) << shown.toStdString();
    }
    // Checked once after all the rounds, as one file name serves the three cases that ask for a
    // new picture.
    EXPECT_FALSE(QFileInfo::exists(output));
}

TEST(WindowJob, SaysWhyTheSaveFailedAfterTheRender)
{
    MainWindow window;
    QStringList arguments{"Vexlora", "-pA", "-pR", "-ps", "0.5", "-o", window.folder.qfile("pano.jpg")};
    for (const std::wstring& photo : writePhotographs(window.folder, smallRow()))
        arguments << QString::fromStdWString(photo);
    QString shown;
    const NextModal<QMessageBox> message([&](QMessageBox& box) {
        shown = box.text();
        box.accept();
    });
    // The target passes the check before the render; only writing it finds the disk full.
    const CmdLineProcessor::Outcome job = (FullDisk(1000), CmdLineProcessor::process(arguments));
    // The temporary FullDisk lives until the end of the statement above. The limit therefore holds
    // for the whole job and is lifted again before these checks.
    EXPECT_TRUE(job.failed);
    EXPECT_FALSE(job.quit);
    EXPECT_TRUE(shown.contains(window.folder.qfile("pano.jpg"))) << shown.toStdString();
    // EFBIG is the error for a file that grows beyond its permitted size, which is how the
    // simulated full disk shows itself. The system's text is in the local encoding and has to be
    // converted before the search.
    EXPECT_TRUE(shown.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << shown.toStdString();
}

TEST(WindowJob, ARefusedRenderSaysWhyAndNotThatASaveFailed)
{
    MainWindow window;
    QStringList arguments{"Vexlora", "-pA", "-pR", "-o", window.folder.qfile("pano.jpg")};
    for (const std::wstring& photo : writePhotographs(window.folder, smallRow()))
        arguments << QString::fromStdWString(photo);
    // Stands before the change to PanoInterface, which is shared by the whole process, and lasts
    // until the end of the test.
    const InterfaceOverride override;
    // A temporary folder whose free space is unknown counts as full.
    PanoInterface->panoTempPath = [] { return std::wstring(L"/no/such/folder/"); };
    QString shown;
    const NextModal<QMessageBox> message([&](QMessageBox& box) {
        shown = box.text();
        box.accept();
    });
    testing::internal::CaptureStderr();
    const CmdLineProcessor::Outcome job = CmdLineProcessor::process(arguments);
    // Fetched directly after the job, which ends the capture, so that nothing the checks print is
    // mixed in.
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(job.failed);
    EXPECT_TRUE(shown.contains("temporärer Speicher")) << shown.toStdString();
    // The job stopped before there was anything to save, so a line about a failed save would send
    // the user looking in the wrong place.
    EXPECT_EQ(errors.find("Fehler beim Speichern des Panoramas"), std::string::npos) << errors;
    EXPECT_FALSE(QFileInfo::exists(window.folder.qfile("pano.jpg")));
}

} // namespace
} // namespace vlx::test
