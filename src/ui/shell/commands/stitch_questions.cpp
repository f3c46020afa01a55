/*
 * Turns what an alignment found, doubts or left out into paragraphs for the user, and the user's
 * decision into a value that the stitching commands act on. Questions about unequal focal lengths
 * or a lone image come before the work; notes on lenses, gaps and doubtful pairs come after it,
 * followed by the review of images left out. Most text builders return an empty string where they
 * have nothing to tell, and the callers drop it. Since a review may lead to another search,
 * tellAlignmentFound() takes what was told last and hands back what to compare the next pass with.
 * Unequal lengths that the user accepts are remembered in the options of the project.
 */
#include "ui/shell/commands/stitch_questions.h"

#include "model/engine/focal_length_groups.h"
#include "model/hotspots/hotspots.h"
#include "model/multi_row/panorama_multi_row.h"
#include "model/multi_row/ring_gap.h"
#include "model/multi_row/seam_detours.h"
#include "model/single_row/alignment/focal_estimation.h"
#include "model/single_row/panorama_single_row.h"
#include "registration/bundle/folded_row.h"
#include "registration/bundle/image_adjustment.h"
#include "registration/matching/matching_img_pair.h"
#include "ui/services/messages.h"
#include "ui/shell/command_steps.h"
#include "ui/shell/commands/alignment_guesses.h"
#include "ui/shell/main_window.h"
#include "ui/shell/unplaced_images.h"

#include <QMap>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

using namespace vlx;

namespace {

/// Where the files name no focal length, what the pictures of a row not yet stitched show: the work images are then
/// still as the camera took them.
std::vector<FocalLengthGroup> focalLengthsSeen(const PanoramaBase& panorama)
{
    const std::span<InputImage* const> photographs = panorama.photographs();
    const std::vector<FocalLengthGroup> named = focalLengthGroups(photographs);
    // What passes is one group at length 0, that is, at least two photographs of which none names
    // a length. The count is asked first because named.front() needs a group to exist. Past the
    // imagesLoaded step the work images may no longer be as the camera took them, so nothing is
    // measured then.
    if (photographs.size() < 2 || named.size() > 1 || named.front().focalLength > 0 ||
        panorama.status.processingStep > ProcessingStep::imagesLoaded)
        return {};
    const WaitCursor waitCursor;
    return singlerow::focalLengthsSeen(photographs);
}

/// A warning with buttons of its own. Closing it counts as "Fortfahren".
class ReviewBox {
public:
    // The box starts without standard buttons, so it shows just those that offer() adds and the
    // one that ask() puts in itself.
    explicit ReviewBox(const QString& text)
        : box_(QMessageBox::Warning, VexloraQT::tr("Achtung"), text, QMessageBox::NoButton, DavoRado)
    {
    }

    /// Text that the box shows on request, as a list too long to read beside the question.
    void detail(const QString& text) { box_.setDetailedText(text); }

    // The box owns the button; the map only remembers which answer belongs to it. The role affects
    // where the platform places the button, not what is returned.
    void offer(const QString& label, QMessageBox::ButtonRole role, AlignmentReview answer)
    {
        answers_.insert(box_.addButton(label, role), answer);
    }

