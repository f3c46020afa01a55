/*
 * Checks the German texts and questions with which the user is told what an alignment found and is
 * asked about unequal focal lengths. Scenes of synthetic frames are brought to a processing step;
 * the tests then write file tags, alignment results or presets into the engine by hand and compare
 * what the text functions return, so one aligned scene can serve many wordings. Such state stays
 * in the engine until it is reset, so the order of steps within a test matters. Questions open
 * modal boxes, so whatever answers a box, a `NextModal` or a polling timer, has to be in place
 * before the call that opens it.
 */
#include "core/math/angle_units.h"
#include "geometry/lens/image_distortion.h"
#include "support/camera_tags.h"
#include "support/modal.h"
#include "support/row_project.h"
#include "support/scene_project.h"
#include "support/window_services.h"
#include "ui/shell/commands/lens_guess.h"
#include "ui/shell/commands/stitch_questions.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace vlx::test {
namespace {

// `millimetres` is indexed by image without a check, so it needs at least one entry per image. The
// tags that an image had are replaced.
void tagFocalLengths(PanoramaBase& panorama, const std::vector<unsigned>& millimetres)
{
    // The helper takes the real length in tenths of a millimetre and the 35 mm equivalent in whole
    // ones: 28 becomes 280 and 28. Both name the same length, as on a full-frame body, so the
    // number passed is the one that the texts show.
    for (int i = 0; i < panorama.images.size(); ++i)
        panorama.images[i]->metadata.exif =
            std::make_unique<ExifInfo>(cameraTags("Test", "Test", millimetres[size_t(i)] * 10, millimetres[size_t(i)]));
}

/// The answer of a check that should ask nothing; a question fails the test and is cancelled.
FocalLengthsAnswer answerUnasked(PanoramaBase& panorama)
{
    // The check returns only once its question is closed. The timer still fires while a box is
    // open, so an unexpected question ends in a failure with its text instead of a test that
    // hangs.
    QTimer watch;
    // With no modal widget open the cast gets a null pointer and yields one, so the ticks before
    // and between boxes do nothing.
    QObject::connect(&watch, &QTimer::timeout, [] {
        if (auto* box = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "asked: " << box->text().toStdString();
            box->reject();
        }
    });
    // Started before the check, since nothing after that call runs while a question is open.
    watch.start(5);
    return EqualFocalLengthCheck(panorama);
}

/// A row of `count` frames at the 35 mm focal lengths `lengths`, in turn.
std::vector<Camera> zoomRow(int count, const std::vector<double>& lengths)
{
    // `lengths` must not be empty, as its size is the divisor of the modulo below.
    std::vector<Camera> cameras;
    for (int i = 0; i < count; ++i) {
        // With {28, 45}, frames 0 and 2 get 28 mm and frames 1 and 3 get 45 mm. Half of the 36 mm
        // film width over the length gives half the field: 2 · atan(18 / 28) is 65.5 degrees, 2 ·
        // atan(18 / 45) is 43.6. At steps of 22 degrees such neighbours share about 32.7 + 21.8 -
        // 22 = 32.5 degrees.
        const double length = lengths[size_t(i) % lengths.size()];
        cameras.push_back(
            {.width = 480, .height = 320, .yaw = 22.0 * i, .hfov = 2 * toDegrees(std::atan(18 / length))});
    }
    return cameras;
}

// One aligned row serves all wordings here. Its flags are set by hand, each case taking back what
// the one before it set, and the tags stay as they are, which is why the later paragraphs follow
// `oneFound`.
TEST(StitchQuestions, AnAlignmentTellsTheLensesThatItDecidedOnAndNamesTheirFiles)
{
    // Aligned already, so the engine holds a found length, the 37 mm of the texts below, while its
    // files name none yet.
    const SceneProject shots(ProcessingStep::exposureCorrected);
    PanoramaMultiRow& engine = shots.engine;
    EXPECT_EQ(lensesFoundText(engine), "");
    // The files name two lengths, and the pictures one.
    tagFocalLengths(engine, {30, 53, 30});
    // Kept as the expected opening of the texts below: the files go on naming 30 and 53 mm
    // whatever else is set.
    const QString oneFound = lensesFoundText(engine);
    EXPECT_EQ(oneFound.toStdString(),
              "Die Dateien nennen unterschiedliche Brennweiten (30 mm: photo0.png, photo2.png; 53 mm: photo1.png), die "
              "Ausrichtung fand aber für alle Bilder dieselbe: 37 mm: photo0.png, photo1.png, photo2.png.");
    // Scans of a flat original have scales, not focal lengths.
    engine.flatOriginal = true;
    // The unequal tags are still there, so the flag silences the paragraph about them too, not
    // just the one about a doubtful length.
    EXPECT_EQ(lensesFoundText(engine), "");
    engine.flatOriginal = false;
    // Adds a second paragraph after a blank line. The first one stays, so a finding about the lens
    // does not displace the one about the lengths.
    engine.takenForFisheyeByBend = true;
    EXPECT_EQ(
        lensesFoundText(engine).toStdString(),
        oneFound.toStdString() +
            "\n\nWeder die Dateien noch die Vorgaben nennen das Objektiv der Bilder, und ihre Kontrollpunkte "
            "krümmen sich, wie es nur ein Fisheye tut, das die Bilder ausfüllt. Sie wurden daher als "
            "Vollformat-Fisheye ausgerichtet (photo0.png, photo1.png, photo2.png). Unter „Panorama › Bearbeiten › "
            "Vorgaben/Brennweite ändern...“ lässt sich ein anderes Objektiv wählen; „OK“ richtet die Bilder dann "
            "damit neu aus.");
    // Frames whose rim was taken for a fisheye's circle until the length that their overlaps showed belied it.
    engine.takenForFisheyeByBend = false;
    // Set only after the flag for the bend is cleared; the expected text has a paragraph for one
    // finding at a time.
    engine.circlesBeliedByLength = true;
    EXPECT_EQ(lensesFoundText(engine).toStdString(),
              oneFound.toStdString() +
                  "\n\nDie Bilder zeigen einen dunklen Rand wie den Bildkreis eines zirkularen Fisheyes, doch bei der "
                  "Brennweite, die ihre Überlappungen zeigen, 37 mm, umfasst er weniger als der jedes Fisheyes. Sie "
                  "wurden daher durch ein gewöhnliches Objektiv ausgerichtet (photo0.png, photo1.png, photo2.png). "
                  "Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich das zirkulare Fisheye "
                  "wählen; „OK“ richtet die Bilder dann damit neu aus.");
    // An open row whose points told the length so loosely that the width may be two degrees off.
    engine.circlesBeliedByLength = false;
    // The 2.1 degrees are not quoted: the text says "ein Grad oder mehr". What the figure decides
    // is whether the doubt is told, as the half degree at the end of this test shows.
    engine.rowLengthDoubt = {.spread = 0.012, .degrees = 2.1};
    EXPECT_EQ(lensesFoundText(engine).toStdString(),
              oneFound.toStdString() +
                  "\n\nDie Brennweite der Bilder ließ sich nicht finden: Keine Datei nennt sie, und die Überlappungen "
                  "entlang ihrer offenen Reihe verraten sie nur ungenau. Sie wurden mit der Brennweite ausgerichtet, "
                  "die diese am ehesten zeigen, sodass das Panorama um ein Grad oder mehr zu schmal oder zu breit sein "
                  "kann (photo0.png, photo1.png, photo2.png). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite "
                  "ändern...“ lässt sich die Brennweite angeben; „OK“ richtet die Bilder dann damit neu aus.");
    // Points that do not tell the length at all give no figure for the width either.
    engine.rowLengthDoubt = VxRegistration::RowLengthDoubt::notToldAtAll();
    // Here the text must not promise a size for the error, so "um ein Grad oder mehr" gives way to
    // "weit zu schmal oder zu breit".
    EXPECT_EQ(lensesFoundText(engine).toStdString(),
              oneFound.toStdString() +
                  "\n\nDie Brennweite der Bilder ließ sich nicht finden: Keine Datei nennt sie, und die Überlappungen "
                  "entlang ihrer offenen Reihe verraten sie gar nicht, sodass das Panorama weit zu schmal oder zu "
                  "breit sein kann; um wie viel, zeigen sie nicht (photo0.png, photo1.png, photo2.png). Unter "
                  "„Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die Brennweite angeben; „OK“ "
                  "richtet die Bilder dann damit neu aus.");
    // Overlaps without the perspective of a turned camera, as those of scans of a page that bulges.
    engine.rowLengthDoubt.turnSeen = false;
    // Changes one member of the doubt set above, so this is still a length not told at all. The
    // missing turn alone switches the wording to that of scans, where the length matters only if
    // the images are photographs.
    EXPECT_EQ(
        lensesFoundText(engine).toStdString(),
        oneFound.toStdString() +
            "\n\nDie Überlappungen der Bilder entlang ihrer offenen Reihe zeigen keine Perspektive einer "
            "zwischen ihnen gedrehten Kamera, wie Scans einer flachen Vorlage keine zeigen. Sind es Fotos, ließ "
            "sich ihre Brennweite nicht finden, da keine Datei sie nennt, und das Panorama kann weit zu schmal "
            "oder zu breit sein (photo0.png, photo1.png, photo2.png). Unter „Panorama › Bearbeiten › "
            "Vorgaben/Brennweite ändern...“ lässt sich die Brennweite dann angeben; „OK“ richtet die Bilder damit "
            "neu aus.");
    // A row kept at the length named for it, which its overlaps neither bear out nor correct.
    engine.rowLengthDoubt = VxRegistration::RowLengthDoubt::notToldAtAll();
    // The whole doubt was assigned anew just before, which drops the `turnSeen = false` of the
    // previous case; otherwise two conditions would be mixed.
    engine.rowLengthDoubt.named = true;
    EXPECT_EQ(lensesFoundText(engine).toStdString(),
              oneFound.toStdString() +
                  "\n\nDie Bilder wurden mit der Brennweite ausgerichtet, die für sie genannt ist, 37 mm, und ihre "
                  "Überlappungen entlang ihrer offenen Reihe verraten kaum, ob sie stimmt: Ist sie falsch, wird das "
                  "Panorama zu schmal oder zu breit (photo0.png, photo1.png, photo2.png). Unter „Panorama › "
                  "Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die richtige Brennweite angeben; „OK“ "
                  "richtet die Bilder dann damit neu aus.");
    // A row whose points put another length in place of the one named, and tell that one loosely too.
    engine.rowLengthDoubt = {.spread = 0.05, .degrees = 3, .overruled = true};
    // Assigning the whole struct also drops `named`, so the wording comes from `overruled` alone.
    // The length shown is again the 37 mm aligned at, not the one that was set aside.
    EXPECT_EQ(lensesFoundText(engine).toStdString(),
              oneFound.toStdString() +
                  "\n\nDie Bilder wurden mit einer anderen Brennweite als der für sie genannten ausgerichtet, 37 mm, "
                  "doch ihre Überlappungen entlang ihrer offenen Reihe verraten auch diese nur ungenau, sodass das "
                  "Panorama um ein Grad oder mehr zu schmal oder zu breit sein kann (photo0.png, photo1.png, "
                  "photo2.png). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die richtige "
                  "Brennweite angeben; „OK“ richtet die Bilder dann damit neu aus.");
    // Back to the case of the named length, this time to see which length is written once the
    // lenses bend.
    engine.rowLengthDoubt = VxRegistration::RowLengthDoubt::notToldAtAll();
    engine.rowLengthDoubt.named = true;
    // A bent lens is held at the centre of its frames, where the length was named, and told there.
    std::vector<std::unique_ptr<VxRegistration::ImageDistortion>> straight;
    // Swaps the lens of each frame for a bent one and keeps the old ones in image order, so that
    // they can be put back below.
    for (int i = 0; i < engine.images.size(); ++i) {
        straight.push_back(
            std::exchange(engine.images[i]->projection.lens, std::make_unique<VxRegistration::ImageDistortion>()));
        // The 0.03 makes the length at the centre 3 % longer: 37 mm times 1.03 is 38.1, written as
        // 38 mm.
        engine.images[i]->projection.lens->setLensTypeAndDistortion(0, 0, 0.03, 0, {}, {}, tLens::regular, 480, 320);
    }
    // Both paragraphs have to move to 38 mm together; a text that named 37 mm in one and 38 mm in
    // the other would contradict itself.
    EXPECT_EQ(lensesFoundText(engine).toStdString(),
              "Die Dateien nennen unterschiedliche Brennweiten (30 mm: photo0.png, photo2.png; 53 mm: photo1.png), die "
              "Ausrichtung fand aber für alle Bilder dieselbe: 38 mm: photo0.png, photo1.png, photo2.png.\n\nDie "
              "Bilder wurden mit der Brennweite ausgerichtet, die für sie genannt ist, 38 mm, und ihre Überlappungen "
              "entlang ihrer offenen Reihe verraten kaum, ob sie stimmt: Ist sie falsch, wird das Panorama zu schmal "
              "oder zu breit (photo0.png, photo1.png, photo2.png). Unter „Panorama › Bearbeiten › "
              "Vorgaben/Brennweite ändern...“ lässt sich die richtige Brennweite angeben; „OK“ richtet die Bilder "
              "dann damit neu aus.");
    // The comparisons below are with `oneFound`, which was written at 37 mm, so the bent lenses
    // have to go first.
    for (int i = 0; i < engine.images.size(); ++i)
        engine.images[i]->projection.lens = std::move(straight[size_t(i)]);
    // Half a degree is within what a row shows anyway.
    engine.rowLengthDoubt = {.spread = 0.003, .degrees = 0.5};
    // A doubt this small adds no paragraph, so the text is exactly the one from before any doubt
    // was set.
    EXPECT_EQ(lensesFoundText(engine), oneFound);
    // A named length does not lower the bar: the doubt stays untold at half a degree.
    engine.rowLengthDoubt.named = true;
    EXPECT_EQ(lensesFoundText(engine), oneFound);
}

// Goes through the two sources of a length that can disagree with the alignment, the files and the
// preset, and the wording for each.
TEST(StitchQuestions, AnAlignmentTellsOfThePresetFocalLengthAndOfLengthsWithoutASensorSizeAsTheJobDoes)
{
    // Aligned before any tags are set, so the length found comes from the scene and not from the
    // lengths written below.
    const SceneProject shots(ProcessingStep::exposureCorrected);
    PanoramaMultiRow& engine = shots.engine;
    const QString names = "photo0.png, photo1.png, photo2.png";
    // Files that give a length but no sensor size do give a length: only no field of view.
    for (InputImage* image : engine.images)
        image->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", 250, 0));
    // The same doubt as in the test above, but there no file named a length. Here 250 tenths with
    // an equivalent of 0 are told as 25 mm without a sensor size, and the advice offers the choice
    // of a camera as well.
    engine.rowLengthDoubt = {.spread = 0.012, .degrees = 2.1};
    EXPECT_EQ(lensesFoundText(engine).toStdString(),
              "Die Brennweite der Bilder ließ sich nicht finden: Die Dateien nennen 25 mm, aber nicht die Größe des "
              "Sensors, ohne die sich daraus kein Blickfeld ergibt, und die Überlappungen entlang ihrer offenen Reihe "
              "verraten sie nur ungenau. Sie wurden mit der Brennweite ausgerichtet, die diese am ehesten zeigen, "
              "sodass das Panorama um ein Grad oder mehr zu schmal oder zu breit sein kann (" +
                  names.toStdString() +
                  "). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die Kamera oder die "
                  "Brennweite auf Kleinbild umgerechnet angeben; „OK“ richtet die Bilder dann damit neu aus.");
    // Cleared so that the texts below consist of the paragraph about the preset alone.
    engine.rowLengthDoubt = {};

    // The frames, aligned at 37 mm, preset at the files' 35 mm length or at one that the user gave.
    _panoconfig& config = engine.options.config;
    // `found` is a copy, while `config` refers to the engine's own options, so the presets written
    // below reach the text function and leave `found` as it was.
    const double found = config.focalLength;
    // The expected texts write the length as 37 mm, so they hold only while the alignment stays
    // near it.
    ASSERT_NEAR(found, 37, 0.5);
    // All three files name the same length, which keeps the paragraph about unequal lengths out of
    // the text.
    tagFocalLengths(engine, {40, 40, 40});
    EXPECT_EQ(lensesFoundText(engine).toStdString(),
              "Die Brennweite, die die Dateien nennen, 40 mm, passt nicht zu den Überlappungen der Bilder; sie wurden "
              "mit 37 mm ausgerichtet (" +
                  names.toStdString() + ").");
    // From here on the length counts as given by the user. With `useExif` off, the 40 mm still in
    // the tags are not told, which the last case, with its empty text, relies on.
    config.focalMode = FocalMode::estimated;
    config.useExif = false;
    config.focalTolerance = 30;
    // At the end of the range searched about it, 30 % longer.
    const double heldAtTheEnd = found / 1.3;
    // The search reaches 30 % beyond the given length. From 40 mm it reaches 52, so 37 lies inside
    // and is a plain mismatch. From 25 mm it ends at 32.5, so 37 lies outside and was shown by the
    // points. From 37 / 1.3, about 28.5 mm, it ends just at 37, so the alignment may have been
    // stopped there and the panorama may be bent. At the found length itself there is nothing to
    // tell.
    const struct {
        double given;
        QString text;
    } cases[] = {
        {40, "Die angegebene Brennweite, 40 mm, passt nicht zu den Überlappungen der Bilder; sie wurden mit 37 mm "
             "ausgerichtet (" +
                 names + ")."},
        {25, "Die Bilder passen nicht zur angegebenen Brennweite von 25 mm: Ihre Passpunkte zeigen 37 mm, womit sie "
             "ausgerichtet wurden (" +
                 names + ")."},
        {heldAtTheEnd,
         QString("Die Bilder passen nicht zur angegebenen Brennweite von %1 mm: Die Ausrichtung kam nur bis 37 mm, an "
                 "den Rand des Bereichs darum, und das Panorama kann verbogen oder verdoppelt sein (%2). Unter "
                 "„Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die richtige Brennweite angeben "
                 "oder die Vorgabe aufheben; „OK“ richtet die Bilder dann damit neu aus.")
             .arg(heldAtTheEnd, 0, 'f', 0)
             .arg(names)},
        {found, ""},
    };
    // Only the preset changes between the cases; the alignment is not run again.
    for (const auto& [given, text] : cases) {
        SCOPED_TRACE(given);
        config.presetFocalLength = given;
        EXPECT_EQ(lensesFoundText(engine).toStdString(), text.toStdString());
    }
}

// The paragraph needs three things together: images left out, a circle that may be mere fall-off,
// and no later finding that belied the circle. Each case or step below takes one of them away.
TEST(StitchQuestions, AnAlignmentSaysThatImagesLeftOutThroughAFisheyeGuessedFromCirclesMayFitAnOrdinaryLens)
{
    // Untagged frames whose light falls ever more steeply to black at the corners are taken for a circular fisheye's,
    // as the job takes them; a fisheye's circle whole within the frame is no ordinary lens's.
    const Camera steep{.width = 300, .height = 400, .hfov = 37.8, .vignetting = 1.3, .vignettingPower = 0.5};
    // 140 pixels is less than half the frame height of 150, so the whole circle is visible in the
    // frame.
    const Camera fisheye{.width = 400, .height = 300, .hfov = 190, .fisheye = true};
    const struct {
        const char* shooting;
        Camera camera;
        double circle; ///< radius in pixels of the black around the fisheye's frames
        int placed;    ///< the first images, as though the alignment had left out the others
        std::string text;
    } cases[] = {
        {"a fall-off taken for a circle, half of the row left out", steep, 0, 2,
         "Weder die Dateien noch die Vorgaben nennen eine Brennweite, und die Bilder wurden nach dem Bildkreis, den "
         "sie zeigen, für die eines zirkularen Fisheyes gehalten. Auch ein gewöhnliches Objektiv, dessen Licht an den "
         "Ecken schwarz wird, zeigt einen solchen, und durch ein gewöhnliches Objektiv lassen sich diese ausgelassenen "
         "Bilder vielleicht platzieren (photo2.png, photo3.png). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite "
         "ändern...“ lässt sich das gewöhnliche Objektiv wählen; „OK“ richtet die Bilder dann damit neu aus."},
        {"the same with every image placed", steep, 0, 4, ""},
        {"a fisheye's circle whole within the frame", fisheye, 140, 2, ""},
    };
    for (const auto& [shooting, camera, circle, placed, text] : cases) {
        SCOPED_TRACE(shooting);
        // A new scene for each case, so that the flag set at the end of one does not reach the
        // next.
        SceneProject scene(ProcessingStep::empty, row(camera, 4, camera.fisheye ? 90 : 26));
        // A radius of 0 leaves the frames as rendered: the steep lens darkens its corners by
        // itself.
        if (circle > 0)
            blackenOutside(scene.paths, circle);
        PanoramaMultiRow& engine = scene.engine;
        advance(scene.project, scene.paths, ProcessingStep::imagesLoaded);
        // Both cameras end up with the same lens type, so the type cannot tell a fall-off from a
        // real circle. The returned flag carries that difference to the text and has to be kept
        // from the guess until after the alignment.
        const bool circlesMayBeFallOff = guessFisheyeLens(engine);
        EXPECT_EQ(engine.lensType(), tLens::circularFisheye);
        // No alignment runs here. The list of placed images is filled by hand, and the images
        // missing from it count as left out: with 2 of 4 placed, those are photo2.png and
        // photo3.png.
        engine.connectedImages.clear();
        for (int i = 0; i < placed; ++i)
            engine.connectedImages.push_back(engine.images[i]);
        EXPECT_EQ(circleLensLeftOutText(engine, circlesMayBeFallOff).toStdString(), text);
        // Frames aligned through an ordinary lens after all were not left out for their circle.
        engine.circlesBeliedByLength = true;
        // The images left out and the returned flag are unchanged, so the finding about the length
        // alone silences the paragraph.
        EXPECT_EQ(circleLensLeftOutText(engine, circlesMayBeFallOff), "");
    }
}

// The standings are written into the matched pairs by hand, since the text is made from them and
// not from a new alignment.
TEST(StitchQuestions, AnAlignmentNamesThePairsWhosePointsItCouldNotGoBy)
{
    // Eight frames at steps of 45 degrees close a full ring. The first and the last are therefore
    // neighbours too, which the pair 0 and 7 below relies on.
    const SceneProject scene(ProcessingStep::exposureCorrected, row({.width = 400, .height = 300, .hfov = 70}, 8, 45));
    PanoramaMultiRow& engine = scene.engine;
    EXPECT_EQ(pairsInDoubtText(engine), "");

    using VxMatching::LinkStanding;
    // Set out of order on purpose: 2 and 3 before 0 and 7. The text lists pairs by image, not by
    // the order in which they were marked.
    engine.imageMatch.getMatchingPair(2, 3)->standing = LinkStanding::undecided;
    engine.imageMatch.getMatchingPair(5, 6)->standing = LinkStanding::outvoted;
    engine.imageMatch.getMatchingPair(0, 7)->standing = LinkStanding::undecided;
    const std::string outvoted = "Die Passpunkte dieser sich überlappenden Bilder stehen im Widerspruch zu allen "
                                 "anderen, wie auf einem Gegenstand nahe der Kamera oder einem, der sich zwischen "
                                 "den Aufnahmen bewegt hat. Nur die anderen platzieren sie daher, und ihre Naht kann "
                                 "eine Stufe zeigen: photo5.png und photo6.png.";
    const std::string undecided = "Diese sich überlappenden Bilder haben Punkte auf Dingen in zwei Entfernungen "
                                  "gemeinsam, und die anderen konnten nicht zeigen, welche davon die ferne Szene "
                                  "sind. Ihre Naht kann daher eine Stufe zeigen: photo0.png und photo7.png; photo2.png "
                                  "und photo3.png.";
    // Pairs of one standing share a paragraph, and the outvoted ones come first, although image 0
    // belongs to an undecided pair.
    EXPECT_EQ(pairsInDoubtText(engine).toStdString(), outvoted + "\n\n" + undecided);
    // The window's user reads it with what the alignment found of the lenses and gaps.
    const WindowServices services;
    // The box has to show the same words as the text function, with nothing added: this alignment
    // has no other finding to tell.
    const NextModal<QMessageBox> read([&](QMessageBox& box) {
        EXPECT_EQ(box.text().toStdString(), outvoted + "\n\n" + undecided);
        box.accept();
    });
    // The empty second argument stands for nothing told before, so the text counts as new and is
    // shown.
    tellAlignmentFound(engine, {}, /*circlesMayBeFallOff=*/false);
}

// Being laid to and fro is judged by shooting order and direction together, so the test sets both.
TEST(StitchQuestions, AnAlignmentNamesTheFilesThatItLaysToAndFro)
{
    // As shot, frames two apart are 50 degrees apart and 40 wide, so they do not overlap. Only
    // neighbours do, and the row gives no cause for a warning.
    const SceneProject scene(ProcessingStep::exposureCorrected, row({.width = 400, .height = 300, .hfov = 40}, 6, 25));
    PanoramaMultiRow& engine = scene.engine;
    // Gives the order of shooting, without which "taken in between" has no meaning.
    for (int i = 0; i < engine.images.size(); ++i)
        engine.images[i]->dateIndex = i;
    EXPECT_EQ(pairsInDoubtText(engine), "") << "the row as it was shot";
    // Folded onto a fence whose parts repeat every two steps, each shot lies on the one two before it.
    for (int i = 0; i < engine.images.size(); ++i)
        engine.images[i]->projection.orientation.yaw = i % 2 * 25;
    const std::string folded = "Die Ausrichtung legt Bilder aufeinander, zwischen denen ein anderes aufgenommen wurde, "
                               "als wäre die Kamera hin und her geschwenkt worden. Wiederholt sich ein Teil der Szene, "
                               "etwa ein Zaun oder eine Fassade, kann das Panorama auf die Kopien gefaltet sein: "
                               "photo0.png, photo1.png, photo2.png, photo3.png, photo4.png, photo5.png.";
    // Laid so, the frames also overlap where they share no points, which has a paragraph of its own.
    const QString text = pairsInDoubtText(engine);
    // Looks for the one paragraph among those separated by blank lines, so the test does not
    // depend on the wording or place of the other.
    EXPECT_TRUE(text.split("\n\n").contains(QString::fromStdString(folded))) << text.toStdString();
    // The window's user reads it after the alignment, as the command line's does.
    const WindowServices services;
    // Compares with the whole text, both paragraphs, as the user gets them in a single box.
    const NextModal<QMessageBox> read([&](QMessageBox& box) {
        EXPECT_EQ(box.text(), text);
        box.accept();
    });
    tellAlignmentFound(engine, {}, /*circlesMayBeFallOff=*/false);
}

// What was told is carried from pass to pass in `AlignmentTold`. A new text is shown only if the
// length moved further than the spread within which the points tell it.
TEST(StitchQuestions, ARepeatedPassTellsTheSameLensesAgainOnlyWhereALengthMovedBeyondWhatThePointsTell)
{
    const SceneProject zoom(ProcessingStep::exposureCorrected, zoomRow(3, {30, 53}));
    PanoramaMultiRow& engine = zoom.engine;
    const WindowServices services;
    // Runs one pass and counts the boxes that it opens, accepting each so that the pass can go on.
    // The pass's own result is dropped here, so the callers store it from within their lambda.
    const auto notesOf = [](const std::function<AlignmentTold()>& pass) {
        int notes = 0;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (auto* box = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++notes;
                box->accept();
            }
        });
        // Has to run before the pass, which waits for its box to be closed.
        user.start(5);
        pass();
        return notes;
    };
    // The repeated pass bends the lens of the first and the last frame, which is told at their centre, 3 % longer.
    const struct {
        const char* row;
        VxRegistration::RowLengthDoubt doubt;
        int notes;
    } cases[] = {
        {"told to 5 %", {.spread = 0.05, .degrees = 0.5}, 0},
        {"told to 1 %", {.spread = 0.01, .degrees = 0.5}, 1},
        {"a ring, whose length was not judged", {}, 1},
        {"not told at all", VxRegistration::RowLengthDoubt::notToldAtAll(), 0},
    };
    for (const auto& [row, doubt, notes] : cases) {
        SCOPED_TRACE(row);
        engine.rowLengthDoubt = doubt;
        // Takes off the bend that the previous case put on, so that the first pass again tells the
        // straight lenses. A frame without a lens object counts as unbent.
        for (const int i : {0, 2})
            engine.images[i]->projection.lens.reset();
        AlignmentTold first;
        // With nothing told before, the first pass shows its text whatever the doubt is.
        ASSERT_EQ(notesOf([&] { return first = tellAlignmentFound(engine, {}, /*circlesMayBeFallOff=*/false); }), 1);
        for (const int i : {0, 2}) {
            engine.images[i]->projection.lens = std::make_unique<VxRegistration::ImageDistortion>();
            engine.images[i]->projection.lens->setLensTypeAndDistortion(0, 0, 0.03, 0, {}, {}, tLens::regular, 480,
                                                                        320);
        }
        // The text differs in all four cases, also where no box is expected. Comparing the texts
        // alone would tell the user again each time.
        const QString bent = lensesFoundText(engine);
        ASSERT_NE(bent, first.text) << "the bend moves the length as written";
        AlignmentTold again;
        EXPECT_EQ(notesOf([&] { return again = tellAlignmentFound(engine, first, false); }), notes);
        // Where nothing was shown, the text stays the one last read. A later pass is then measured
        // against what the user knows, so small moves cannot add up unnoticed.
        EXPECT_EQ(again.text.toStdString(), (notes ? bent : first.text).toStdString());
        EXPECT_EQ(notesOf([&] { return tellAlignmentFound(engine, again, false); }), 0) << "told as it stands";
    }
}

