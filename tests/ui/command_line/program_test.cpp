// Runs the real program as a script would: with an empty home folder and no display.

#include "files/project/project_file.h"
#include "support/huge_png.h"
#include "support/printed_page.h"
#include "support/row_project.h"
#include "support/scene_project.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gmock/gmock.h>

namespace vlx::test {
namespace {

using testing::HasSubstr;

// Starts the built program as a child process and judges it by what a script would see: its exit
// code, the text on its two output streams and the files it leaves behind. A test first lays out
// photographs, scans, projects or parameter files in a scratch folder, then hands one argument
// line to run(), which works in that folder and keeps both streams in the fixture for the
// assertions. A further run() overwrites those streams, so they have to be checked before it. The
// free functions below measure how alike two pictures are, for comparing a rendered sphere with
// the scene it was taken from.
class Program : public testing::Test {
protected:
    /// The exit code, or -1 when the program crashed or waited for a click.
    /// The user's language is `locale` where that is given, as LANG would set it.
    int run(const QString& arguments, const QByteArray& input = {}, const QString& locale = {})
    {
        // Four minutes for one job. When they are over, run() returns -1 and the QProcess
        // destructor kills the child, so a program that waits for a click cannot outlive its test.
        constexpr int patienceMilliseconds = 240'000;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The first three would give the child a display or a Qt platform of the developer's
        // machine. XDG_CONFIG_HOME goes before the .config folder under HOME, so left in place it
        // would lead past the empty home to real settings.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME"})
            environment.remove(variable);
        environment.insert("HOME", home.qfile(""));
        if (!locale.isEmpty()) {
            // These take precedence over LANG. One that the calling shell has set would otherwise
            // decide the language, and LANG below would have no effect.
            for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
                environment.remove(variable);
            environment.insert("LANG", locale);
        }

        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(folder.qfile(""));
        // The line is cut at each single space and quotes mean nothing here, so an argument with a
        // space in it cannot be passed this way and two spaces in a row give an empty argument. A
        // name with a space has to go through a parameter file, as "half size.jpg" does further
        // down.
        program.start(QCoreApplication::applicationDirPath() + "/Vexlora", arguments.split(' '));
        program.write(input);
        // Ends the child's standard input once the content is written. A job that reads its
        // arguments from /dev/stdin would otherwise wait for more until the time is up.
        program.closeWriteChannel();
        // Also false when the program could not be started, so a missing binary gives -1 as well.
        // QProcess collects both streams while it waits, so a talkative child does not block on a
        // full pipe.
        const bool ended = program.waitForFinished(patienceMilliseconds);
        output = program.readAllStandardOutput().toStdString();
        errors = program.readAllStandardError().toStdString();
        return ended && program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }

    // Null when the file is missing or cannot be decoded. Its width is then 0, so a size check
    // fails with a plain number instead of stopping the test run.
    QImage image(const QString& name) const { return QImage(folder.qfile(name)); }