    // Adds the button for going on and makes it the escape button, so that closing the box counts
    // as clicking it. It is deliberately missing from the map: the lookup then falls back to
    // `accepted`. As each call adds that button, a box is made for one question and asked once.
    AlignmentReview ask()
    {
        box_.setEscapeButton(box_.addButton(VexloraQT::tr("Fortfahren"), QMessageBox::NoRole));
        box_.exec();
        return answers_.value(box_.clickedButton(), AlignmentReview::accepted);
    }

private:
    QMessageBox box_;
    QMap<QAbstractButton*, AlignmentReview> answers_;
};

// Asks about the grid where more than 66 % of its images found no connection, and returns true
// only where the user wants to change the settings. Six of nine unconnected, 0.667, raises the
// question; five of nine, 0.556, does not. A total of 0 is sorted out first, which also keeps the
// division from having nothing to divide by.
bool wantsOtherGrid(PanoramaMultiRow& panorama)
{
    constexpr double toleratedShare = 0.66;
    int unconnected = 0;
    int total = 0;
    panorama.unconnectedGridImages(unconnected, total);
    if (total == 0 || double(unconnected) / total <= toleratedShare)
        return false;

    // With more than one connected image part of the grid did hold together, so the text speaks of
    // most images; otherwise it speaks of all of them.
    ReviewBox box(
        panorama.connectedImages.size() > 1
            ? VexloraQT::tr("Für einen Großteil der Gitterbilder konnte kein Zusammenhang hergestellt werden. Die "
                            "Postion dieser Bilder wurde nur geschätzt.\nMöglicherweise waren die Vorgaben im "
                            "Gitter-Assistenten nicht passend oder zu streng.\nEinstellungen ändern?")
            : VexloraQT::tr(
                  "Für die Bilder im Gitter konnte kein Zusammenhang hergestellt werden.\nMöglicherweise waren die "
                  "Vorgaben im Gitter-Assistenten nicht passend oder zu streng.\nEinstellungen ändern?"));
    box.offer(VexloraQT::tr("Einstellungen ändern"), QMessageBox::YesRole, AlignmentReview::changeGrid);
    // Going on gives `accepted`, hence false, and reviewAlignment() then continues with the images
    // left out.
    return box.ask() == AlignmentReview::changeGrid;
}

// Lists the ways out under letters that close up when one is missing: with both flags set they run
// from a) to d), with neither, editing is a) and going on is b). The flags must be the ones by
// which reviewAlignment() adds its buttons, or the text would promise a button that the box does
// not have.
QString unassignedImagesText(int unassigned, int total, bool canRepeat, bool hasMetadata)
{
    QStringList ways;
    if (canRepeat)
        ways << VexloraQT::tr("Die Ausrichtung mit aufwändigerer Erkennung wiederholen");
    ways << VexloraQT::tr("Die Zuordnung mit dem Kontrollpunkteditor bearbeiten");
    if (hasMetadata)
        ways << VexloraQT::tr("Die fehlenden Bilder anhand ihrer Metadaten platzieren");
    ways << VexloraQT::tr("Fortfahren");

    QString text = VexloraQT::tr("Es konnten nicht alle Einzelbilder im Panorama zugeordnet werden.\nFür %1 von %2 "
                                 "Bildern wurde keine Zuordnung gefunden!\n\nSie können")
                       .arg(unassigned)
                       .arg(total);
    for (int i = 0; i < ways.size(); ++i)
        text += QString("\n  %1) %2").arg(QChar('a' + i), ways[i]);
    return text;
}

/// What a document lays down wrongly, as a question; empty where its scans lie in a row.
QString documentQuestion(const singlerow::PanoramaSingleRow& row)
{
    // The causes are asked in order of weight and only the first is told: a wrong order of the
    // images, then turned scans, then scans of another size. All three lead to the same proposal,
    // so one reason is enough for the question.
    if (!row.imagesOutOfRow().empty())
        return VexloraQT::tr("Einige Bilder liegen übereinander oder in anderer Folge nebeneinander (%1), der "
                             "Dokumentmodus setzt sie aber der Reihe nach in eine Reihe und zeigte Teile der Vorlage "
                             "an falscher Stelle, doppelt oder gar nicht. In den Panoramamodus wechseln und die Bilder "
                             "dort ausrichten?")
            .arg(imageFileNamesShortened(row, row.imagesOutOfRow()));
    // The number handed to tr() behind the text picks the singular or plural form of the
    // translation; it does not appear in the sentence itself.
    if (const std::vector<int>& turned = row.scansTurnedApart(); !turned.empty()) {
        // Here two sets of scans explain the same finding and either may be the turned one, so
        // both are named. The larger set decides the plural. Both names go into a single arg()
        // call, which fills the places in one pass: a file name that contains "%2" is then not
        // mistaken for the second place.
        if (const std::vector<int>& instead = row.scansTurnedOrInstead(); !instead.empty())
            return VexloraQT::tr("Entweder %1 oder %2 liegt eine Vierteldrehung gegen die Vorlage gedreht; welches, "
                                 "zeigen die Scans nicht. Der Dokumentmodus verschiebt die Bilder aber nur und zeigte "
                                 "Teile doppelt oder gar nicht. In den Panoramamodus wechseln und die Bilder dort "
                                 "ausrichten?",
                                 nullptr, int(std::max(instead.size(), turned.size())))
                .arg(imageFileNamesTogether(row, instead), imageFileNamesTogether(row, turned));
        // Without a quarter turn the scans are only slightly askew, and the panorama mode may find
        // no overlap either, so this text alone adds the advice to scan again. askAboutDocument()
        // tests the same condition for its informative text; the two should be changed together.
        if (!row.scansFedAQuarterTurned())
            return VexloraQT::tr(
                       "Einige Bilder liegen um mehr als ein halbes Grad gegen die anderen gedreht (%1), der "
                       "Dokumentmodus verschiebt sie aber nur und zeigte Teile doppelt oder gar nicht. In den "
                       "Panoramamodus wechseln und die Bilder dort ausrichten? Findet er zwischen ihnen keine "
                       "Überlappung, wie oft auf Linien oder leeren Kästchen, hilft nur, sie gerade "
                       "aufgelegt neu zu scannen.",
                       nullptr, int(turned.size()))
                .arg(imageFileNamesShortened(row, turned));
        return VexloraQT::tr("Einige Bilder liegen gegen die anderen gedreht (%1), der Dokumentmodus verschiebt sie "
                             "aber nur und zeigte Teile doppelt oder gar nicht. In den Panoramamodus wechseln und die "
                             "Bilder dort ausrichten?",
                             nullptr, int(turned.size()))
            .arg(imageFileNamesShortened(row, turned));
    }
    if (const std::vector<int>& scaled = row.scansScaledApart(); !scaled.empty())
        return VexloraQT::tr("Einige Bilder zeigen die Vorlage in anderer Größe als die anderen (%1), der "
                             "Dokumentmodus verschiebt sie aber nur und zeigte Zeilen an den Nähten versetzt oder "
                             "doppelt. In den Panoramamodus wechseln und die Bilder dort ausrichten?",
                             nullptr, int(scaled.size()))
            .arg(imageFileNamesShortened(row, scaled));
    return {};
}

/// Where the files give focal lengths, `filed`, but no sensor size, so that the open row had to tell the length
/// (`doubt`) and told it loosely or not at all: what they give, and that the length to give is a 35 mm one. The
/// placed files are `names`.
QString lengthWithoutSensorSizeText(const VxRegistration::RowLengthDoubt& doubt, const QStringList& filed,
                                    const QString& names)
{
    // `filed` must hold at least one entry, as takeLast() needs one. The last is split off to be
    // joined by "und": entries A, B and C become "A, B und C", and a single entry stands alone
    // without the word.
    QStringList lengths = filed;
    const QString last = lengths.takeLast();
    const QString given = lengths.isEmpty() ? last : VexloraQT::tr("%1 und %2").arg(lengths.join(", "), last);
    // The cases go from the widest doubt to the narrowest. Where no turn of the camera was seen,
    // the images may even be scans, so this is asked before how well the length is told. Next
    // comes a row that tells nothing, for which no size of the error can be given, and last one
    // that tells its length loosely, where an error of a degree or more is named.
    if (!doubt.turnSeen)
        return VexloraQT::tr("Die Überlappungen der Bilder entlang ihrer offenen Reihe zeigen keine Perspektive einer "
                             "zwischen ihnen gedrehten Kamera, wie Scans einer flachen Vorlage keine zeigen. Sind es "
                             "Fotos, ließ sich ihre Brennweite nicht finden, da die Dateien zwar %1 nennen, aber nicht "
                             "die Größe des Sensors, ohne die sich daraus kein Blickfeld ergibt, und das Panorama kann "
                             "weit zu schmal oder zu breit sein (%2). Unter „Panorama › Bearbeiten › "
                             "Vorgaben/Brennweite ändern...“ lässt sich dann die Kamera oder die Brennweite auf "
                             "Kleinbild umgerechnet angeben; „OK“ richtet die Bilder damit neu aus.")
            .arg(given, names);
    if (!doubt.toldAtAll())
        return VexloraQT::tr("Die Brennweite der Bilder ließ sich nicht finden: Die Dateien nennen %1, aber nicht die "
                             "Größe des Sensors, ohne die sich daraus kein Blickfeld ergibt, und die Überlappungen "
                             "entlang ihrer offenen Reihe verraten sie gar nicht, sodass das Panorama weit zu schmal "
                             "oder zu breit sein kann; um wie viel, zeigen sie nicht (%2). Unter „Panorama › "
                             "Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die Kamera oder die Brennweite "
                             "auf Kleinbild umgerechnet angeben; „OK“ richtet die Bilder dann damit neu aus.")
            .arg(given, names);
    return VexloraQT::tr(
               "Die Brennweite der Bilder ließ sich nicht finden: Die Dateien nennen %1, aber nicht die Größe "
               "des Sensors, ohne die sich daraus kein Blickfeld ergibt, und die Überlappungen entlang ihrer "
               "offenen Reihe verraten sie nur ungenau. Sie wurden mit der Brennweite ausgerichtet, die diese "
               "am ehesten zeigen, sodass das Panorama um ein Grad oder mehr zu schmal oder zu breit sein "
               "kann (%2). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die "
               "Kamera oder die Brennweite auf Kleinbild umgerechnet angeben; „OK“ richtet die Bilder dann "
               "damit neu aus.")
        .arg(given, names);
}

/// The placed images by the focal lengths, in whole millimetres as toldFocalLength() gives them beside what their files
/// or the user (givenLengthOfLens()) name, that the alignment found for them.
std::vector<FocalLengthGroup> alignedFocalLengthGroups(const PanoramaMultiRow& panorama)
{
    // Indexed by the position among all images, not among the placed ones, which is why the loop
    // looks up named[image].
    const std::vector<double> named = namedFocalLengths(panorama.images);
    std::vector<FocalLengthGroup> groups;
    for (const int image : placedImages(panorama)) {
        // Rounding makes the equality test below meaningful: 51.8 and 52.4 both become 52 and
        // share a group, while 52.6 becomes 53 and starts another. Of the user's length and the
        // file's the larger is handed on, so a 0 on one side gives way to the other.
        const double length = std::round(
            toldFocalLength(panorama, image, std::max(givenLengthOfLens(panorama, image), named[size_t(image)])));
        // A plain search keeps the groups in the order in which their first image was placed, and
        // the text lists them in that order.
        auto group = std::ranges::find(groups, length, &FocalLengthGroup::focalLength);
        if (group == groups.end())
            group = groups.insert(groups.end(), {.focalLength = length, .images = {}});
        group->images.push_back(image);
    }
    return groups;
}

/// The unequal focal lengths of the placed images, as the alignment found them or as their files name them where it
/// found one; empty where both agree on one. The files whose lengths the points contradict are told apart with both
/// lengths (imagesContradictingTheirFiles()), so their lengths do not count here. Scans of a flat original have only
/// scales, which no lens explains. `told` are the lenses as toldLenses() gives them.
QString focalLengthsFound(const PanoramaMultiRow& panorama, const std::vector<ToldLens>& told)
{
    if (panorama.flatOriginal)
        return {};
    // Told as the command line tells them: as the files give them, as fitted, or as given by the user.
    if (told.size() > 1) {
        // The two lists run in parallel: entry i of `sizes` is the number of images behind the
        // text in entry i of `lenses`. groupsShortened() gets both, so an entry must be added to
        // each in the same step.
        QStringList lenses;
        std::vector<qsizetype> sizes;
        for (const ToldLens& lens : told) {
            lenses << labelledList(toldLensLength(lens), imageNamesShortened(panorama, lens.images, lens.names));
            sizes.push_back(qsizetype(lens.images.size()));
        }
        return VexloraQT::tr("Die Bilder wurden mit unterschiedlichen Brennweiten aufgenommen; jede Brennweite erhielt "
                             "bei der Ausrichtung ein eigenes Objektiv: %1.")
            .arg(groupsShortened(lenses, sizes));
    }
    const std::vector<FocalLengthGroup> aligned = alignedFocalLengthGroups(panorama);
    std::vector<FocalLengthGroup> named = focalLengthGroups(panorama.images);
    const std::vector<int> contradicted = imagesContradictingTheirFiles(panorama);
    // The binary search relies on `contradicted` being in ascending order. Images whose points
    // speak against their file are taken out here because another paragraph tells them.
    for (FocalLengthGroup& group : named)
        std::erase_if(group.images, [&](int image) { return std::ranges::binary_search(contradicted, image); });
    // Must follow the removal above, since a group that lost its last image would still count as a
    // length. With files naming 24 mm and 50 mm, and the only 50 mm image contradicted, one group
    // remains and there is nothing unequal left to tell.
    std::erase_if(named, [](const FocalLengthGroup& group) { return group.images.empty(); });
    if (aligned.empty() || named.size() < 2)
        return {};
    return VexloraQT::tr("Die Dateien nennen unterschiedliche Brennweiten (%1), die Ausrichtung fand aber für alle "
                         "Bilder dieselbe: %2.")
        .arg(imageFileNamesByFocalLength(panorama, named, " mm"),
             imageFileNamesByFocalLength(panorama, aligned, " mm"));
}

/// Where the frames overruled the focal length that the lens was preset at, by the user or by the files, or belie
/// the one that the user gave: what they did to it, naming the placed files. Empty where they kept it.
QString presetLengthText(const PanoramaMultiRow& panorama)
{
    // The user's own length is examined first. If the points belie it, that text is returned and
    // the more general check for an overruled preset is not reached, so the same disagreement is
    // not told twice.
    const double given = givenFocalLength(panorama);
    const double found = panorama.options.config.focalLength;
    const QString names = imageFileNamesShortened(panorama, imagesOfGivenLength(panorama));
    switch (givenLengthBelied(panorama, given)) {
    case GivenLengthBelied::pastTheRange:
        // The numbers are filled in before the names. Chained arg() calls look for places in the
        // text as it stands so far, so a file name containing "%2" must not be inserted until no
        // number is waiting.
        return VexloraQT::tr("Die Bilder passen nicht zur angegebenen Brennweite von %1 mm: Ihre Passpunkte zeigen "
                             "%2 mm, womit sie ausgerichtet wurden (%3).")
            .arg(given, 0, 'f', 0)
            .arg(found, 0, 'f', 0)
            .arg(names);
    case GivenLengthBelied::heldAtTheEnd:
        // Unlike the case above, the length found here is only where the search had to stop, not
        // what the points show. The text therefore warns of a bent or doubled panorama and says
        // how to correct or lift the preset.
        return VexloraQT::tr(
                   "Die Bilder passen nicht zur angegebenen Brennweite von %1 mm: Die Ausrichtung kam nur bis "
                   "%2 mm, an den Rand des Bereichs darum, und das Panorama kann verbogen oder verdoppelt "
                   "sein (%3). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die "
                   "richtige Brennweite angeben oder die Vorgabe aufheben; „OK“ richtet die Bilder dann damit "
                   "neu aus.")
            .arg(given, 0, 'f', 0)
            .arg(found, 0, 'f', 0)
            .arg(names);
    case GivenLengthBelied::no:
        break;
    }
    // Overlaps that may be folded onto copies of a repeated part of the scene fit a length of their own; the poor
    // alignment's warning tells the fold instead.
    const std::optional<OverruledLength> overruled = presetLengthOverruled(panorama);
    // When a fold is suspected the length says nothing reliable about the lens, so this stays
    // silent; poorAlignmentText() tests the same condition and explains the fold.
    if (!overruled || mayBeFoldedOntoUntoldCopies(panorama))
        return {};
    // The wording depends on whether the user or the files set the length, and so do the names:
    // for a user's length all images it was given for, for a file's length only those that the
    // overruling concerns.
    return (overruled->given ? VexloraQT::tr("Die angegebene Brennweite, %1 mm, passt nicht zu den Überlappungen der "
                                             "Bilder; sie wurden mit %2 mm ausgerichtet (%3).")
                             : VexloraQT::tr("Die Brennweite, die die Dateien nennen, %1 mm, passt nicht zu den "
                                             "Überlappungen der Bilder; sie wurden mit %2 mm ausgerichtet (%3)."))
        .arg(overruled->preset, 0, 'f', 0)
        .arg(overruled->fitted, 0, 'f', 0)
        // Not the images refiled against their files, which give another length and are told apart.
        .arg(overruled->given ? names : imageFileNamesShortened(panorama, overruled->images));
}

/// lensesFoundText() with the lenses `told`, as toldLenses() gives them.
QString lensesFoundTextWith(const PanoramaMultiRow& panorama, const std::vector<ToldLens>& told)
{
    // Collects one paragraph for each finding, in a fixed order. The order matters beyond looks:
    // tellAlignmentFound() compares whole texts between two passes, so the same findings have to
    // produce the same text.
    QStringList found;
    if (const QString lengths = focalLengthsFound(panorama, told); !lengths.isEmpty())
        found << lengths;
    if (const QString preset = presetLengthText(panorama); !preset.isEmpty())
        found << preset;
    if (const QString refiled = imagesRefiledAgainstTheirFiles(panorama); !refiled.isEmpty())
        found << VexloraQT::tr("Die Passpunkte dieser Bilder widersprechen der Brennweite in ihren Dateien, und jedes "
                               "wurde durch das Objektiv ausgerichtet, das die Punkte zeigen: %1.")
                     .arg(refiled);
    // The rows asked for a lens each, but giving them one did not help, so the images stayed on a
    // single length. The note warns of doubling where the rows meet.
    if (panorama.rowsAtOneLength.leftDoubled())
        found << VexloraQT::tr("Die Passpunkte der Bilder passen mit einer eigenen Brennweite für jede Reihe weit "
                               "besser zusammen, wie bei Reihen, zwischen denen ein Zoom verstellt wurde, doch nichts "
                               "sonst unterschied die Brennweiten, und mit einem eigenen Objektiv für jede Reihe "
                               "ausgerichtet, passten sie nicht besser. Mit einer einzigen ausgerichtet, kann das "
                               "Panorama dort verdoppelt sein, wo sich die Reihen treffen (%1).")
                     .arg(imageFileNamesShortened(panorama, panorama.rowsAtOneLength.images));
    if (panorama.takenForFisheyeByBend) {
        // The guess was made for the project as a whole, so every position from 0 up is named and
        // not just the placed images.
        std::vector<int> all(size_t(panorama.images.size()));
        std::iota(all.begin(), all.end(), 0);
        found << VexloraQT::tr(
                     "Weder die Dateien noch die Vorgaben nennen das Objektiv der Bilder, und ihre Kontrollpunkte "
                     "krümmen sich, wie es nur ein Fisheye tut, das die Bilder ausfüllt. Sie wurden daher "
                     "als Vollformat-Fisheye ausgerichtet (%1). Unter „Panorama › Bearbeiten › "
                     "Vorgaben/Brennweite ändern...“ lässt sich ein anderes Objektiv wählen; „OK“ richtet die Bilder "
                     "dann damit neu aus.")
                     .arg(imageFileNamesShortened(panorama, all));
    }
    // The test for an empty list is needed because the length is read from the first placed image;
    // with nothing placed there is no length to name.
    if (const std::vector<int> placed = placedImages(panorama); panorama.circlesBeliedByLength && !placed.empty())
        found << VexloraQT::tr("Die Bilder zeigen einen dunklen Rand wie den Bildkreis eines zirkularen Fisheyes, doch "
                               "bei der Brennweite, die ihre Überlappungen zeigen, %1 mm, umfasst er weniger als der "
                               "jedes Fisheyes. Sie wurden daher durch ein gewöhnliches Objektiv ausgerichtet (%2). "
                               "Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich das zirkulare "
                               "Fisheye wählen; „OK“ richtet die Bilder dann damit neu aus.")
                     .arg(alignedFocalLength(panorama, placed.front()), 0, 'f', 0)
                     .arg(imageFileNamesShortened(panorama, placed));
    // Without figures, which a search repeated for images left out finds a little otherwise: it tells the same.
    // Scans of a flat original have no focal length to find, nor do frames of one view make a row. Thin overlaps that
    // close no loop are told in place of how loosely the row tells its length, as on the command line.
    const VxRegistration::RowLengthDoubt& doubt = panorama.rowLengthDoubt;
    const QStringList filed = lengthsWithoutSensorSize(panorama);
    // At most one paragraph of this chain is told, and the order decides which. Thin overlaps come
    // first, then a length that was named and kept, then one that was named and overruled, and
    // last a length nobody could supply. The three later branches need more than one placed image,
    // which also guarantees the front() they read, and images that show more than one view. The
    // last one also passes over flat originals and words its text by whether the files give a
    // length without a sensor size.
    if (focalLengthHardlyTold(panorama))
        found << VexloraQT::tr(
                     "Keine Datei nennt die Brennweite der Bilder, und ihre schmalen Überlappungen, die keine "
                     "Schleife schließen, verraten sie kaum. Sie wurden mit der Brennweite ausgerichtet, die "
                     "diese nahelegen, und wo das falsch ist, wird das Panorama zu schmal oder zu breit (%1). "
                     "Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die "
                     "Brennweite angeben; „OK“ richtet die Bilder dann damit neu aus.")
                     .arg(imageFileNamesShortened(panorama, placedImages(panorama)));
    else if (const std::vector<int> placed = placedImages(panorama);
             doubt.named && doubt.untold() && placed.size() > 1 && !placedShowOneView(panorama))
        found << VexloraQT::tr("Die Bilder wurden mit der Brennweite ausgerichtet, die für sie genannt ist, %1 mm, und "
                               "ihre Überlappungen entlang ihrer offenen Reihe verraten kaum, ob sie stimmt: Ist sie "
                               "falsch, wird das Panorama zu schmal oder zu breit (%2). Unter „Panorama › Bearbeiten › "
                               "Vorgaben/Brennweite ändern...“ lässt sich die richtige Brennweite angeben; „OK“ "
                               "richtet die Bilder dann damit neu aus.")
                     // As the command line tells it, at the centre of the frames where it was held: across the
                     // whole frame a bent lens spans another length, and a row held at 350 mm was told as given 349.
                     .arg(toldFocalLength(panorama, placed.front(), 0), 0, 'f', 0)
                     .arg(imageFileNamesShortened(panorama, placed));
    else if (const std::vector<int> placed = placedImages(panorama);
             doubt.overruled && doubt.untold() && placed.size() > 1 && !placedShowOneView(panorama))
        found << VexloraQT::tr("Die Bilder wurden mit einer anderen Brennweite als der für sie genannten ausgerichtet, "
                               "%1 mm, doch ihre Überlappungen entlang ihrer offenen Reihe verraten auch diese nur "
                               "ungenau, sodass das Panorama um ein Grad oder mehr zu schmal oder zu breit sein kann "
                               "(%2). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die "
                               "richtige Brennweite angeben; „OK“ richtet die Bilder dann damit neu aus.")
                     .arg(toldFocalLength(panorama, placed.front(), 0), 0, 'f', 0)
                     .arg(imageFileNamesShortened(panorama, placed));
    else if (const std::vector<int> placed = placedImages(panorama);
             doubt.untold() && placed.size() > 1 && !panorama.flatOriginal && !placedShowOneView(panorama))
        found << (!filed.isEmpty()
                      ? lengthWithoutSensorSizeText(doubt, filed, imageFileNamesShortened(panorama, placed))
                      : (!doubt.turnSeen
                             ? VexloraQT::tr(
                                   "Die Überlappungen der Bilder entlang ihrer offenen Reihe zeigen keine "
                                   "Perspektive einer zwischen ihnen gedrehten Kamera, wie Scans einer flachen "
                                   "Vorlage keine zeigen. Sind es Fotos, ließ sich ihre Brennweite nicht finden, da "
                                   "keine Datei sie nennt, und das Panorama kann weit zu schmal oder zu breit sein "
                                   "(%1). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich "
                                   "die Brennweite dann angeben; „OK“ richtet die Bilder damit neu aus.")
                         : doubt.toldAtAll()
                             ? VexloraQT::tr(
                                   "Die Brennweite der Bilder ließ sich nicht finden: Keine Datei nennt sie, und "
                                   "die Überlappungen entlang ihrer offenen Reihe verraten sie nur ungenau. Sie "
                                   "wurden mit der Brennweite ausgerichtet, die diese am ehesten zeigen, sodass das "
                                   "Panorama um ein Grad oder mehr zu schmal oder zu breit sein kann (%1). Unter "
                                   "„Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die "
                                   "Brennweite angeben; „OK“ richtet die Bilder dann damit neu aus.")
                             : VexloraQT::tr(
                                   "Die Brennweite der Bilder ließ sich nicht finden: Keine Datei nennt sie, und "
                                   "die Überlappungen entlang ihrer offenen Reihe verraten sie gar nicht, sodass "
                                   "das Panorama weit zu schmal oder zu breit sein kann; um wie viel, zeigen sie "
                                   "nicht (%1). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ "
                                   "lässt sich die Brennweite angeben; „OK“ richtet die Bilder dann damit neu aus."))
                            .arg(imageFileNamesShortened(panorama, placed)));
    // Without findings the result is empty, which the caller takes as nothing to tell.
    return found.join("\n\n");
}

/// The lenses of `now` with the lengths of those of `before`, where both hold the same lenses for the same images and
/// each length lies within what the points of either pass tell (AlignmentTold::lengthSpread); none otherwise.
std::optional<std::vector<ToldLens>> lensesAsToldBefore(const AlignmentTold& now, const AlignmentTold& before)
{
    // The looser of the two passes sets the tolerance. It is compared with the logarithm of the
    // ratio, so it is a relative measure that works alike in both directions. With a spread of
    // 0.01, 52.4 mm and 52.6 mm count as the same lens (0.004) although they round to 52 and 53,
    // but 52 mm and 53 mm do not (0.019).
    const double spread = std::max(now.lengthSpread, before.lengthSpread);
    const auto sameLens = [spread](const ToldLens& lens, const ToldLens& earlier) {
        // Both lengths have to be above 0 before the logarithm is taken. A lens without a length
        // therefore never matches, not even another one without a length.
        return lens.names == earlier.names && lens.focalLength > 0 && earlier.focalLength > 0 &&
               std::abs(std::log(lens.focalLength / earlier.focalLength)) <= spread;
    };
    // Also false when the numbers of lenses differ, and it compares them in order, so the loop
    // below may use one index for both lists.
    if (!std::ranges::equal(now.lenses, before.lenses, sameLens))
        return std::nullopt;
    // Only the length and the way it is written are taken over from before. Everything else stays
    // as this pass found it, so that a real change still shows when the text is built from the
    // result.
    std::vector<ToldLens> lenses = now.lenses;
    for (size_t i = 0; i < lenses.size(); ++i) {
        lenses[i].written = before.lenses[i].written;
        lenses[i].decimals = before.lenses[i].decimals;
        lenses[i].focalLength = before.lenses[i].focalLength;
    }
    return lenses;
}

} // namespace