// Covers the three ways out of the question, then the cases that decide whether it is asked.
TEST(StitchQuestions, OnlyASingleRowThatAlignsThroughOneLensAsksAboutUnequalFocalLengths)
{
    const WindowServices services;
    // Cancel is found by its role rather than its label, hence the null pointer in place of a
    // text.
    const struct {
        const char* button; ///< nullptr for Cancel
        FocalLengthsAnswer answer;
        bool remembered; ///< the next stitch asks no more
    } choices[] = {
        {"In den Panoramamodus wechseln", FocalLengthsAnswer::switchToPanorama, false},
        {"Als einzelne Reihe zusammenfügen", FocalLengthsAnswer::stitch, true},
        {nullptr, FocalLengthsAnswer::cancel, false},
    };
    // A new project for each choice. Cancel comes after the choice that is remembered and is still
    // asked, so the memory belongs to the project and not to the program.
    for (const auto& [button, answer, remembered] : choices) {
        SCOPED_TRACE(button ? button : "Cancel");
        RowProject row(zoomRow(3, {28, 45}));
        ASSERT_TRUE(row.load());
        tagFocalLengths(row.engine, {28, 45, 28});
        {
            const NextModal<QMessageBox> choose([button](QMessageBox& box) {
                EXPECT_TRUE(box.text().contains("(28 mm: photo0.png, photo2.png; 45 mm: photo1.png)"))
                    << box.text().toStdString();
                // The click closes the box and the return ends the search, so the failure below is
                // reached only if no button matched. It then rejects the box, so that the check
                // can return.
                for (QAbstractButton* offered : box.buttons())
                    if (button ? offered->text() == button : box.buttonRole(offered) == QMessageBox::RejectRole)
                        return offered->click();
                ADD_FAILURE() << "no such button";
                box.reject();
            });
            EXPECT_EQ(EqualFocalLengthCheck(row.engine), answer);
        }
        // The tags are as unequal as before, so the answer comes from the earlier choice and not
        // from a new comparison.
        if (remembered) {
            EXPECT_EQ(EqualFocalLengthCheck(row.engine), FocalLengthsAnswer::stitch);
        }
    }

    {
        // A second body with a smaller sensor: 30 mm on it shows what 45 mm shows on the first.
        RowProject bodies(zoomRow(3, {28, 45}));
        ASSERT_TRUE(bodies.load());
        tagFocalLengths(bodies.engine, {28, 45, 28});
        // 30 mm with an equivalent of 45 is a crop factor of 1.5. The lengths are compared and
        // named by their equivalent: the text has to say 45 mm, not the 30 mm written on the lens.
        bodies.engine.images[1]->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Small", 300, 45));
        const NextModal<QMessageBox> cancel([](QMessageBox& box) {
            EXPECT_TRUE(box.text().contains("(28 mm: photo0.png, photo2.png; 45 mm: photo1.png)"))
                << box.text().toStdString();
            box.reject();
        });
        EXPECT_EQ(EqualFocalLengthCheck(bodies.engine), FocalLengthsAnswer::cancel);
    }

    RowProject row;
    ASSERT_TRUE(row.load());
    tagFocalLengths(row.engine, {28, 28, 28});
    EXPECT_EQ(EqualFocalLengthCheck(row.engine), FocalLengthsAnswer::stitch);

    // A panorama gives each focal length a lens of its own.
    SceneProject scene(ProcessingStep::imagesLoaded);
    tagFocalLengths(scene.engine, {28, 45, 28});
    EXPECT_EQ(answerUnasked(scene.engine), FocalLengthsAnswer::stitch);
}