    // Returns nothing because ASSERT_TRUE needs a void function. A failure there leaves this
    // helper but not the test that called it, which goes on with the failure recorded.
    void write(const QString& name, const QByteArray& content) const
    {
        QFile file(folder.qfile(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Kept apart from the working folder, so that anything the program stores under its home
    // cannot turn up in the folder listings that some tests compare.
    const ScratchFolder home;
    const ScratchFolder folder;
    // Starts with a space so that it can follow an option directly: "-x" + photos becomes "-x
    // photo0.png photo1.png photo2.png". The names are the ones writePhotographs() gives when no
    // other prefix is passed.
    const QString photos = " photo0.png photo1.png photo2.png";
    std::string output;
    std::string errors;
};

/// Of the grey values, so that the automatic exposure does not count.
double correlation(const QImage& a, const QImage& b)
{
    // One pass collects the sums that Pearson's coefficient needs. The loops follow the size of a,
    // so b has to be at least as large.
    double sumA = 0, sumB = 0, sumAA = 0, sumBB = 0, sumAB = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const double greyA = qGray(a.pixel(x, y));
            const double greyB = qGray(b.pixel(x, y));
            sumA += greyA;
            sumB += greyB;
            sumAA += greyA * greyA;
            sumBB += greyB * greyB;
            sumAB += greyA * greyB;
        }
    }
    const double n = a.width() * a.height();
    // Gain and offset of the brightness cancel out. Greys 0, 10, 20 against 5, 25, 45 give 3 *
    // 1150 - 30 * 75 = 1200 above and the root of 600 * 2400 = 1200 below, thus 1. A picture of
    // one single grey gives 0 / 0, which is not a number.
    return (n * sumAB - sumA * sumB) / std::sqrt((n * sumAA - sumA * sumA) * (n * sumBB - sumB * sumB));
}

/// The best correlation between a full sphere and the scene, over the middle of the picture and small misplacements.
double likenessToScene(const QImage& sphere, double yaw)
{
    // At 720 pixels for 360 degrees a pixel is half a degree, so a reach of 3 forgives a
    // misplacement of 1.5 degrees in each direction and tries 7 * 7 = 49 positions.
    constexpr int width = 720;
    constexpr int reach = 3;
    // 120 by 50 pixels round the centre (360, 180) of the reduced sphere, which is 60 by 25
    // degrees. A partial row leaves the rest of the sphere empty, so only the middle is worth
    // comparing.
    const QRect middle(width / 2 - 60, width / 4 - 25, 120, 50);
    // The aspect ratio is ignored so that the result is exactly 720 by 360 whatever size comes in.
    // The same rectangle then covers the same angles in both pictures.
    const auto reduced = [](const QImage& image) {
        return image.scaled(width, width / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage result = reduced(sphere).copy(middle);
    // Drawn at twice the width and reduced by the same smooth filter as the render, so that
    // neither picture is sharper than the other merely because of how it was made.
    const QImage truth = reduced(Scene().sphere(2 * width));

    // The lowest value a correlation can have. It also stays when a comparison yields no number,
    // as std::max keeps its first argument then.
    double best = -1;
    // The render has the viewing direction yaw in its middle, the scene has 0 there, so the window
    // in the scene moves by two pixels a degree: a yaw of 30 moves it 60 pixels to the right. The
    // fraction that int() drops is less than a pixel and lies within the reach. The window stays
    // inside the picture up to a yaw of about 148 degrees.
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            best = std::max(best, correlation(result, truth.copy(middle.translated(dx + int(yaw * width / 360), dy))));
    return best;
}

// Takes the whole way in one run, from loading and aligning to a full sphere and a viewer page. A
// job without trouble has to be silent, so both streams are compared with nothing at once.
TEST_F(Program, StitchesPhotographsIntoAPictureOfTheScene)
{
    const std::vector<Camera> cameras = smallRow();
    writePhotographs(folder, cameras);
    ASSERT_EQ(run("-pA -pR -pE -oi tour.html -o sphere.jpg -x" + photos), 0) << errors;
    EXPECT_EQ(output + errors, "");
    EXPECT_TRUE(QFile::exists(folder.qfile("tour.html")));

    const QImage sphere = image("sphere.jpg");
    // A sphere that keeps the resolution of the photographs is 2 pi focal distances wide. A frame
    // 400 pixels wide with a view of 50 degrees has a focal distance of 200 / tan(25°) = 429
    // pixels and so needs about 2695. The 3 percent leave room for the focal length that the
    // alignment arrives at.
    EXPECT_NEAR(sphere.width(), 2 * std::numbers::pi * cameras[0].focalDistance(), sphere.width() * 0.03);
    EXPECT_EQ(sphere.width(), 2 * sphere.height());
    // The sphere is expected to be centred on the middle photograph of the row, so that camera's
    // yaw tells where to look in the scene.
    EXPECT_GT(likenessToScene(sphere, cameras[1].yaw), 0.9);
}

TEST_F(Program, ShowsScansOfAFlatOriginalWholeAndFlatOnTheViewerPageAndInThePicture)
{
    // Scans are aligned as seen straight on, so that the page spans a fraction of a degree: on a page that looks
    // round a sphere it stood small in the middle of the narrowest view there is, and in a whole sphere it came out
    // a few dozen pixels wide.
    const QImage page = printedPage();
    // Strips 400 pixels wide that begin at 0, 200 and 400, so neighbours share half their width
    // and together they cover 800 pixels of the page. That is the width expected of both pictures
    // below. The scales of 1, 1.01 and 1.02 make the scans differ a little, and the tolerance of
    // 20 pixels takes that up.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(
            scanOf(page, {i * 200, 0, 400, 1400}, 0, 1 + 0.01 * i).save(folder.qfile(QString("scan%1.png").arg(i))));
    ASSERT_EQ(run("-pA -pR -oi page.html -o page.jpg -x scan0.png scan1.png scan2.png"), 0) << errors;
    // The viewer settings lie beside the page under its base name, so page.html brings page.json
    // with it.
    QFile settings(folder.qfile("page.json"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    // Text that is no JSON gives an empty document, and looking up a key in it gives an empty
    // string. Damaged settings therefore show up as a mismatch here and need no check of their
    // own.
    EXPECT_EQ(QJsonDocument::fromJson(settings.readAll())["image"]["projection"].toString().toStdString(), "planar");
    EXPECT_NEAR(image("page.jpg").width(), 800, 20);

    // The same scans with -pE, which asks for a full sphere. It cannot be honoured here, which is
    // a warning and no failure: the exit code stays 0 and the picture keeps its flat width. The
    // language is set because the wording is compared.
    ASSERT_EQ(run("-pA -pR -pE -o sphere.jpg -x scan0.png scan1.png scan2.png", {}, "en_GB.UTF-8"), 0) << errors;
    EXPECT_NEAR(image("sphere.jpg").width(), 800, 20);
    EXPECT_THAT(errors, HasSubstr("flat original, which cannot be laid round a sphere; -pE was not applied"));
}

TEST_F(Program, NamesTheImagesThatCouldNotBePlacedInTheUsersLanguage)
{
    writePhotographs(folder, smallRow());
    // Another scene seed gives other content. These two overlap one another but nothing in the
    // row, and the single picture of a third scene matches nothing at all, so both reasons for
    // leaving an image out occur.
    writePhotographs(folder, row({.width = 400, .height = 300, .hfov = 50}, 2, 30), Scene(2), "other");
    writePhotographs(folder, {{.width = 400, .height = 300, .hfov = 50}}, Scene(3), "stranger");
    const std::pair<const char*, const char*> languages[] = {
        {"en_GB.UTF-8",
         "Warning: 3 of 6 images could not be placed\n"
         "  These share control points with one another, but not with the panorama: other0.png, other1.png\n"
         "  Left out, as it shares no control points with any other image: stranger0.png\n"},
        {"de_DE.UTF-8",
         "Warnung: 3 von 6 Bildern konnten nicht platziert werden\n"
         "  Diese haben Passpunkte miteinander gemeinsam, aber nicht mit dem Panorama: other0.png, other1.png\n"
         "  Ausgelassen, da es mit keinem anderen Bild Passpunkte gemeinsam hat: stranger0.png\n"},
    };
    for (const auto& [locale, lines] : languages) {
        SCOPED_TRACE(locale);
        // The stranger stands between the two that belong together, so the expected lines show
        // that images are grouped by reason and not merely listed in the order given.
        ASSERT_EQ(run("-pA -x" + photos + " other0.png stranger0.png other1.png", {}, locale), 0) << errors;
        // Compares the whole stream, so any further line would fail too. Images left out are no
        // failure of the job, hence the exit code 0 above.
        EXPECT_EQ(errors, lines);
    }
    // One image is a count of its own in German and French.
    const std::pair<const char*, const char*> alone[] = {
        {"de_DE.UTF-8", "Warnung: 1 von 4 Bildern konnte nicht platziert werden\n"
                        "  Ausgelassen, da es mit keinem anderen Bild Passpunkte gemeinsam hat: stranger0.png\n"},
        {"fr_FR.UTF-8", "Avertissement : 1 des 4 images n'a pas pu être placée\n"
                        "  Laissée de côté, car elle n'a de points de contrôle en commun avec aucune autre image : "
                        "stranger0.png\n"},
    };
    for (const auto& [locale, lines] : alone) {
        SCOPED_TRACE(locale);
        ASSERT_EQ(run("-pA -x" + photos + " stranger0.png", {}, locale), 0) << errors;
        EXPECT_EQ(errors, lines);
    }
}

TEST_F(Program, NamesTheFirstTenOfImagesLeftOutForOneReasonInOneLine)
{
    // The panorama is the largest set of the three; each group and each blank frame was a line of its own.
    writePhotographs(folder, row({.width = 400, .height = 300, .hfov = 50}, 14, 15));
    writePhotographs(folder, row({.width = 400, .height = 300, .hfov = 50}, 12, 20), Scene(2), "other");
    writePhotographs(folder, row({.width = 400, .height = 300, .hfov = 50}, 2, 30), Scene(4), "third");
    // A plain area has no detail that could be matched, so these frames share control points with
    // nothing. Each gets its own shade below, so that no two of the files are the same picture.
    QImage grey(400, 300, QImage::Format_RGB32);
    QString files;
    for (int i = 0; i < 14; ++i)
        files += QString(" photo%1.png").arg(i);
    // The two kinds alternate on the command line, so each list in the warning has to be gathered
    // from scattered places.
    for (int i = 0; i < 12; ++i) {
        files += QString(" other%1.png grey%1.png").arg(i);
        grey.fill(QColor(100 + 10 * i, 128, 128));
        ASSERT_TRUE(grey.save(folder.qfile(QString("grey%1.png").arg(i))));
    }
    ASSERT_EQ(run("-pA -x" + files + " third0.png third1.png"), 0) << errors;
    // Of 14 + 12 + 12 + 2 = 40 images the row of 14 is placed and 26 are not. The limit of ten
    // names holds for each group by itself: twelve others become ten and 2 more, while the two of
    // the third scene are still named in full.
    EXPECT_EQ(errors, "Warning: 26 of 40 images could not be placed\n"
                      "  These share control points within groups (separated by semicolons), but not with the "
                      "panorama: other0.png, other1.png, other2.png, other3.png, other4.png, other5.png, other6.png, "
                      "other7.png, other8.png, other9.png and 2 more; third0.png, third1.png\n"
                      "  Left out, as they share no control points with any other image: grey0.png, grey1.png, "
                      "grey2.png, grey3.png, grey4.png, grey5.png, grey6.png, grey7.png, grey8.png, grey9.png and 2 "
                      "more\n");
}

TEST_F(Program, SaysThatAFrameLeftOutForItsCoarsePixelsWasLookedAtInTheDetailOfTheOthers)
{
    writePhotographs(folder, smallRow());
    // The stranger spreads 100 pixels over 50 degrees, a quarter of the detail of the row, hence
    // the 4.0 in the line. It also shows another scene, so it stays unmatched even when the others
    // are brought down to its detail.
    writePhotographs(folder, {{.width = 100, .height = 75, .hfov = 50}}, Scene(3), "stranger");
    ASSERT_EQ(run("-pA -x" + photos + " stranger0.png"), 0) << errors;
    EXPECT_EQ(errors, "Warning: 1 of 4 images could not be placed\n"
                      "  Left out, as it shows the view 4.0 times coarser than the finest images and shares no "
                      "control points with any other image, also at their detail: stranger0.png\n");
}

TEST_F(Program, SaysThatTheLeanOfAColumnIsAGuessNamingTheFirstTenOfALongOne)
{
    const std::string guess = "Warning: which way is up is a guess: the images were taken for one column tilted up "
                              "and down, not for a row shot with the camera on its side, and as they do not show how "
                              "far it leans, it was centred on the horizon: ";
    // Up to ten names are written out, a longer column that is the whole project is only counted,
    // and a longer one that is part of a project is cut after ten names: 13 - 10 gives the 3 more.
    const struct {
        int frames;
        bool stranger;
        std::string names;
    } cases[] = {
        {3, false, "photo0.png, photo1.png, photo2.png\n"},
        // Every image of the project is meant, and ten picked from them would read as if those were.
        {13, false, "all 13 images\n"},
        {13, true,
         "photo0.png, photo1.png, photo2.png, photo3.png, photo4.png, photo5.png, photo6.png, photo7.png, photo8.png, "
         "photo9.png and 3 more\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << (c.stranger ? " and a stranger" : ""));
        std::vector<Camera> column;
        QString files;
        // The pitch is centred on the horizon by integer division: three frames look at -10, 0 and
        // 10 degrees, thirteen run from -60 to 60. A frame sees about 38 degrees from top to
        // bottom, so steps of 10 overlap well. Files of the case before are overwritten, and only
        // those listed in files reach the program.
        for (int i = 0; i < c.frames; ++i) {
            column.push_back({.width = 400, .height = 300, .pitch = 10.0 * (i - c.frames / 2), .hfov = 50});
            files += QString(" photo%1.png").arg(i);
        }
        writePhotographs(folder, column);
        if (c.stranger) {
            writePhotographs(folder, {{.width = 400, .height = 300, .hfov = 50}}, Scene(3), "stranger");
            files += " stranger0.png";
        }
        ASSERT_EQ(run("-pA -x" + files), 0) << errors;
        // Only a part of the stream is compared, because the stranger brings a warning of its own
        // about an image that was not placed.
        EXPECT_THAT(errors, HasSubstr(guess + c.names));
    }
}

TEST_F(Program, SaysThatFramesWhoseLensNothingNamesWereTakenForAFisheyesByTheirBend)
{
    // Frames that a fisheye of 180 degrees across the diagonal fills, round the horizon, without a tag.
    std::vector<Camera> ring;
    // Six frames 60 degrees apart close the circle, and with a view of 150 degrees each shares 90
    // with the next. The diagonal is 577 pixels, so where the angle grows evenly from the centre,
    // 150 degrees over 480 pixels make 180 over the diagonal. The pitch alternates so that the
    // frames do not all lie on one line.
    for (int i = 0; i < 6; ++i)
        ring.push_back(
            {.width = 480, .height = 320, .yaw = 60.0 * i, .pitch = i % 2 ? 3.0 : -3.0, .hfov = 150, .fisheye = true});
    writePhotographs(folder, ring);
    const QString all = photos + " photo3.png photo4.png photo5.png";
    ASSERT_EQ(run("-pA -x" + all), 0) << errors;
    EXPECT_EQ(errors, "Warning: nothing names the lens of the images, and their control points bend as only a fisheye "
                      "that fills the frames bends them; they were aligned as a full-frame fisheye, -pl 0 aligns them "
                      "through an ordinary lens: photo0.png, photo1.png, photo2.png, photo3.png, photo4.png, "
                      "photo5.png\n");
    // A lens given is no decision of the program's.
    ASSERT_EQ(run("-pA -pl 1 -x" + all), 0) << errors;
    EXPECT_EQ(errors, "");
}

TEST_F(Program, SaysThatFramesWhoseDarkRimTheirOverlapsBelieWereAlignedThroughAnOrdinaryLens)
{
    // Untagged frames of a 39 mm lens whose light falls ever more steeply to black corners.
    writePhotographs(
        folder, row({.width = 300, .height = 400, .hfov = 37.8, .vignetting = 1.3, .vignettingPower = 0.5}, 8, 26));
    // Frames with a view of 37.8 degrees, 26 apart, overlap by nearly 12. These overlaps pin down
    // the focal length, and that is what lets the program overrule the dark rim, which taken alone
    // would speak for a circular fisheye.
    ASSERT_EQ(run("-pA -x" + photos + " photo3.png photo4.png photo5.png photo6.png photo7.png"), 0) << errors;
    EXPECT_THAT(errors, HasSubstr("Warning: the images show a dark rim like the image circle of a circular fisheye, "
                                  "but at the focal length that their overlaps show, 38 mm, it spans less than that "
                                  "of any fisheye; they were aligned through an ordinary lens, -pl 2 aligns them as "
                                  "a circular fisheye: photo0.png, photo1.png, photo2.png, photo3.png, photo4.png, "
                                  "photo5.png, photo6.png, photo7.png\n"));
}

TEST_F(Program, ScalesTheRenderAndTakesArgumentsFromAFile)
{
    writePhotographs(folder, smallRow());
    // The parameter file is the child's standard input here, so the second argument of run() holds
    // the real arguments. It works because run() closes that channel after writing.
    ASSERT_EQ(run("-P /dev/stdin", "-pA -pR -o full.jpg -x" + photos.toUtf8()), 0) << errors;

    ASSERT_TRUE(QDir(folder.qfile("")).mkdir("sub"));
    // Names after -i are taken relative to the folder it gives: the photographs need "../" and the
    // picture lands in sub. The quotes keep the name with a space together, which the plain
    // splitting in run() could not do.
    write("job.txt", "-pA -pR -ps 0.5 -i sub -o \"half size.jpg\" -x ../photo0.png ../photo1.png ../photo2.png\n");
    ASSERT_EQ(run("-P job.txt"), 0) << errors;

    const QSize full = image("full.jpg").size();
    const QSize half = image("sub/half size.jpg").size();
    // A full sphere is exactly twice as wide as high. A wider picture shows that without -pE only
    // the strip the row covers is rendered. Half the scale then halves both sides, give or take
    // two pixels of rounding.
    EXPECT_GT(full.width(), 2 * full.height());
    EXPECT_NEAR(half.width(), full.width() / 2.0, 2);
    EXPECT_NEAR(half.height(), full.height() / 2.0, 2);
}

TEST_F(Program, RendersAProjectButNeverOverItsFile)
{
    // The project is saved with alignment and exposure correction done, so -pR can render it
    // without -pA.
    SceneProject scene(ProcessingStep::exposureCorrected);
    ASSERT_TRUE(QDir(folder.qfile("")).mkdir("sub"));
    ASSERT_TRUE(ProjectFile::saveProject(folder.file("sub/a.pap"), &scene.project));

    ASSERT_EQ(run("sub/a.pap -pR -o out.jpg -x"), 0) << errors;
    int width = 0;
    int height = 0;
    // The engine that made the project gives the size it would render at, which the program has to
    // reach after reading the file back.
    scene.engine.projectedRenderSize(width, height);
    EXPECT_NEAR(image("out.jpg").width(), width, width * 0.02);

    // A project may also stand among the files after the options and may be aligned afresh. The
    // size has to come out the same within 2 percent.
    EXPECT_EQ(run("-pA -pR -o again.jpg -x sub/a.pap"), 0) << errors;
    EXPECT_NEAR(image("again.jpg").width(), width, width * 0.02);

    // The output is the project itself, spelt in a roundabout way. Comparing the two names as text
    // would not notice, so the paths have to be resolved before they are compared.
    EXPECT_EQ(run("sub/a.pap -pR -o ./sub/../sub/a.pap -x"), 1);
    // The refusal alone is not enough: a file opened for writing would already be emptied, so this
    // checks that the project can still be recognised.
    EXPECT_TRUE(ProjectFile::isProject(folder.file("sub/a.pap")));
}

TEST_F(Program, WarnsWhenTheScansOfADocumentLieAboveOneAnother)
{
    // Begins without cameras, so that the images are just those added by hand. They are called
    // added0.png, added1.png and so on in the order of the calls, which is how the warnings name
    // them.
    RowProject row(std::vector<Camera>{});
    // Two columns and two rows of scans of 300 by 260 pixels. Neighbours share about 90 pixels
    // across and 70 down, and the corners are a few pixels off a grid, as with scans laid by hand.
    for (const QPoint corner : {QPoint(0, 0), {210, 5}, {8, 190}, {215, 195}})
        row.add(Scene().scan({corner, QSize(300, 260)}));
    row.engine.setPanoType(tPanoramaType::document);
    ASSERT_TRUE(row.stitch());
    ASSERT_TRUE(ProjectFile::saveProject(folder.file("map.pap"), &row.project));

    // The document mode comes with the project, as the command line names none. Opening the file
    // is enough for the warning, without -pA or -pR, and it leaves the exit code at 0.
    EXPECT_EQ(run("map.pap -x"), 0) << errors;
    EXPECT_THAT(errors,
                HasSubstr("above one another or side by side in another order (added0.png, added2.png, added3.png)"));
}

TEST_F(Program, WarnsWhenTheScansOfADocumentLieTurnedAgainstEachOtherOrAtOtherScales)
{
    const QImage page = printedPage();
    // Each pair overlaps by 200 or 300 pixels but breaks what a document assumes, that scans
    // differ by a shift only. Two degrees between the scans move the far end of a 1400 pixel page
    // by about 49 pixels, and a scale of 1.012 moves it by about 17, so no shift can bring both
    // ends together.
    const struct {
        const char* scanning;
        QImage left, right;
        const char* warning;
    } cases[] = {
        {"turned", scanOf(page, {0, 0, 600, 1400}, -1), scanOf(page, {400, 0, 600, 1400}, 1),
         "turned by more than half a degree against the others (added0.png, added1.png), but a document only shifts "
         "them and shows parts twice or not at all; the panorama mode (-mm) aligns them where it finds an overlap "
         "between them, else only scanning them again laid straight helps"},
        {"at other scales", scanOf(page, {0, 0, 600, 1400}, 0), scanOf(page, {300, 0, 600, 1400}, 0, 1.012),
         "another scale than the others (added0.png, added1.png)"},
        {"fed a quarter turned", scanOf(page, {0, 0, 600, 1400}, 0),
         scanOf(page, {400, 0, 600, 1400}, 0).transformed(QTransform().rotate(90)),
         "Warning: one image lies turned against the others (added1.png), but a document only shifts it"},
    };
    // The names are bound by position, so their order has to follow the fields of the struct. The
    // project file is written anew in each round under the same name.
    for (const auto& [scanning, left, right, warning] : cases) {
        RowProject row(std::vector<Camera>{});
        row.add(left);
        row.add(right);
        row.engine.setPanoType(tPanoramaType::document);
        ASSERT_TRUE(row.stitch()) << scanning;
        ASSERT_TRUE(ProjectFile::saveProject(folder.file("page.pap"), &row.project)) << scanning;

        EXPECT_EQ(run("page.pap -x"), 0) << errors;
        EXPECT_THAT(errors, HasSubstr(warning)) << scanning;
    }
}

TEST_F(Program, AFailedJobSaysWhyAndLeavesNoOutput)
{
    writePhotographs(folder, smallRow());
    // A picture of another scene. Together with photo0.png it makes a pair that loads well but
    // cannot be aligned.
    writePhotographs(folder, {Camera{}}, Scene(/*seed=*/2), "elsewhere");
    write("broken.jpg", "no image");
    // Far more than any disk holds: refused before decoding.
    constexpr int hugeSide = 400'000;
    write("huge.png", hugePng(hugeSide));
    // Read in place of the "-x" after it, which the program still obeys.
    write("itself.par", ("-pA -pR -o out.jpg" + photos + " -P itself.par").toUtf8());
    // Taken after all the inputs exist and before the first job. QDir sorts by name, so two
    // listings of the same files are equal.
    const QStringList filesBefore = QDir(folder.qfile("")).entryList();

    // The jobs fail at different stages, from reading the arguments through loading, aligning and
    // rendering to saving, and each has to name its own reason. An option after -o does not count
    // as its file name, so "-o -x" fails just as -o at the very end does.
    const std::pair<QString, const char*> jobs[] = {
        {"-pA -pR -o out.jpg -x photo0.png broken.jpg", "Error loading images"},
        {"-pA -pR -o out.jpg -x photo0.png huge.png", "400000 × 400000"},
        {"-pA -pR -o out.jpg -x photo0.png elsewhere0.png", "Error aligning images"},
        {"-pR -o out.jpg -x" + photos, "Error rendering panorama"},
        {"-ms -pA -pR -o out.jpg -x" + photos, "panorama mode only"},
        {"-o out.jpg -x" + photos, "Error saving panorama!"},
        {"-i missing -pA -pR -o out.jpg -x" + photos, "Cannot find the folder"},
        {"-pA -pR -o ./photo1.png -x" + photos, "one of the input images"},
        {"-pA -pR -o missing/out.jpg -x" + photos, "Error saving panorama!"},
        {"-pA -pR -zz -o out.jpg -x" + photos, "unknown option -zz"},
        {"-pA -pR -x" + photos + " -o", "-o needs a file name"},
        {"-pA" + photos + " -o -x", "-o needs a file name"},
        {"-P itself.par -x", "the parameter file itself.par refers back to itself"},
    };
    // The checks are EXPECT and not ASSERT, so one job that goes wrong does not hide the others.
    // As the listing from before the loop is used throughout, a file left by one job also shows in
    // the rounds after it.
    for (const auto& [arguments, message] : jobs) {
        SCOPED_TRACE(arguments.toStdString());
        EXPECT_EQ(run(arguments), 1);
        EXPECT_THAT(errors, HasSubstr(message));
        EXPECT_EQ(QDir(folder.qfile("")).entryList(), filesBefore);
    }
}

TEST_F(Program, AnOutputAskedForInAModeWorkedInTheWindowIsRefusedInOneLineThatSaysSo)
{
    writePhotographs(folder, smallRow());
    const QStringList filesBefore = QDir(folder.qfile("")).entryList();
    const QString document = "Error saving panorama! The command line renders in the panorama mode only (-mm); work "
                             "in the document mode in the window.";
    // With or without -pA and -pR the line is the same: one about either sent the user to the other.
    const std::tuple<QString, QString, QString> jobs[] = {
        {"-md -pA -pR -o out.jpg", "en_GB.UTF-8", document},
        {"-md -o out.jpg", "en_GB.UTF-8", document},
        {"-md -pR -oi out.html", "en_GB.UTF-8", document},
        {"-ms -o out.jpg", "en_GB.UTF-8",
         "Error saving panorama! The command line renders in the panorama mode only (-mm); work in the classic "
         "single-row mode in the window."},
        {"-md -pR -o out.jpg", "de_DE.UTF-8",
         "Fehler beim Speichern des Panoramas! Die Befehlszeile berechnet nur im Panorama-Modus (-mm); im "
         "Dokumentmodus arbeiten Sie im Fenster."},
    };
    for (const auto& [arguments, locale, line] : jobs) {
        SCOPED_TRACE((arguments + ' ' + locale).toStdString());
        EXPECT_EQ(run(arguments + " -x" + photos, {}, locale), 1);
        // The whole stream has to equal this one line. A further line about a missing -pA or -pR
        // would fail here, where a search for a part would let it pass.
        EXPECT_EQ(QString::fromStdString(errors), line + '\n');
        EXPECT_EQ(QDir(folder.qfile("")).entryList(), filesBefore);
    }
}

TEST_F(Program, ASourceTooLargeIsNamedOnceWithItsSizeAndTheLimitInTheUsersLanguage)
{
    writePhotographs(folder, smallRow());
    write("huge.png", hugePng(400'000));
    const QString huge = folder.qfile("huge.png");
    // 400000² pixels of 8 bytes, and the limit, both in binary units as the preferences set them.
    const std::pair<const char*, QString> languages[] = {
        {"en_GB.UTF-8", "Error loading images\nThe image " + huge +
                            " has 400000 × 400000 pixels and needs 1192.1 GB "
                            "decoded, more than the 300 MB of memory"},
        {"de_DE.UTF-8", "Fehler beim Laden der Bilder\nDas Bild " + huge +
                            " hat 400000 × 400000 Pixel und braucht "
                            "entpackt 1192,1 GB, mehr als die 300 MB Arbeitsspeicher"},
    };
    // 400000 * 400000 * 8 bytes are 1.28e12, which divided by 1024³ gives 1192.1. The limit of
    // 300M is counted in the same units, and the decimal sign follows the language.
    for (const auto& [locale, start] : languages) {
        SCOPED_TRACE(locale);
        // Set in the test's own environment, which run() copies for the child at each call. It is
        // removed right after the run and before any check, so that the limit cannot reach another
        // test.
        qputenv("VEXLORA_MEMORY_LIMIT", "300M");
        const int result = run("-pA -pR -o out.jpg -x photo0.png huge.png", {}, locale);
        qunsetenv("VEXLORA_MEMORY_LIMIT");
        EXPECT_EQ(result, 1);
        EXPECT_THAT(errors, testing::StartsWith(start.toStdString()));
        EXPECT_EQ(QString::fromStdString(errors).count("huge.png"), 1) << errors;
        // Two lines in all, the general one and the reason. With the name counted above, this
        // rules out that the same image is reported once by the loader and again by the job.
        EXPECT_EQ(QString::fromStdString(errors).count('\n'), 2) << errors;
    }
}

TEST_F(Program, AMemoryLimitTooSmallForTheImagesIsSaidToBeSoAndNoFileIsBlamed)
{
    writePhotographs(folder, smallRow());
    const int count = int(smallRow().size());
    // A limit in bytes where megabytes were meant; two thirds of it are left for the images. Each count in the line
    // has a plural of its own.
    const struct {
        const char* limit;
        const char* locale;
        QString images;
        // Ends before the amount that the images need, as that depends on the program's own
        // estimate. The text in amounts is looked for separately and covers the numbers that
        // follow from the limit.
        QString start;
        const char* amounts;
    } languages[] = {
        {"64", "en_GB.UTF-8", photos, QString("Error: The %1 images need at least ").arg(count),
         "of the 64 bytes that the program may use, only 42 bytes remain."},
        {"64", "de_DE.UTF-8", photos, QString("Fehler: Die %1 Bilder brauchen ").arg(count),
         "von den 64 Byte, die das Programm belegen darf, bleiben dafür nur 42 Byte."},
        {"1", "en_GB.UTF-8", photos, QString("Error: The %1 images need at least ").arg(count),
         "of the 1 byte that the program may use, only 0 bytes remain."},
        // One byte is a count of its own in German and French, and so is none in French.
        {"1", "de_DE.UTF-8", photos, QString("Fehler: Die %1 Bilder brauchen ").arg(count),
         "von dem 1 Byte, das das Programm belegen darf, bleiben dafür nur 0 Byte."},
        {"1", "fr_FR.UTF-8", photos, QString("Erreur : Les %1 images demandent au moins ").arg(count),
         "du 1 octet que le programme peut occuper, il n'en reste que 0 octet."},
        {"64", "en_GB.UTF-8", " photo0.png", "Error: The image needs at least ", "its features and work images"},
        {"64", "de_DE.UTF-8", " photo0.png", "Fehler: Das Bild braucht für seine Merkmale ", "nur 42 Byte."},
        {"64", "fr_FR.UTF-8", " photo0.png", "Erreur : L'image demande au moins ", "des 64 octets"},
        {"1536", "en_GB.UTF-8", " photo0.png", "Error: The image needs",
         "of the 2 KB that the program may use, only 1 KB remains."},
        {"1536", "de_DE.UTF-8", " photo0.png", "Fehler: Das Bild braucht", "bleibt dafür nur 1 KB."},
    };
    // Two thirds of 64 bytes are 42 and of 1 byte 0, both cut off and not rounded. Of 1536 bytes
    // 1024 are left, which reads as 1 KB, while the limit itself, one and a half, is shown as 2
    // KB.
    for (const auto& [limit, locale, images, start, amounts] : languages) {
        SCOPED_TRACE(std::string(locale) + ", " + limit + "," + images.toStdString());
        qputenv("VEXLORA_MEMORY_LIMIT", limit);
        const int result = run("-pA -pR -o out.jpg -x" + images, {}, locale);
        qunsetenv("VEXLORA_MEMORY_LIMIT");
        EXPECT_EQ(result, 1);
        EXPECT_THAT(errors, testing::StartsWith(start.toStdString()));
        EXPECT_THAT(errors, HasSubstr(amounts));
        EXPECT_EQ(QString::fromStdString(errors).count('\n'), 1) << errors;
        EXPECT_FALSE(QFile::exists(folder.qfile("out.jpg")));
    }
}

TEST_F(Program, AMemoryLimitThatCannotBeReadIsIgnoredWithALineThatSaysSoAndOneInMegabytesIsNot)
{
    writePhotographs(folder, smallRow());
    // An empty start stands for a limit that is accepted. The value 8589934592G is 2^33 * 2^30 =
    // 2^63, just one more than the largest number allowed, and "300 MB" shows that a space before
    // the unit does no harm while one after it does.
    const struct {
        const char* limit;
        const char* locale;
        const char* start;
    } cases[] = {
        // Quoted, as a space at the end would not be seen.
        {"64MB ", "en_GB.UTF-8",
         "Warning: VEXLORA_MEMORY_LIMIT=\"64MB \" is ignored, as it is neither a whole number of bytes above 0 nor "
         "one followed by K, M, G, KB, MB or GB; the program may use "},
        {"1.5G", "de_DE.UTF-8",
         "Warnung: VEXLORA_MEMORY_LIMIT=\"1.5G\" wird nicht beachtet, da es weder eine ganze Zahl von Bytes über 0 "
         "ist noch eine, auf die K, M, G, KB, MB oder GB folgt; das Programm darf "},
        {"8589934592G", "en_GB.UTF-8",
         "Warning: VEXLORA_MEMORY_LIMIT=\"8589934592G\" is ignored, as it is more bytes than the program can count "
         "(at most 2^63 - 1); the program may use "},
        {"300 MB", "en_GB.UTF-8", ""},
        {"300M", "en_GB.UTF-8", ""},
        {"300MB", "en_GB.UTF-8", ""},
    };
    for (const auto& [limit, locale, start] : cases) {
        SCOPED_TRACE(limit);
        qputenv("VEXLORA_MEMORY_LIMIT", limit);
        const int result = run("-pA -pR -o out.jpg -x" + photos, {}, locale);
        qunsetenv("VEXLORA_MEMORY_LIMIT");
        // A limit that cannot be read is no reason to refuse the work, so the job has to succeed
        // in all cases and write its picture.
        EXPECT_EQ(result, 0) << errors;
        // Any text starts with an empty one, so for the accepted limits this proves nothing. There
        // the line count of 0 and the empty pattern below do the work.
        EXPECT_THAT(errors, testing::StartsWith(start));
        // One line, and the limit that holds instead, as other amounts read.
        EXPECT_EQ(QString::fromStdString(errors).count('\n'), *start ? 1 : 0) << errors;
        // The pattern has to match the whole stream, so it pins down the end of the line: an
        // amount with at most one decimal and a unit, followed in German by the verb.
        EXPECT_THAT(errors, testing::MatchesRegex(*start ? ".* [0-9]+([.,][0-9])? [KMG]B( belegen)?\n" : "")) << errors;
        EXPECT_FALSE(image("out.jpg").isNull());
    }
}

TEST_F(Program, AnOutputThatCannotBeWrittenIsRefusedBeforeTheWorkAndSaysWhy)
{
    writePhotographs(folder, smallRow());
    ASSERT_TRUE(QDir(folder.qfile("")).mkdir("sub"));
    // The link itself exists but its target lies in a folder that does not, so writing through it
    // fails although the name is found.
    ASSERT_TRUE(QFile::link("/no/such/folder/a.jpg", folder.qfile("dangling.jpg")));
    // Opening /dev/full succeeds and only writing to it fails, so a trial opening would not find
    // it out; it is refused for not being a regular file. The other reasons are the system's own
    // words for the error.
    const std::pair<QString, const char*> outputs[] = {
        {"-o sub", "sub: Is a directory"},
        {"-o /dev/full", "full: Not a regular file"},
        {"-o missing/out.jpg", "out.jpg: No such file or directory"},
        {"-o dangling.jpg", "dangling.jpg: No such file or directory"},
        {"-oi missing/tour.html", "tour.html: No such file or directory"},
    };
    for (const auto& [output, reason] : outputs) {
        SCOPED_TRACE(output.toStdString());
        EXPECT_EQ(run("-pA -pR " + output + " -x" + photos), 1);
        EXPECT_THAT(errors, HasSubstr(std::string("Error saving panorama!\nCannot write ")));
        EXPECT_THAT(errors, HasSubstr(reason));
    }
}

TEST_F(Program, AProjectWithoutItsPhotographsFailsWithoutAskingWhereTheyAre)
{
    SceneProject scene(ProcessingStep::exposureCorrected);
    ASSERT_TRUE(ProjectFile::saveProject(folder.file("a.pap"), &scene.project));
    // Removed only after saving, so the project is sound and still refers to the photograph.
    ASSERT_TRUE(QFile::remove(QString::fromStdWString(scene.paths[1])));

    EXPECT_EQ(run("a.pap -pR -o out.jpg -x"), 1);
    EXPECT_THAT(errors, HasSubstr("photo1.png"));
    // A question would carry a question mark. A program that really waited for the answer would
    // end as -1 after the patience of run(), and not as 1.
    EXPECT_THAT(errors, testing::Not(HasSubstr("?")));
    EXPECT_FALSE(QFile::exists(folder.qfile("out.jpg")));
}

TEST_F(Program, AnOutputNamedOnTheCommandLineIsWhatItsNameSaysAndAllThatIsWritten)
{
    SceneProject scene(ProcessingStep::exposureCorrected);
    // The project carries three outputs of its own, an ordinary picture, one of high dynamic range
    // and a page. The -o on the command line has to replace them all, and the planned TIFF format
    // must not decide what goes into x.jpg.
    SavePanoramaSettings& planned = scene.project.saveSettings();
    planned.ldrFileName = folder.file("planned.tif");
    planned.ldrFormatID = Formats->tiffFormat;
    planned.hdrFileName = folder.file("planned.exr");
    planned.hdrFormatID = Formats->exrFormat;
    planned.html5FileName = folder.file("planned.html");
    ASSERT_TRUE(ProjectFile::saveProject(folder.file("a.pap"), &scene.project));
    writePhotographs(folder, smallRow());

    // The first bytes of a JPEG and of a PNG file tell what was really written, whatever the name
    // says. In the second one the escape ends before the P, as that is no hexadecimal digit.
    const std::pair<QString, QByteArray> jobs[] = {{"a.pap -pR -o x.jpg -x", "\xFF\xD8\xFF"},
                                                   {"a.pap -pR -o x.png -x", "\x89PNG"},
                                                   {"-pA -pR -o x.png -x" + photos, "\x89PNG"}};
    for (const auto& [arguments, signature] : jobs) {
        SCOPED_TRACE(arguments.toStdString());
        ASSERT_EQ(run(arguments), 0) << errors;
        // The output is the fourth word of each job, counted from 0: "a.pap -pR -o x.jpg -x" gives
        // x.jpg. A job added to the list has to keep its file name in that place.
        QFile written(folder.qfile(arguments.section(' ', 3, 3)));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(written.read(8).startsWith(signature));
        // Joined into one string, so that a failure shows which of the planned files was written
        // after all.
        EXPECT_EQ(QDir(folder.qfile("")).entryList({"planned*"}).join(' ').toStdString(), "");
    }
}

TEST_F(Program, PrintsItsUsage)
{
    EXPECT_EQ(run("-h"), 0) << errors;
    EXPECT_THAT(output, HasSubstr("/Vexlora [option] ... [file(s)] ...\n"));
    // Counts the lines that are not empty, so the help text cannot change its length unnoticed.
    // Whoever adds or removes a line there has to change the number here.
    EXPECT_EQ(QString::fromStdString(output).split('\n', Qt::SkipEmptyParts).size(), 27);
}

} // namespace
} // namespace vlx::test