QString lensesFoundText(const PanoramaMultiRow& panorama)
{
    // For callers that have no lenses at hand. tellAlignmentFound() works with the inner function
    // instead, because it has to build the text a second time with the earlier lengths.
    return lensesFoundTextWith(panorama, toldLenses(panorama).told);
}

QString horizonGuessText(const PanoramaMultiRow& panorama)
{
    // An empty answer means that nothing about the horizon was guessed, and then there is no
    // paragraph.
    const QString guess = horizonGuessed(panorama);
    if (guess.isEmpty())
        return {};
    return VexloraQT::tr("Wo oben ist, ist geraten: %1 (%2). Unter „Panorama › Bearbeiten › Horizont begradigen...“ "
                         "lässt sich das Panorama aufrichten.")
        .arg(guess, imageFileNamesShortened(panorama, placedImages(panorama)));
}

QString ringGapsText(const PanoramaMultiRow& panorama)
{
    // The three texts are for one gap, for several gaps, and for one gap that the held focal
    // length may explain; their order is that of the parameters. The third has places for the gap,
    // the length and the percentage, and a translation must keep all three. As a rough measure for
    // narrow frames, a length 1 % too long makes the turns between them 1 % too small, which
    // leaves about 3.6 degrees of a full circle open.
    return toldRingGaps(
        panorama,
        VexloraQT::tr("Die Bilder reichen fast ganz herum, lassen aber eine Lücke von %1, die kein Bild zeigt. Wurden "
                      "sie ganz herum aufgenommen, konnte die Ausrichtung den Ring nicht schließen."),
        VexloraQT::tr("Die Bilder reichen fast ganz herum, lassen aber Lücken, die kein Bild zeigt: %1. Wurden sie "
                      "ganz herum aufgenommen, fehlen dort Bilder, oder die Ausrichtung konnte den Ring nicht "
                      "schließen."),
        VexloraQT::tr(
            "Die Bilder reichen fast ganz herum, lassen aber eine Lücke von %1, die kein Bild zeigt. Wurden "
            "sie ganz herum aufgenommen, konnte die Ausrichtung den Ring nicht schließen: Sie hielt die "
            "Brennweite von %2, die die Dateien nennen, und eine um %3 % zu lange lässt eine solche Lücke. "
            "Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die richtige angeben; "
            "„OK“ richtet die Bilder dann damit neu aus. Ein Bild mehr an dieser Stelle schließt den Ring auch."));
}