// A missing length is filled in from the pictures as long as the files still name two different
// ones.
TEST(StitchQuestions, ARowAsksAboutTheUnequalLengthsOfItsFilesThoughAFileNamesNone)
{
    const WindowServices services;
    // The last frame, of the long lens, lost its tags on the way; the pictures show where it belongs.
    RowProject zoom(zoomRow(4, {28, 45}));
    ASSERT_TRUE(zoom.load());
    tagFocalLengths(zoom.engine, {28, 45, 28, 45});
    // Tags with both lengths 0 name none. The frame is still listed under 45 mm, without a remark
    // about its file, since there is no tag to contradict.
    zoom.engine.images[3]->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", 0, 0));
    const NextModal<QMessageBox> cancel([](QMessageBox& box) {
        EXPECT_TRUE(box.text().contains("(28 mm: photo0.png, photo2.png; 45 mm: photo1.png, photo3.png)"))
            << box.text().toStdString();
        box.reject();
    });
    EXPECT_EQ(EqualFocalLengthCheck(zoom.engine), FocalLengthsAnswer::cancel);

    // One length named, the others none: nothing to compare it with.
    RowProject row(zoomRow(3, {28}));
    ASSERT_TRUE(row.load());
    tagFocalLengths(row.engine, {28, 28, 28});
    for (const int untagged : {1, 2})
        row.engine.images[untagged]->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", 0, 0));
    EXPECT_EQ(answerUnasked(row.engine), FocalLengthsAnswer::stitch);
}