QString pairsInDoubtText(const PanoramaMultiRow& panorama)
{
    using VxMatching::LinkStanding;
    // Images that hang on contradicting points alone are the graver case, as the image itself may
    // be twisted and not just its seam. They are told first, and the list is also handed to
    // toldPairsByStanding() below.
    const std::vector<int> apart = imagesPlacedOnlyAtOdds(panorama);
    QStringList paragraphs;
    if (!apart.empty())
        paragraphs << VexloraQT::tr("Nur Passpunkte, die im Widerspruch zu allen anderen stehen, wie auf einem "
                                    "Gegenstand nahe der Kamera oder einem, der sich zwischen den Aufnahmen bewegt "
                                    "hat, platzieren diese Bilder neben den anderen. Sie können daher um die "
                                    "Verschiebung des Gegenstands verdreht liegen: %1.")
                          .arg(imageFileNamesShortened(panorama, apart));
    // Outvoted pairs were overruled by the other links; undecided ones share points at two
    // distances, and nothing showed which belong to the far scene. Both may leave a step at the
    // seam, but for different reasons, hence a text for each.
    paragraphs << toldPairsByStanding(
        panorama,
        {{LinkStanding::outvoted,
          VexloraQT::tr("Die Passpunkte dieser sich überlappenden Bilder stehen im Widerspruch zu allen "
                        "anderen, wie auf einem Gegenstand nahe der Kamera oder einem, der sich zwischen den "
                        "Aufnahmen bewegt hat. Nur die anderen platzieren sie daher, und ihre Naht kann eine Stufe "
                        "zeigen: %1.")},
         {LinkStanding::undecided,
          VexloraQT::tr("Diese sich überlappenden Bilder haben Punkte auf Dingen in zwei Entfernungen "
                        "gemeinsam, und die anderen konnten nicht zeigen, welche davon die ferne Szene sind. "
                        "Ihre Naht kann daher eine Stufe zeigen: %1.")}},
        [&](int image1, int image2) {
            return imageFileNamesTogether(panorama, {image1, image2});
        },
        apart);
    // Each reason that names pairs of images is one paragraph, where there are any.
    const auto tell = [&](const std::vector<std::pair<int, int>>& links, const QString& text) {
        // The pairs are named first and the text is added only if there are any, so a reason that
        // does not apply leaves no empty paragraph. Each text passed in needs exactly one place,
        // which takes the whole shortened list.
        QStringList named;
        for (const auto& [a, b] : links)
            named << imageFileNamesTogether(panorama, {a, b});
        if (!named.isEmpty())
            paragraphs << text.arg(pairsShortened(named));
    };
    // From here the reasons grow graver: first steps at single seams, then links that were left
    // out because the scene repeats, and finally a panorama that may be folded as a whole.
    tell(pairsBesideNearObjects(panorama),
         VexloraQT::tr("Diese sich überlappenden Bilder zeigen einen Gegenstand nahe der Kamera, dessen Passpunkte die "
                       "Ausrichtung ausließ. Nur die ferne Szene daneben platziert sie daher, und der Gegenstand kann "
                       "an ihrer Naht eine Stufe zeigen: %1."));
    // These pairs overlap without sharing any points, so their position follows from a way around
    // through other images. The flag limits the list to seams that such a way holds only loosely.
    tell(seamsHeldByDetours(panorama.images, panorama.connectedImages, panorama.getPairsList(),
                            /*looselyHeldOnly=*/true),
         VexloraQT::tr("Diese Bilder überlappen sich, haben aber keine gemeinsamen Passpunkte. Nur die anderen "
                       "platzieren sie daher, und ihre Naht kann eine Stufe zeigen: %1."));
    tell(panorama.repeatedSceneLeftOut,
         VexloraQT::tr("Nach der Reihenfolge der Aufnahmen verbinden die Passpunkte dieser Bilder zwei gleiche Teile "
                       "der Szene an verschiedenen Stellen, wie entlang eines Zauns oder einer Fassade, nicht eine "
                       "Stelle. Sie wurden daher ausgelassen, und nur die anderen platzieren diese Bilder: %1."));
    // These links fit well in themselves and were dropped only because they contradict the rest.
    // The wrong side may therefore be the alignment and not the link, which is why the text doubts
    // the panorama and not the pair.
    tell(panorama.strongLinksDropped,
         VexloraQT::tr("Die Passpunkte dieser Bilder passen gut zueinander, wie die der meisten anderen auch, "
                       "widersprechen aber der Ausrichtung, etwa weil sich ein Teil der Szene wiederholt. Das "
                       "Panorama kann daher auf die Kopie gefaltet sein: %1."));
    // This looks at the order in which the images were taken: where images lie on each other
    // although another was taken between them, either the camera swung back or a repeated part of
    // the scene was mistaken for the first.
    if (const std::vector<int> folded = VxRegistration::foldedRowImages(panorama.images, placedImages(panorama));
        !folded.empty())
        paragraphs << VexloraQT::tr("Die Ausrichtung legt Bilder aufeinander, zwischen denen ein anderes aufgenommen "
                                    "wurde, als wäre die Kamera hin und her geschwenkt worden. Wiederholt sich ein "
                                    "Teil der Szene, etwa ein Zaun oder eine Fassade, kann das Panorama auf die Kopien "
                                    "gefaltet sein: %1.")
                          .arg(imageFileNamesShortened(panorama, folded));
    return paragraphs.join("\n\n");
}

QString circleLensLeftOutText(const PanoramaMultiRow& panorama, bool circlesMayBeFallOff)
{
    // The first flag comes from the lens guess that AlignMultiRowPano() makes before the search,
    // and it stays false where the presets were already valid. Where the length belied the
    // circles, the images went through an ordinary lens anyway, and lensesFoundTextWith() tells
    // that; advising to choose that lens would make no sense.
    if (!circlesMayBeFallOff || panorama.circlesBeliedByLength)
        return {};
    const std::vector<int> leftOut =
        leftOutOfACircleLens(panorama, CropDetection::CircleFinding::imageCircles, /*rimMayBeFallOff=*/true);
    // If every image found its place despite the guess, there is no reason to question the lens.
    if (leftOut.empty())
        return {};
    return VexloraQT::tr("Weder die Dateien noch die Vorgaben nennen eine Brennweite, und die Bilder wurden nach dem "
                         "Bildkreis, den sie zeigen, für die eines zirkularen Fisheyes gehalten. Auch ein gewöhnliches "
                         "Objektiv, dessen Licht an den Ecken schwarz wird, zeigt einen solchen, und durch ein "
                         "gewöhnliches Objektiv lassen sich diese ausgelassenen Bilder vielleicht platzieren (%1). "
                         "Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich das gewöhnliche "
                         "Objektiv wählen; „OK“ richtet die Bilder dann damit neu aus.")
        .arg(imageFileNamesShortened(panorama, leftOut));
}