// The pictures outweigh the tags both ways: they can put an image under another length than its
// file names, and they can make a question needless.
TEST(StitchQuestions, ARowNamesItsImagesByTheFocalLengthsThatThePicturesShowWhereTheyContradictATag)
{
    const WindowServices services;
    {
        // The fourth frame is of the long lens.
        RowProject zoom(zoomRow(5, {28, 45}));
        ASSERT_TRUE(zoom.load());
        // Frame 3 is rendered at 45 mm, as 3 modulo 2 picks the second length, but is tagged 28.
        // It is listed under 45 mm with the length of its file added, so that the user can see
        // why.
        tagFocalLengths(zoom.engine, {28, 45, 28, 28, 28});
        const NextModal<QMessageBox> cancel([](QMessageBox& box) {
            EXPECT_TRUE(box.text().contains(
                "(28 mm: photo0.png, photo2.png, photo4.png; 45 mm: photo1.png, photo3.png (die Datei nennt 28 mm))"))
                << box.text().toStdString();
            box.reject();
        });
        EXPECT_EQ(EqualFocalLengthCheck(zoom.engine), FocalLengthsAnswer::cancel);
    }

    // Taken through one lens, whatever the middle file says: a single row aligns it right.
    RowProject row;
    ASSERT_TRUE(row.load());
    // The tags differ by a factor of 1.6, yet the frames overlap at one scale, so no question
    // comes.
    tagFocalLengths(row.engine, {50, 80, 50});
    EXPECT_EQ(answerUnasked(row.engine), FocalLengthsAnswer::stitch);
}