// Shows the findings of a pass unless they match what was told before, and returns what the next
// pass has to compare with. If only the lengths moved within their tolerance, that is `toldBefore`
// and not the new state, so small shifts cannot add up unnoticed. At 1 %, 52.4 to 52.8 and 52.8 to
// 53.2 would each pass, but measured from the 52.4 that the user read, 53.2 is a change of 1.5 %
// and is told.
AlignmentTold tellAlignmentFound(const PanoramaMultiRow& panorama, const AlignmentTold& toldBefore,
                                 bool circlesMayBeFallOff)
{
    // These paragraphs do not depend on how the lengths are written, so they are built once and
    // used for both versions of the note.
    const QStringList others = {circleLensLeftOutText(panorama, circlesMayBeFallOff), horizonGuessText(panorama),
                                ringGapsText(panorama), pairsInDoubtText(panorama)};
    // Builds the complete note for a given list of lenses: once with those of this pass and, if
    // needed, once with the earlier lengths. Only because both go through the same steps can the
    // results be compared as text. Empty paragraphs are removed before joining, or they would
    // leave blank lines and a note without content would not be empty.
    const auto noteWith = [&](const std::vector<ToldLens>& lenses) {
        QStringList found = {lensesFoundTextWith(panorama, lenses)};
        found << others;
        found.removeAll(QString());
        return found.join("\n\n");
    };
    AlignmentTold told = {
        .text = {}, .lenses = toldLenses(panorama).told, .lengthSpread = panorama.rowLengthDoubt.spread};
    told.text = noteWith(told.lenses);
    // Nothing to tell, or word for word what the user has read already. The new state is returned
    // all the same, so that the next pass is compared with it.
    if (told.text.isEmpty() || told.text == toldBefore.text)
        return told;
    // Along an open row the points tell the lengths loosely, and the repeated search with more of them finds them a
    // little otherwise: a zoom's 52 mm came out at 53 mm, well within the 1 % that the points told, and the same
    // lenses were told again.
    if (const std::optional<std::vector<ToldLens>> asBefore = lensesAsToldBefore(told, toldBefore);
        asBefore && noteWith(*asBefore) == toldBefore.text)
        return toldBefore;
    // Reached with a note that is new in more than lengths within their tolerance. It appears
    // before the review of the images left out, so the user knows the lenses when deciding about
    // another search.
    Messages::information(nullptr, VexloraQT::tr("Hinweis"), told.text);
    return told;
}

// Warns before a single row is stitched through one lens although its images differ in focal
// length. The answer tells the caller to go on, to change to the panorama mode first, or to stop.
FocalLengthsAnswer EqualFocalLengthCheck(PanoramaBase& panorama)
{
    // A reference into the options of the project: the assignment at the end is what keeps the
    // question from coming back with the next stitch. Other kinds of project pass without a
    // question.
    bool& accepted = panorama.options.config.focalLengthWarningDone;
    if (panorama.panoType() != tPanoramaType::singleRow || accepted)
        return FocalLengthsAnswer::stitch;
    QString lengths;
    // What the files say goes first. Only if they show no difference are the pictures themselves
    // measured, and this gives no millimetres but factors relative to the first image: one taken
    // at twice its length appears as "2 ×". A single group means equal lengths and leaves the text
    // empty.
    if (!panorama.checkForEqualFocalLengths()) {
        lengths = imageFileNamesByCheckedFocalLength(panorama, VexloraQT::tr("die Datei nennt %1 mm"));
    } else if (const std::vector<FocalLengthGroup> seen = focalLengthsSeen(panorama); seen.size() > 1) {
        lengths = VexloraQT::tr("%1, jeweils zur Brennweite des ersten Bildes")
                      .arg(imageFileNamesByFocalLength(panorama, seen, QString::fromUtf8(" ×")));
    }
    // Tags that the pictures contradict may leave one length.
    if (lengths.isEmpty())
        return FocalLengthsAnswer::stitch;
    QMessageBox box(QMessageBox::Warning, VexloraQT::tr("Hinweis"),
                    VexloraQT::tr("Die Bilder wurden mit unterschiedlichen Brennweiten aufgenommen (%1). Eine "
                                  "einzelne Reihe richtet sie alle mit einem Objektiv aus und zeigt dabei Teile "
                                  "doppelt. Der Panoramamodus gibt jeder Brennweite ein eigenes Objektiv.")
                        .arg(lengths),
                    QMessageBox::NoButton, DavoRado);
    // Both buttons have the same role, so they can be told apart only by the pointer that
    // clickedButton() returns, not by the role or the result of exec().
    QPushButton* panoramaMode = box.addButton(VexloraQT::tr("In den Panoramamodus wechseln"), QMessageBox::AcceptRole);
    QPushButton* singleRow = box.addButton(VexloraQT::tr("Als einzelne Reihe zusammenfügen"), QMessageBox::AcceptRole);
    box.setEscapeButton(box.addButton(QMessageBox::Cancel));
    box.setDefaultButton(panoramaMode);
    box.exec();
    // Returns before the acceptance is stored: changing the mode is not consent to stitch unequal
    // lengths as a single row.
    if (box.clickedButton() == panoramaMode)
        return FocalLengthsAnswer::switchToPanorama;
    // Cancelling or closing the box stores false, so the next attempt asks again.
    accepted = box.clickedButton() == singleRow;
    return accepted ? FocalLengthsAnswer::stitch : FocalLengthsAnswer::cancel;
}

// Asks what to do with a finished document whose scans do not simply lie side by side. Nothing is
// changed here; stitchSingleRow() carries out the answer.
DocumentAnswer askAboutDocument(const singlerow::PanoramaSingleRow& row)
{
    const QString question = documentQuestion(row);
    if (question.isEmpty())
        return DocumentAnswer::keep;
    // With nobody there to answer, the question is only passed on as a note and the page stays as
    // stitched, which is the one answer that neither discards it nor starts another alignment.
    if (Messages::unattended) {
        Messages::information(nullptr, VexloraQT::tr("Hinweis"), question);
        return DocumentAnswer::keep;
    }

    QMessageBox box(QMessageBox::Question, VexloraQT::tr("Hinweis"), question, QMessageBox::NoButton, DavoRado);
    // The question contains file names, and Qt would otherwise guess from the content whether the
    // text is markup. Plain text shows them exactly as they are.
    box.setTextFormat(Qt::PlainText);
    // Scans turned apart by a little, and none a quarter, may fit one another nowhere in the panorama mode either, as
    // on thin ruling: then only scanning them again laid straight mends the page.
    const bool turnedALittle =
        row.imagesOutOfRow().empty() && !row.scansTurnedApart().empty() && !row.scansFedAQuarterTurned();
    // For scans that are only slightly askew and in the right order, the way back is for scanning
    // them again; in the other cases reordering or turning the images can be enough, so the texts
    // give different examples.
    box.setInformativeText(turnedALittle
                               ? VexloraQT::tr("„Als Dokument behalten“ lässt die Seite so, wie der Dokumentmodus sie "
                                               "zusammengesetzt hat. „Abbrechen“ führt zu den Bildern zurück, etwa "
                                               "um die gedrehten gerade aufgelegt neu zu scannen und zu ersetzen.")
                               : VexloraQT::tr("„Als Dokument behalten“ lässt die Seite so, wie der Dokumentmodus sie "
                                               "zusammengesetzt hat. „Abbrechen“ führt zu den Bildern zurück, etwa "
                                               "um sie umzuordnen oder zu drehen."));
    QPushButton* panoramaMode = box.addButton(VexloraQT::tr("In den Panoramamodus wechseln"), QMessageBox::AcceptRole);
    QPushButton* document = box.addButton(VexloraQT::tr("Als Dokument behalten"), QMessageBox::AcceptRole);
    box.setEscapeButton(box.addButton(QMessageBox::Cancel));
    box.setDefaultButton(panoramaMode);
    box.exec();
    if (box.clickedButton() == panoramaMode)
        return DocumentAnswer::switchToPanorama;
    // Anything but the two named buttons counts as starting again, including closing the box.
    // stitchSingleRow() then resets the row, so the stitched page is gone and the user is back at
    // the images.
    return box.clickedButton() == document ? DocumentAnswer::keep : DocumentAnswer::startAgain;
}

bool askWhetherRimIsAnImageCircle(const PanoramaBase& panorama)
{
    // The question concerns the lens of the whole project, so all images are named, placed or not.
    std::vector<int> all(size_t(panorama.images.size()));
    std::iota(all.begin(), all.end(), 0);
    const QString question =
        VexloraQT::tr("Der dunkle Rand der Bilder wurde für das Ende des Lichts des Objektivs gehalten, das ihre "
                      "Dateien nennen, nicht für den Bildkreis eines zirkularen Fisheyes (%1). Wurden sie durch ein "
                      "solches oder einen Fisheye-Vorsatz aufgenommen? „Ja“ richtet sie als zirkulares Fisheye aus.")
            .arg(imageFileNamesShortened(panorama, all));
    // Only an explicit yes turns the images into those of a circular fisheye. No is both the
    // default and the answer marked as harmless, so confirming without reading keeps the lens that
    // the files name.
    return Messages::ask(nullptr, VexloraQT::tr("Hinweis"), question,
                         {.defaultButton = QMessageBox::No, .harmless = QMessageBox::No}) == QMessageBox::Yes;
}

QString twoLensFramesText(const PanoramaBase& panorama, const std::vector<int>& positions)
{
    // AlignMultiRowPano() shows this as an error and stops before it searches, so the text has to
    // name the way out itself. `positions` are places among the project's images, and the names
    // stand at the end, where a long list does not tear the sentence apart.
    return VexloraQT::tr("Jede dieser Dateien hält zwei kreisrunde Fischaugenbilder nebeneinander, wie eine "
                         "360-Grad-Kamera mit zwei Objektiven Rücken an Rücken beide Ansichten in einer Datei "
                         "speichert; als ein Foto ausgerichtet, ergibt sie kein Panorama. Schneiden Sie jede Datei in "
                         "ihre zwei quadratischen Hälften, eine je Objektiv, und fügen Sie diese als eigene Bilder "
                         "hinzu, die als kreisrunde Fischaugen ausgerichtet werden, oder setzen Sie das Panorama mit "
                         "der Software der Kamera zusammen: %1")
        .arg(imageFileNamesShortened(panorama, positions));
}