// Without any tags there are no millimetres to name, so the text gives each length as a ratio to
// that of the first image.
TEST(StitchQuestions, ARowWithoutFocalLengthsInItsFilesAsksWhereThePicturesShowUnequalOnes)
{
    const WindowServices services;
    {
        const Camera wide{.width = 480, .height = 320, .hfov = 60};
        const Camera tele{.width = 480, .height = 320, .yaw = 22, .hfov = 38};
        // 60 degrees correspond to 31.2 mm and 38 degrees to 52.3, a ratio of about 1.68.
        RowProject zoom({wide, tele, {.width = 480, .height = 320, .yaw = 44, .hfov = 60}});
        ASSERT_TRUE(zoom.load());
        const NextModal<QMessageBox> cancel([](QMessageBox& box) {
            // The ratio is measured from the pictures, so the digits after "1." are left open and
            // the text is checked in two pieces around them.
            EXPECT_TRUE(box.text().contains("(1 ×: photo0.png, photo2.png; 1.")) << box.text().toStdString();
            EXPECT_TRUE(box.text().contains(" ×: photo1.png, jeweils zur Brennweite des ersten Bildes)"))
                << box.text().toStdString();
            box.reject();
        });
        EXPECT_EQ(EqualFocalLengthCheck(zoom.engine), FocalLengthsAnswer::cancel);
    }

    // The default row, untagged as well: equal scales in the pictures are enough to stitch without
    // asking.
    RowProject row;
    ASSERT_TRUE(row.load());
    EXPECT_EQ(answerUnasked(row.engine), FocalLengthsAnswer::stitch) << "one focal length";
}

} // namespace
} // namespace vlx::test