bool imageCountCheck(const PanoramaBase& panorama)
{
    // The user is asked only in the last case, a single image that has not been processed beyond
    // loading. The earlier tests answer true without a box: a project with no image passes here as
    // well as one with two, and a lone image that was already taken further is not questioned
    // again.
    return panorama.images.size() != 1 || panorama.status.processingStep > ProcessingStep::imagesLoaded ||
           Messages::confirm(
               nullptr, VexloraQT::tr("Hinweis"),
               VexloraQT::tr("Ein Panorama muss aus mindestens zwei Bildern bestehen. Trotzdem fortfahren?"));
}

QString discardWarningText(const PanoramaBase& panorama)
{
    // Hotspots and effects count as lost only once there is a rendered panorama. Testing this
    // first also means that the hotspots are not looked at before that step.
    const bool rendered = panorama.status.processingStep >= ProcessingStep::rendered;
    const bool losesHotspots = rendered && panorama.hotspots->size() > 0;
    const bool losesEffects = rendered && panorama.renderedImage && panorama.history.length() > 0;

    // The result has two or three lines: the loss of the panorama, where it applies one line on
    // what goes with it, and the question. Hotspots and effects together get a sentence of their
    // own instead of two lines.
    QStringList lines{
        VexloraQT::tr("Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechnung verworfen!")};
    if (losesHotspots && losesEffects)
        lines << VexloraQT::tr("Eingefügte Hotspots und Nachbearbeitungen gehen verloren.");
    else if (losesHotspots)
        lines << VexloraQT::tr("Eingefügte Hotspots gehen verloren.");
    else if (losesEffects)
        lines << VexloraQT::tr("Nachbearbeitungen gehen verloren.");
    lines << VexloraQT::tr("Fortfahren?");
    return lines.join('\n');
}

// Decides how things go on after an alignment. The grid comes first, because unsuitable grid
// settings also explain images left out, and new settings make the second question needless.
AlignmentReview reviewAlignment(PanoramaMultiRow& panorama)
{
    if (wantsOtherGrid(panorama))
        return AlignmentReview::changeGrid;

    // With 12 images and 9 connected, 3 are left out. At none the answer is `complete`, which
    // differs from `accepted`: only after `complete` does AlignMultiRowPano() go on to warn of a
    // poor alignment, while a user who chose to go on in the box is not stopped by a second
    // message.
    const int unassigned = panorama.images.size() - int(panorama.connectedImages.size());
    if (unassigned <= 0)
        return AlignmentReview::complete;

    // Another search makes sense only with a finer detection than the last, and the caller raises
    // the quality before repeating. At the highest level the offer disappears, from the text and
    // from the buttons.
    const bool canRepeat = panorama.options.config.detectionQuality < _REGISTRATION_CONFIG::highestQuality;
    const bool hasMetadata = panorama.gridAlign.metaDataAvailable(panorama.images);
    ReviewBox box(unassignedImagesText(unassigned, panorama.images.size(), canRepeat, hasMetadata));
    // The individual images go into the fold-out part, so that the box stays readable even when
    // many were left out.
    box.detail(unplacedImagesLines(panorama).join('\n'));
    // The order of these calls need not be the order on the screen, since the platform arranges
    // buttons by their role. The letters in the text therefore describe the ways and do not number
    // the buttons.
    if (hasMetadata)
        box.offer(VexloraQT::tr("Metadaten nutzen"), QMessageBox::ActionRole, AlignmentReview::useMetadata);
    if (canRepeat)
        box.offer(VexloraQT::tr("Wiederholen"), QMessageBox::YesRole, AlignmentReview::repeat);
    box.offer(VexloraQT::tr("Bearbeiten"), QMessageBox::YesRole, AlignmentReview::editControlPoints);
    return box.ask();
}

bool isPoorlyAligned(const PanoramaMultiRow& panorama)
{
    constexpr double toleratedError = 3.0;
    const auto* set = panorama.imageMatch.getLargestImgSet();
    return set && VxRegistration::placingError(*set) > toleratedError;
}

bool mayBeFoldedOntoUntoldCopies(const PanoramaMultiRow& panorama)
{
    // The list is checked first, as it costs nothing, before the error is worked out. Both
    // conditions are needed: a repeated scene whose images fit well gives no cause to suspect a
    // fold. The answer also decides between two texts, since presetLengthText() gives way where
    // poorAlignmentText() explains the fold.
    return !panorama.repeatedSceneUntold.empty() && isPoorlyAligned(panorama);
}

QString poorAlignmentText(const PanoramaMultiRow& panorama)
{
    // The general causes are always told; the paragraphs below are added only where the alignment
    // gives a hint of its own.
    QString text =
        VexloraQT::tr("Die Bilder im Panorama stimmen nur schlecht überein.\nMögliche Ursachen sind eine falsch "
                      "bestimmte Brennweite, sehr große Linsenverzerrung\noder falsche Bildzuordnungen.\n\nSie sollten "
                      "zunächst in der Bildübersicht prüfen, ob es sich nur um einzelne Bildverknüpfungen "
                      "handelt,\ndiese können im Kontrollpunkteditor korrigiert werden,\noder ob unter \"Vorgaben\" "
                      "die Brennweite oder Linsenkorrektur geändert werden muss.");
    // Where neither lens nor length was told by anything, an ordinary lens was merely assumed. A
    // fisheye is then a likely cause of the poor fit, and the user is the only one who can name
    // it.
    if (lensToldByNothing(panorama))
        text += "\n\n" + VexloraQT::tr("Keine Datei nennt die Brennweite der Bilder, und durch ein gewöhnliches "
                                       "Objektiv lassen sie sich nicht zur Deckung bringen (%1). Wurden sie durch ein "
                                       "Fisheye aufgenommen, lässt sich unter „Panorama › Bearbeiten › "
                                       "Vorgaben/Brennweite ändern...“ dieser Objektivtyp wählen, sonst die Brennweite "
                                       "angeben; „OK“ richtet die Bilder dann damit neu aus.")
                             .arg(imageFileNamesShortened(panorama, placedImages(panorama)));
    // The length found is mentioned here as well, because it follows the copies when the panorama
    // is folded. Correcting the focal length alone would then treat the symptom.
    if (mayBeFoldedOntoUntoldCopies(panorama))
        text += "\n\n" + VexloraQT::tr("Nach der Reihenfolge der Aufnahmen können die Passpunkte dieser Bilder zwei "
                                       "gleiche Teile der Szene an verschiedenen Stellen verbinden, wie entlang eines "
                                       "Zauns oder einer Fassade, und nichts zeigte, welche eine Stelle verbinden. "
                                       "Das Panorama kann daher auf die Kopien gefaltet sein, und die Brennweite, mit "
                                       "der es ausgerichtet wurde, folgt dann den Kopien: %1.")
                             .arg(imageFileNamesShortened(panorama, panorama.repeatedSceneUntold));
    return text;
}

void warnOfPoorAlignment(const PanoramaMultiRow& panorama)
{
    // Makes no check of its own: the caller has already established with isPoorlyAligned() that
    // the warning is due, and leaves it out for a quiet request.
    Messages::warning(nullptr, VexloraQT::tr("Achtung"), poorAlignmentText(panorama));
}
