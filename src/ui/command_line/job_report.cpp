#include "ui/command_line/job_report.h"

#include "core/text/locale_text.h"
#include "geometry/field_of_view.h"
#include "model/engine/focal_length_groups.h"
#include "model/engine/panorama_metadata.h"
#include "model/multi_row/panorama_multi_row.h"
#include "model/multi_row/ring_gap.h"
#include "model/multi_row/seam_detours.h"
#include "model/single_row/panorama_single_row.h"
#include "registration/bundle/folded_row.h"
#include "registration/stacks/hdr_classification.h"
#include "ui/services/folders.h"
#include "ui/shell/command_steps.h"
#include "ui/shell/commands/alignment_guesses.h"
#include "ui/shell/commands/stitch_questions.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <numeric>

using namespace vlx;

namespace {

QString millimetres(double length)
{
    return QObject::tr("%1 mm").arg(length, 0, 'f', 0);
}

/// "a und b", in the user's language.
QString pairOf(const QString& a, const QString& b)
{
    return QObject::tr("%1 und %2").arg(a, b);
}

/// "a", "a und b", "a, b und c", in the user's language.
QString listed(QStringList items)
{
    const QString last = items.takeLast();
    return items.isEmpty() ? last : pairOf(items.join(", "), last);
}

/// `line` with the pairs of images `links` by their file names, "a und b; c und d", for its %1, as pairsShortened()
/// gives them; empty where there are none.
QString pairsLine(const PanoramaMultiRow& panorama, const std::vector<std::pair<int, int>>& links, const QString& line)
{
    QStringList pairs;
    for (const auto& [a, b] : links)
        pairs << pairOf(imageFileNames(panorama, {a}), imageFileNames(panorama, {b}));
    return pairs.isEmpty() ? QString() : line.arg(pairsShortened(pairs));
}

/// In radians from the axis: how far the picture of `image` reaches all round it, through the lens that it holds.
double fieldRadius(const InputImage& image)
{
    const tImageProjection& projection = image.projection;
    const tImageDimension& size = image.fullImage->dimension();
    const double halfSide = size.shorterSide / 2.0;
    const bool circle = projection.lensType() == tLens::circularFisheye && projection.crop.isActive();
    const double pixels = circle ? halfSide * std::min(projection.crop.radius, 1.0) : halfSide;
    const double distance = projection.planeDistance(size);
    if (!(distance > 0))
        return 0;
    return std::min(isFisheye(projection.lensType()) ? pixels / distance : std::atan(pixels / distance), pi);
}

/// In radians across the width of `image`, as far as its picture goes.
double fieldAcross(const InputImage& image)
{
    const tImageProjection& projection = image.projection;
    if (projection.lensType() == tLens::circularFisheye && projection.crop.isActive())
        return 2 * fieldRadius(image);
    return toRadians(projection.orientation.fov);
}

/// "190" or "150-190", in whole degrees.
QString degreesOf(const std::vector<double>& angles)
{
    const auto [least, most] = std::ranges::minmax(angles);
    const auto degrees = [](double angle) { return QString::number(std::lround(toDegrees(angle))); };
    return degrees(least) == degrees(most) ? degrees(most) : degrees(least) + "-" + degrees(most);
}

} // namespace

QString twoLensFramesLine(const PanoramaMultiRow& panorama, const std::vector<int>& positions)
{
    return QObject::tr("Fehler beim Ausrichten der Bilder: Jede dieser Dateien hält zwei kreisrunde Fischaugenbilder "
                       "nebeneinander, wie eine 360-Grad-Kamera mit zwei Objektiven Rücken an Rücken beide Ansichten "
                       "in einer Datei speichert; als ein Foto ausgerichtet, ergibt sie kein Panorama. Schneiden Sie "
                       "jede Datei in ihre zwei quadratischen Hälften, eine je Objektiv, und richten Sie diese als "
                       "eigene Bilder aus (als kreisrunde Fischaugen, die sie zeigen, sonst mit -pl 2), oder setzen "
                       "Sie das Panorama mit der Software der Kamera zusammen: %1")
        .arg(imageFileNamesShortened(panorama, positions));
}

QString collapsedFocalLengthLine(const PanoramaMultiRow& panorama)
{
    // The widest ordinary lenses come to several millimetres on the 35 mm scale; a fit far below that has let the
    // scale of the frames go, as where a repeating part of the scene matches shots that do not overlap.
    constexpr double shortestLength = 1;
    if (panorama.lensType() != tLens::regular || panorama.flatOriginal)
        return {};
    std::vector<int> collapsed;
    double shortest = shortestLength;
    // A panorama all the way round given alone lies on the sphere as itself, through no lens, and the length that
    // its full turn would give a flat photograph is none.
    const auto wholeSphere = [&](int i) { return panorama.images[i]->projection.type == tTransformType::spherical; };
    for (const int i : placedImages(panorama))
        if (const double length = alignedFocalLength(panorama, i); length < shortestLength && !wholeSphere(i)) {
            collapsed.push_back(i);
            shortest = std::min(shortest, length);
        }
    if (collapsed.empty())
        return {};
    return QObject::tr("Fehler beim Ausrichten der Bilder: Die Überlappungen ergaben eine Brennweite von %1, die kein "
                       "gewöhnliches Objektiv hat, sodass jedes Bild fast eine halbe Kugel deckte und das Panorama nur "
                       "wenige Pixel groß würde; wiederholt sich ein Teil der Szene, etwa ein Zaun oder eine Fassade, "
                       "passen die Bilder vielleicht zu den Kopien statt zueinander: %2")
        .arg(QObject::tr("%1 mm").arg(std::max(shortest, 0.0), 0, 'g', 2),
             imageFileNamesShortened(panorama, collapsed));
}

QString narrowCircleLine(const PanoramaMultiRow& panorama)
{
    if (panorama.lensType() != tLens::circularFisheye)
        return {};
    std::vector<int> narrow;
    double narrowest = CropDetection::narrowestCircleAngle;
    double longest = 0;
    for (const int i : placedImages(panorama)) {
        const InputImage& image = *panorama.images[i];
        if (!image.projection.crop.isActive() || image.projection.lensType() != tLens::circularFisheye)
            continue;
        if (const double angle = toDegrees(fieldAcross(image)); angle < CropDetection::narrowestCircleAngle) {
            narrow.push_back(i);
            narrowest = std::min(narrowest, angle);
            longest = std::max(longest, alignedFocalLength(panorama, i));
        }
    }
    if (narrow.empty())
        return {};
    return QObject::tr("Fehler beim Ausrichten der Bilder: Bei der Brennweite von %1, mit der sie ausgerichtet wurden, "
                       "umfasst der Bildkreis dieser Bilder nur %2 Grad, weniger als der jedes Fischauges, sodass das "
                       "Panorama jede ihrer Ansichten auf einen Bruchteil dessen drängen würde, was sie zeigt; geben "
                       "Sie die richtige Brennweite mit -pf an oder lassen Sie sie weg: %3")
        .arg(millimetres(longest), QString::number(std::lround(narrowest)), imageFileNamesShortened(panorama, narrow));
}

namespace {

/// Two placed images through circular fisheyes that share control points, with how far from its lens's axis the rim
/// of each one's circle reaches at the widest and the angle between the two axes, in radians.
struct LinkedCircles {
    int image1;
    int image2;
    double reach1;
    double reach2;
    double between;
};

/// Every pair of placed images whose circles the alignment linked, each read through its fitted lens; none for other
/// lenses.
std::vector<LinkedCircles> linkedCircles(const PanoramaMultiRow& panorama)
{
    // Bearings round a circle at which its rim is read: a lens fitted with a bend sees farther at some than at others.
    constexpr int rimBearings = 16;
    // Of the circle's radius, just inside the rim, which the lens's own mapping takes as the edge of what it shows.
    constexpr double rimShare = 0.995;
    if (panorama.lensType() != tLens::circularFisheye)
        return {};
    const std::vector<int> placed = placedImages(panorama);
    const auto shownCircle = [&](int i) {
        const InputImage& image = *panorama.images[i];
        return std::ranges::find(placed, i) != placed.end() && image.projection.crop.isActive() &&
               image.projection.crop.centreX >= 0 && image.projection.lensType() == tLens::circularFisheye;
    };
    // The direction in which the lens looks, and how far from it the rim of its circle lies at the widest.
    const auto axisAndReach = [&](int i) {
        const tImageProjection& projection = panorama.images[i]->projection;
        const tImageDimension& size = panorama.images[i]->fullImage->dimension();
        const _CircularCrop& crop = projection.crop;
        const _t2DR centre{crop.centreX * size.width, crop.centreY * size.height};
        const tvec3<double> axis = projection.seenDirection(size, centre).xyz();
        const double rim = rimShare * crop.radius * size.shorterSide / 2;
        double reach = 0;
        for (int k = 0; k < rimBearings; ++k) {
            const double bearing = twoPi * k / rimBearings;
            const _t2DR edge{centre.x + rim * std::cos(bearing), centre.y + rim * std::sin(bearing)};
            reach = std::max(reach, angleBetween(axis, projection.seenDirection(size, edge).xyz()));
        }
        return std::pair{axis, reach};
    };
    std::vector<LinkedCircles> linked;
    for (const VxMatching::MatchingImgPair* pair : panorama.getPairsList()) {
        if (pair->inliers.empty() || !shownCircle(pair->image1) || !shownCircle(pair->image2))
            continue;
        const auto [axis1, reach1] = axisAndReach(pair->image1);
        const auto [axis2, reach2] = axisAndReach(pair->image2);
        linked.push_back({pair->image1, pair->image2, reach1, reach2, angleBetween(axis1, axis2)});
    }
    return linked;
}

} // namespace

QString circlesTooNarrowToMeetLine(const PanoramaMultiRow& panorama)
{
    std::vector<int> apart;
    double narrowest = twoPi;
    double farthest = 0;
    double longest = 0;
    for (const auto& [image1, image2, reach1, reach2, between] : linkedCircles(panorama)) {
        if (between <= reach1 + reach2)
            continue;
        for (const int i : {image1, image2})
            if (std::ranges::find(apart, i) == apart.end()) {
                apart.push_back(i);
                longest = std::max(longest, alignedFocalLength(panorama, i));
            }
        narrowest = std::min({narrowest, 2 * reach1, 2 * reach2});
        farthest = std::max(farthest, between);
    }
    if (apart.empty())
        return {};
    std::ranges::sort(apart);
    return QObject::tr("Fehler beim Ausrichten der Bilder: Bei der Brennweite von %1, mit der sie ausgerichtet wurden, "
                       "umfassen die Bildkreise dieser Bilder nur %2 Grad, zu wenig, um sich dort zu treffen, wo ihre "
                       "Passpunkte sie hinlegen, %3 Grad auseinander; das Panorama wäre verbogen oder doppelt. Geben "
                       "Sie die richtige Brennweite mit -pf an oder lassen Sie sie weg: %4")
        .arg(millimetres(longest), QString::number(std::lround(toDegrees(narrowest))),
             QString::number(std::lround(toDegrees(farthest))), imageFileNamesShortened(panorama, apart));
}

QString nothingAlignedLine(const PanoramaMultiRow& panorama)
{
    std::vector<double> around;
    std::vector<double> across;
    double area = 0;
    for (const InputImage* image : panorama.images) {
        const double radius = fieldRadius(*image);
        around.push_back(2 * radius);
        across.push_back(fieldAcross(*image));
        area += twoPi * (1 - std::cos(radius));
    }
    // Views that covered no point twice would together cover at most the whole sphere, so caps of a larger area
    // cannot all lie apart. Round one ring, two views overlap wherever they lie only where they add up to more than a
    // turn; that many ordinary photographs add up to more says nothing of unrelated ones, which overlap nowhere.
    // Where no length was given, circular fisheyes start at the one at which their circles span the usual angle, and
    // with nothing aligned no fit has told another: that angle is what was taken, not what the lenses see. Told as
    // theirs, a pair of 182 degrees was said to span 190.
    const bool circlesTakenAtUsualAngle =
        panorama.options.config.focalMode == FocalMode::automatic &&
        std::ranges::all_of(panorama.images, [](const InputImage* image) {
            return image->projection.lensType() == tLens::circularFisheye && image->projection.crop.isActive();
        });
    if (area > 2 * twoPi && circlesTakenAtUsualAngle)
        return QObject::tr("Fehler beim Ausrichten der Bilder: Keine zwei davon haben gemeinsame Passpunkte, obwohl "
                           "Fischaugen, deren Bildkreise die üblichen %1 Grad umfassen, wie es für ihre ohne Angabe "
                           "einer Brennweite angenommen wurde, sich überlappen müssen: Ihre Überlappungen zeigen "
                           "vielleicht zu wenig Struktur oder sind zu schmal, um zueinander zu passen")
            .arg(degreesOf(around));
    if (area > 2 * twoPi)
        return QObject::tr("Fehler beim Ausrichten der Bilder: Keine zwei davon haben gemeinsame Passpunkte, obwohl "
                           "Blickfelder, die so weit sind wie ihre (%1 Grad rundum), sich überlappen müssen: Ihre "
                           "Überlappungen zeigen vielleicht zu wenig Struktur oder sind zu schmal, um zueinander zu "
                           "passen")
            .arg(degreesOf(around));
    std::ranges::sort(across);
    if (across.size() >= 2 && across[0] + across[1] > twoPi)
        return QObject::tr("Fehler beim Ausrichten der Bilder: Keine zwei davon haben gemeinsame Passpunkte, obwohl je "
                           "zwei ihrer Blickfelder (%1 Grad breit) zusammen mehr als eine volle Drehung ergeben und "
                           "sich überlappen, wo auch immer sie in einem Ring aufgenommen wurden: Ihre Überlappungen "
                           "zeigen vielleicht zu wenig Struktur oder sind zu schmal, um zueinander zu passen")
            .arg(degreesOf(across));
    return QObject::tr("Fehler beim Ausrichten der Bilder: Keine zwei davon überlappen sich");
}

QString focalLengthsLine(const PanoramaMultiRow& panorama, bool tellOverruledLength)
{
    const auto [lensCount, told] = toldLenses(panorama);
    if (told.empty() || (lensCount < 2 && panorama.flatOriginal))
        return {};
    QStringList parts;
    std::vector<qsizetype> sizes;
    for (const ToldLens& lens : told) {
        parts << labelledList(panorama.flatOriginal ? lens.written : toldLensLength(lens),
                              imageNamesShortened(panorama, lens.images, lens.names));
        sizes.push_back(qsizetype(lens.images.size()));
    }
    if (panorama.flatOriginal) {
        if (told.size() < 2)
            return {};
        return QObject::tr("Warnung: Die Bilder zeigen eine flache Vorlage in ungleichen Maßstäben, und jedes wurde in "
                           "einem eigenen Maßstab ausgerichtet: %1")
            .arg(groupsShortened(parts, sizes));
    }
    if (lensCount < 2) {
        // One lens preset at a length that the alignment did not keep at the centre of the frames: the overlaps
        // overruled it.
        const std::optional<OverruledLength> overruled = presetLengthOverruled(panorama);
        if (!overruled || !tellOverruledLength)
            return {};
        // The images refiled against their files give another length, which the line of the refiled images tells.
        const QString names = imageFileNamesShortened(panorama, overruled->images);
        if (overruled->given)
            return QObject::tr("Warnung: Die angegebene Brennweite, %1, passt nicht zu den Überlappungen der Bilder; "
                               "sie wurden mit %2 ausgerichtet: %3")
                .arg(millimetres(overruled->preset), millimetres(overruled->fitted), names);
        // Frames cut alike from larger ones keep the files' 35 mm equivalent of the whole frame, and the user should
        // learn why it was set aside: the files are not wrong. A cut keeps a narrower view, so its own length is
        // longer; a shorter one tells a lens wider than the files name, as of a 28 mm lens tagged 35 mm, and no cut.
        if (panorama.framesTakenForCut && overruled->fitted > overruled->preset)
            return QObject::tr("Warnung: Die Bilder wurden, wie ihre Überlappungen zeigen, für gleich beschnittene "
                               "Ausschnitte größerer Aufnahmen gehalten; die Brennweite, die die Dateien nennen, %1, "
                               "gilt für das ganze Bild und wurde beiseitegelassen; sie wurden mit %2 ausgerichtet: %3")
                .arg(millimetres(overruled->preset), millimetres(overruled->fitted), names);
        return QObject::tr("Warnung: Die Brennweite, die die Dateien nennen, %1, passt nicht zu den Überlappungen der "
                           "Bilder; sie wurden mit %2 ausgerichtet: %3")
            .arg(millimetres(overruled->preset), millimetres(overruled->fitted), names);
    }
    if (told.size() < 2) {
        // The files' lengths set the lenses apart; where they agree as well, there is nothing to tell.
        const ToldLens& all = told.front();
        if (all.namedLengths.size() + (all.unnamed.isEmpty() ? 0 : 1) < 2)
            return {};
        return QObject::tr("Warnung: Die Dateien nennen ungleiche Brennweiten, aber die Ausrichtung fand für alle "
                           "Bilder dieselbe: %1")
            .arg(parts.front());
    }
    return QObject::tr("Warnung: Die Bilder haben ungleiche Brennweiten, und jedes wurde durch ein eigenes Objektiv "
                       "ausgerichtet: %1")
        .arg(groupsShortened(parts, sizes));
}

QString refiledImagesLine(const PanoramaMultiRow& panorama)
{
    const QString images = imagesRefiledAgainstTheirFiles(panorama);
    if (images.isEmpty())
        return {};
    return QObject::tr("Warnung: Die Passpunkte dieser Bilder widersprechen der Brennweite in ihren Dateien, und "
                       "jedes wurde durch das Objektiv ausgerichtet, das die Punkte zeigen: %1")
        .arg(images);
}

QString rowsAtOneLengthLine(const PanoramaMultiRow& panorama)
{
    const VxRegistration::RowsAtOneLength& rows = panorama.rowsAtOneLength;
    if (!rows.leftDoubled())
        return {};
    return QObject::tr("Warnung: Die Passpunkte dieser Bilder passen mit einer eigenen Brennweite für jede Reihe "
                       "weit besser zusammen (sie verfehlen sich um %1 statt %2 Pixel), wie bei Reihen, zwischen denen "
                       "ein Zoom verstellt wurde, doch nichts sonst unterschied die Brennweiten, und mit einem eigenen "
                       "Objektiv für jede Reihe ausgerichtet, passten sie nicht besser; mit einer einzigen "
                       "ausgerichtet, kann das Panorama dort verdoppelt sein, wo sich die Reihen treffen: %3")
        .arg(QString::fromStdString(locale_sprintf("%.1f", rows.lengthByRow)),
             QString::fromStdString(locale_sprintf("%.1f", rows.oneLength)),
             imageFileNamesShortened(panorama, rows.images));
}

QString horizonGuessLine(const PanoramaMultiRow& panorama)
{
    const QString guess = horizonGuessed(panorama);
    if (guess.isEmpty())
        return {};
    return QObject::tr("Warnung: Wo oben ist, ist geraten: %1: %2")
        .arg(guess, imageFileNamesShortened(panorama, placedImages(panorama)));
}

QString turnedFramesLine(const PanoramaMultiRow& panorama)
{
    std::vector<int> turned;
    for (const InputImage* image : PanoramaOrientation::turnedFromOthers(panorama.connectedImages))
        turned.push_back(panorama.images.indexOf(image));
    if (turned.empty())
        return {};
    return QObject::tr("Warnung: Diese Bilder liegen eine Vierteldrehung gegen alle anderen gedreht, wie ein Bild, das "
                       "ohne Ausrichtungs-Tag oder mit einem falschen gespeichert wurde; das Panorama wurde nach den "
                       "anderen ausgerichtet: %1")
        .arg(imageFileNamesShortened(panorama, turned));
}

QString framesBesideStacksLine(const PanoramaMultiRow& panorama)
{
    std::vector<int> beside;
    for (const int place : hdr::hdrClassification::keptBesideStacks(panorama.connectedImages))
        beside.push_back(panorama.images.indexOf(panorama.connectedImages[size_t(place)]));
    if (beside.empty())
        return {};
    std::ranges::sort(beside);
    return QObject::tr("Warnung: Diese Bilder zeigen die Ansicht einer Belichtungsreihe, wurden aber nicht zu ihr "
                       "gezählt und liegen als eigene Belichtungen darüber; zu einer anderen Zeit aufgenommen, können "
                       "sie im Panorama als Geister erscheinen: %1")
        .arg(imageFileNamesShortened(panorama, beside));
}

QString poorAlignmentLine(PanoramaMultiRow& panorama)
{
    if (!isPoorlyAligned(panorama))
        return {};
    const QString names = imageFileNamesShortened(panorama, placedImages(panorama));
    if (lensToldByNothing(panorama))
        return QObject::tr("Warnung: Die Bilder im Panorama stimmen nur schlecht überein. Keine Datei nennt ihre "
                           "Brennweite, und durch ein gewöhnliches Objektiv lassen sie sich nicht zur Deckung bringen; "
                           "wurden sie durch ein Fisheye aufgenommen, geben Sie diesen Objektivtyp an (-pl 1, zirkular "
                           "-pl 2), sonst die Brennweite (-pf): %1")
            .arg(names);
    return QObject::tr("Warnung: Die Bilder im Panorama stimmen nur schlecht überein; mögliche Ursachen sind eine "
                       "falsch bestimmte Brennweite, sehr große Linsenverzerrung oder falsche Bildzuordnungen: %1")
        .arg(names);
}

QString fisheyeByBendLine(const PanoramaMultiRow& panorama)
{
    if (!panorama.takenForFisheyeByBend)
        return {};
    std::vector<int> all(size_t(panorama.images.size()));
    std::iota(all.begin(), all.end(), 0);
    return QObject::tr(
               "Warnung: Nichts nennt das Objektiv der Bilder, und ihre Passpunkte krümmen sich, wie es nur "
               "ein Fisheye tut, das die Bilder ausfüllt; sie wurden als Vollformat-Fisheye ausgerichtet, -pl 0 "
               "richtet sie durch ein gewöhnliches Objektiv aus: %1")
        .arg(imageFileNamesShortened(panorama, all));
}

QString circleBeliedLine(const PanoramaMultiRow& panorama)
{
    const std::vector<int> placed = placedImages(panorama);
    if (placed.empty())
        return {};
    return QObject::tr("Warnung: Die Bilder zeigen einen dunklen Rand wie den Bildkreis eines zirkularen Fisheyes, "
                       "doch bei der Brennweite, die ihre Überlappungen zeigen, %1, umfasst er weniger als der jedes "
                       "Fisheyes; sie wurden durch ein gewöhnliches Objektiv ausgerichtet, -pl 2 richtet sie als "
                       "zirkulares Fisheye aus: %2")
        .arg(millimetres(alignedFocalLength(panorama, placed.front())), imageFileNamesShortened(panorama, placed));
}

QString rimTakenForFallOffLine(const PanoramaMultiRow& panorama)
{
    std::vector<int> all(size_t(panorama.images.size()));
    std::iota(all.begin(), all.end(), 0);
    return QObject::tr("Warnung: Der dunkle Rand der Bilder wurde für das Ende des Lichts des Objektivs gehalten, das "
                       "ihre Dateien nennen, nicht für den Bildkreis eines zirkularen Fisheyes; wurden sie durch ein "
                       "solches oder einen Fisheye-Vorsatz aufgenommen, geben Sie diesen Objektivtyp an (-pl 2): %1")
        .arg(imageFileNamesShortened(panorama, all));
}

QString circleLensLeftOutLine(const PanoramaMultiRow& panorama, CropDetection::CircleFinding finding,
                              bool rimMayBeFallOff)
{
    const std::vector<int> leftOut = leftOutOfACircleLens(panorama, finding, rimMayBeFallOff);
    if (leftOut.empty())
        return {};
    return QObject::tr("Warnung: Keine Datei nennt eine Brennweite, und die Bilder wurden nach dem Bildkreis, den sie "
                       "zeigen, für die eines zirkularen Fisheyes gehalten; auch ein gewöhnliches Objektiv, dessen "
                       "Licht an den Ecken schwarz wird, zeigt einen solchen, und durch ein gewöhnliches Objektiv "
                       "(-pl 0) lassen sich diese ausgelassenen Bilder vielleicht platzieren: %1")
        .arg(imageFileNamesShortened(panorama, leftOut));
}

QString seamsHeldByDetoursLine(const PanoramaMultiRow& panorama)
{
    return pairsLine(panorama,
                     seamsHeldByDetours(panorama.images, panorama.connectedImages, panorama.getPairsList(),
                                        /*looselyHeldOnly=*/true),
                     QObject::tr("Warnung: Diese Bilder überlappen sich, haben aber keine gemeinsamen Passpunkte, "
                                 "sodass nur die anderen sie platzieren und ihre Naht eine Stufe zeigen kann: %1"));
}

QString unheldFocalLengthLine(const PanoramaMultiRow& panorama)
{
    if (!focalLengthHardlyTold(panorama))
        return {};
    const std::vector<int> placed = placedImages(panorama);
    const auto lensOf = [&](int i) { return panorama.images[i]->stitchParams.alignGroup; };
    const bool oneLens = std::ranges::all_of(placed, [&](int i) { return lensOf(i) == lensOf(placed.front()); });
    const QString names = imageFileNamesShortened(panorama, placed);
    if (oneLens)
        return QObject::tr("Warnung: Keine Datei nennt die Brennweite dieser Bilder, und ihre schmalen Überlappungen, "
                           "die keine Schleife schließen, verraten sie kaum: Sie wurden mit %1 ausgerichtet, der "
                           "Brennweite, die ihre Überlappungen nahelegen, und wo das falsch ist, wird das Panorama zu "
                           "schmal oder zu breit; geben Sie die Brennweite mit -pf an: %2")
            .arg(millimetres(toldFocalLength(panorama, placed.front(), 0)), names);
    return QObject::tr(
               "Warnung: Keine Datei nennt die Brennweite dieser Bilder, und ihre schmalen Überlappungen, die "
               "keine Schleife schließen, verraten sie kaum: Sie wurden mit den Brennweiten ausgerichtet, die "
               "ihre Überlappungen nahelegen, und wo das falsch ist, wird das Panorama zu schmal oder zu breit; "
               "geben Sie die Brennweite mit -pf an: %1")
        .arg(names);
}

QString focalLengthNotFoundLine(const PanoramaMultiRow& panorama)
{
    const VxRegistration::RowLengthDoubt& doubt = panorama.rowLengthDoubt;
    const std::vector<int> placed = placedImages(panorama);
    // Scans of a flat original have no focal length to find, and the frames of one view make no row whose width it
    // could put off.
    if (!doubt.untold() || placed.size() < 2 || panorama.flatOriginal || placedShowOneView(panorama))
        return {};
    // Each lens of the row, at the length it was aligned at as toldFocalLength() tells it, in the order of its first
    // image.
    QStringList lengths;
    for (const int i : placed)
        if (const QString length = millimetres(toldFocalLength(panorama, i, 0)); !lengths.contains(length))
            lengths << length;
    const QString aligned = listed(lengths);
    const QString names = imageFileNamesShortened(panorama, placed);
    // A length that the files or the user name was kept, and the row is as wide as it makes it.
    if (doubt.named) {
        if (!doubt.toldAtAll())
            return QObject::tr("Warnung: Diese Bilder wurden mit der Brennweite ausgerichtet, die für sie genannt ist, "
                               "%1, und ihre Überlappungen entlang ihrer offenen Reihe verraten die Brennweite gar "
                               "nicht; ist die genannte falsch, wird das Panorama zu schmal oder zu breit, ohne dass "
                               "sie es zeigen; geben Sie die richtige Brennweite dann mit -pf an: %2")
                .arg(aligned, names);
        return QObject::tr(
                   "Warnung: Diese Bilder wurden mit der Brennweite ausgerichtet, die für sie genannt ist, %1, "
                   "und ihre Überlappungen entlang ihrer offenen Reihe verraten die Brennweite nur auf etwa "
                   "±%2 %, sodass sie die genannte weder bestätigen noch berichtigen; ist diese falsch, wird das "
                   "Panorama zu schmal oder zu breit; geben Sie die richtige Brennweite dann mit -pf an: %3")
            .arg(aligned)
            .arg(100 * doubt.spread, 0, 'f', 1)
            .arg(names);
    }
    // The points put a length in place of the one named, which the line of the lengths tells, and the row is as
    // wide as that length makes it.
    if (doubt.overruled) {
        if (!doubt.toldAtAll())
            return QObject::tr("Warnung: Die Überlappungen dieser Bilder entlang ihrer offenen Reihe verraten die "
                               "Brennweite, mit der sie statt der genannten ausgerichtet wurden, %1, gar nicht; das "
                               "Panorama kann weit zu schmal oder zu breit sein, um wie viel, zeigen sie nicht; geben "
                               "Sie die richtige Brennweite mit -pf an: %2")
                .arg(aligned, names);
        return QObject::tr("Warnung: Die Überlappungen dieser Bilder entlang ihrer offenen Reihe verraten die "
                           "Brennweite, mit der sie statt der genannten ausgerichtet wurden, %1, nur auf etwa ±%2 %, "
                           "und das Panorama kann um etwa %3° zu schmal oder zu breit sein; geben Sie die richtige "
                           "Brennweite mit -pf an: %4")
            .arg(aligned)
            .arg(100 * doubt.spread, 0, 'f', 1)
            .arg(doubt.degrees, 0, 'f', 0)
            .arg(names);
    }
    // Lengths without a sensor size were not used, so the files did give something: what they give, and the length
    // that -pf takes, which is a 35 mm equivalent.
    if (const QStringList filed = lengthsWithoutSensorSize(panorama); !filed.isEmpty()) {
        if (!doubt.turnSeen)
            return QObject::tr("Warnung: Die Überlappungen dieser Bilder entlang ihrer offenen Reihe zeigen keine "
                               "Perspektive einer zwischen ihnen gedrehten Kamera, wie Scans einer flachen Vorlage "
                               "keine zeigen; sind es Fotos, ließ sich ihre Brennweite nicht finden, da die Dateien "
                               "zwar %1 nennen, aber nicht die Größe des Sensors, ohne die sich daraus kein Blickfeld "
                               "ergibt, und das Panorama kann weit zu schmal oder zu breit sein; geben Sie die "
                               "Brennweite dann auf Kleinbild umgerechnet mit -pf an: %2")
                .arg(listed(filed), names);
        if (!doubt.toldAtAll())
            return QObject::tr("Warnung: Die Brennweite dieser Bilder ließ sich nicht finden: Die Dateien nennen %1, "
                               "aber nicht die Größe des Sensors, ohne die sich daraus kein Blickfeld ergibt, und die "
                               "Überlappungen entlang ihrer offenen Reihe verraten sie gar nicht; sie wurden mit %2 "
                               "auf Kleinbild umgerechnet ausgerichtet, und das Panorama kann weit zu schmal oder zu "
                               "breit sein, um wie viel, zeigen sie nicht; geben Sie die Brennweite auf Kleinbild "
                               "umgerechnet mit -pf an: %3")
                .arg(listed(filed), aligned, names);
        return QObject::tr("Warnung: Die Brennweite dieser Bilder ließ sich nicht finden: Die Dateien nennen %1, aber "
                           "nicht die Größe des Sensors, ohne die sich daraus kein Blickfeld ergibt, und die "
                           "Überlappungen entlang ihrer offenen Reihe verraten sie nur auf etwa ±%2 %; sie wurden mit "
                           "%3 auf Kleinbild umgerechnet ausgerichtet, und das Panorama kann um etwa %4° zu schmal "
                           "oder zu breit sein; geben Sie die Brennweite auf Kleinbild umgerechnet mit -pf an: %5")
            .arg(listed(filed))
            .arg(100 * doubt.spread, 0, 'f', 1)
            .arg(aligned)
            .arg(doubt.degrees, 0, 'f', 0)
            .arg(names);
    }
    if (!doubt.turnSeen)
        return QObject::tr("Warnung: Die Überlappungen dieser Bilder entlang ihrer offenen Reihe zeigen keine "
                           "Perspektive einer zwischen ihnen gedrehten Kamera, wie Scans einer flachen Vorlage keine "
                           "zeigen; sind es Fotos, ließ sich ihre Brennweite nicht finden, da keine Datei sie nennt, "
                           "und das Panorama kann weit zu schmal oder zu breit sein; geben Sie die Brennweite dann mit "
                           "-pf an: %1")
            .arg(names);
    if (!doubt.toldAtAll())
        return QObject::tr("Warnung: Die Brennweite dieser Bilder ließ sich nicht finden: Keine Datei nennt sie, und "
                           "die Überlappungen entlang ihrer offenen Reihe verraten sie gar nicht; sie wurden mit %1 "
                           "ausgerichtet, und das Panorama kann weit zu schmal oder zu breit sein, um wie viel, zeigen "
                           "sie nicht; geben Sie die Brennweite mit -pf an: %2")
            .arg(aligned, names);
    return QObject::tr("Warnung: Die Brennweite dieser Bilder ließ sich nicht finden: Keine Datei nennt sie, und die "
                       "Überlappungen entlang ihrer offenen Reihe verraten sie nur auf etwa ±%1 %; sie wurden mit %2 "
                       "ausgerichtet, und das Panorama kann um etwa %3° zu schmal oder zu breit sein; geben Sie die "
                       "Brennweite mit -pf an: %4")
        .arg(100 * doubt.spread, 0, 'f', 1)
        .arg(aligned)
        .arg(doubt.degrees, 0, 'f', 0)
        .arg(names);
}

QString unequalFocalLengthsLine(const singlerow::PanoramaSingleRow& row)
{
    // The user chose to stitch the row as one lens, and the project keeps that answer, as the window asks no more.
    if (row.panoType() != tPanoramaType::singleRow || row.options.config.focalLengthWarningDone)
        return {};
    const QString lengths = imageFileNamesByCheckedFocalLength(row, QObject::tr("die Datei nennt %1 mm"));
    if (lengths.isEmpty())
        return {};
    return QObject::tr("Warnung: Die Bilder haben ungleiche Brennweiten (%1), aber eine einzelne Reihe richtet sie "
                       "durch ein Objektiv aus; der Panorama-Modus (-mm) gibt jedem ein eigenes")
        .arg(lengths);
}

QString givenFocalLengthBeliedLine(const PanoramaMultiRow& panorama, double given)
{
    const GivenLengthBelied belied = givenLengthBelied(panorama, given);
    if (belied == GivenLengthBelied::no)
        return {};
    const QString names = imageFileNamesShortened(panorama, imagesOfGivenLength(panorama));
    const QString found = millimetres(panorama.options.config.focalLength);
    if (belied == GivenLengthBelied::pastTheRange)
        return QObject::tr("Warnung: Die Bilder passen nicht zur angegebenen Brennweite von %1: Ihre Passpunkte zeigen "
                           "%2, womit sie ausgerichtet wurden: %3")
            .arg(millimetres(given), found, names);
    return QObject::tr("Warnung: Die Bilder passen nicht zur angegebenen Brennweite von %1: Die Ausrichtung kam nur "
                       "bis %2, an den Rand des Bereichs darum, und das Panorama kann verbogen oder verdoppelt sein; "
                       "geben Sie die richtige Brennweite mit -pf an oder lassen Sie sie weg: %3")
        .arg(millimetres(given), found, names);
}

QString lengthHeldThroughCircleLine(const PanoramaMultiRow& panorama, double given)
{
    if (panorama.lensType() != tLens::circularFisheye ||
        givenLengthBelied(panorama, given) != GivenLengthBelied::heldAtTheEnd)
        return {};
    // Through a fisheye the angle from the axis grows with the radius, and a length k times too long shrinks every
    // such angle to about 1/k: control points tell the length by how their shift grows from the middle of a circle
    // outwards. Where every two linked circles meet only in the outer half of both, as back-to-back lenses do, the
    // points lie at much the same radius in each, within a factor of two, and tell how far apart the lenses look but
    // hardly how the angle grows along the radius, so that a length too long fits them nearly as well as the lens's
    // own. Where any two overlap nearer an axis, as the neighbours round a rig do, the points there span the radii
    // that tell the length, and the end of the range only stopped a fit that had the picture right.
    const std::vector<LinkedCircles> linked = linkedCircles(panorama);
    const bool metOnlyAtRims = !linked.empty() && std::ranges::all_of(linked, [](const LinkedCircles& pair) {
        return pair.between - pair.reach2 >= pair.reach1 / 2 && pair.between - pair.reach1 >= pair.reach2 / 2;
    });
    if (!metOnlyAtRims)
        return {};
    return QObject::tr("Fehler beim Ausrichten der Bilder: Die Bilder passen nicht zur angegebenen Brennweite von %1: "
                       "Die Ausrichtung kam nur bis %2, an den Rand des Bereichs darum, ohne die Brennweite ihrer "
                       "Bildkreise zu finden; durch ein zirkulares Fischauge wäre das Panorama verbogen oder doppelt. "
                       "Geben Sie die richtige Brennweite mit -pf an oder lassen Sie sie weg: %3")
        .arg(millimetres(given), millimetres(panorama.options.config.focalLength),
             imageFileNamesShortened(panorama, imagesOfGivenLength(panorama)));
}

QString ringGapLine(const PanoramaMultiRow& panorama)
{
    return toldRingGaps(
        panorama,
        QObject::tr("Warnung: Die Bilder reichen fast ganz herum, lassen aber eine Lücke von %1, die kein Bild "
                    "zeigt; wurden sie ganz herum aufgenommen, konnte die Ausrichtung den Ring nicht schließen"),
        QObject::tr("Warnung: Die Bilder reichen fast ganz herum, lassen aber Lücken, die kein Bild zeigt: %1; "
                    "wurden sie ganz herum aufgenommen, fehlen dort Bilder, oder die Ausrichtung konnte den Ring "
                    "nicht schließen"),
        QObject::tr("Warnung: Die Bilder reichen fast ganz herum, lassen aber eine Lücke von %1, die kein Bild "
                    "zeigt; wurden sie ganz herum aufgenommen, konnte die Ausrichtung den Ring nicht schließen: Sie "
                    "hielt die Brennweite von %2, die die Dateien nennen, und eine um %3 % zu lange lässt eine solche "
                    "Lücke; geben Sie die richtige mit -pf an oder nehmen Sie dort ein Bild mehr auf"));
}

QString strongLinksDroppedLine(const PanoramaMultiRow& panorama)
{
    return pairsLine(panorama, panorama.strongLinksDropped,
                     QObject::tr("Warnung: Die Passpunkte dieser Bilder passen gut zueinander, wie die der meisten "
                                 "anderen auch, widersprechen aber der Ausrichtung, etwa weil sich ein Teil der Szene "
                                 "wiederholt; das Panorama kann auf die Kopie gefaltet sein: %1"));
}

QString repeatedSceneLeftOutLine(const PanoramaMultiRow& panorama)
{
    return pairsLine(panorama, panorama.repeatedSceneLeftOut,
                     QObject::tr("Warnung: Nach der Reihenfolge der Aufnahmen verbinden die Passpunkte dieser Bilder "
                                 "zwei gleiche Teile der Szene an verschiedenen Stellen, wie entlang eines Zauns oder "
                                 "einer Fassade, nicht eine Stelle, und wurden ausgelassen, sodass nur die anderen sie "
                                 "platzieren: %1"));
}

QString foldedRowLine(const PanoramaMultiRow& panorama)
{
    const std::vector<int> folded = VxRegistration::foldedRowImages(panorama.images, placedImages(panorama));
    if (folded.empty())
        return {};
    return QObject::tr("Warnung: Die Ausrichtung legt Bilder aufeinander, zwischen denen ein anderes aufgenommen "
                       "wurde, als wäre die Kamera hin und her geschwenkt worden; wiederholt sich ein Teil der Szene, "
                       "etwa ein Zaun oder eine Fassade, kann das Panorama auf die Kopien gefaltet sein: %1")
        .arg(imageFileNamesShortened(panorama, folded));
}

QString repeatedSceneUntoldLine(const PanoramaMultiRow& panorama)
{
    if (!mayBeFoldedOntoUntoldCopies(panorama))
        return {};
    return QObject::tr("Warnung: Nach der Reihenfolge der Aufnahmen können die Passpunkte dieser Bilder zwei gleiche "
                       "Teile der Szene an verschiedenen Stellen verbinden, wie entlang eines Zauns oder einer "
                       "Fassade, und nichts zeigte, welche eine Stelle verbinden; das Panorama kann auf die Kopien "
                       "gefaltet sein, und die Brennweite, mit der es ausgerichtet wurde, folgt dann den Kopien: %1")
        .arg(imageFileNamesShortened(panorama, panorama.repeatedSceneUntold));
}

QStringList pairsInDoubtLines(const PanoramaMultiRow& panorama)
{
    using VxMatching::LinkStanding;
    // Where nothing else places an image beside the others, its pairs at odds are not left to the others: they place
    // it.
    const std::vector<int> apart = imagesPlacedOnlyAtOdds(panorama);
    QStringList lines;
    if (!apart.empty())
        lines << QObject::tr("Warnung: Nur Passpunkte, die im Widerspruch zu allen anderen stehen, wie auf einem "
                             "Gegenstand nahe der Kamera oder einem, der sich zwischen den Aufnahmen bewegt hat, "
                             "platzieren diese Bilder neben den anderen, sodass sie um die Verschiebung des "
                             "Gegenstands verdreht liegen können: %1")
                     .arg(imageFileNamesShortened(panorama, apart));
    lines << toldPairsByStanding(
        panorama,
        {{LinkStanding::outvoted,
          QObject::tr("Warnung: Die Passpunkte dieser sich überlappenden Bilder stehen im Widerspruch zu allen "
                      "anderen, wie auf einem Gegenstand nahe der Kamera oder einem, der sich zwischen den Aufnahmen "
                      "bewegt hat, sodass nur die anderen sie platzieren und ihre Naht eine Stufe zeigen kann: %1")},
         {LinkStanding::undecided,
          QObject::tr("Warnung: Diese sich überlappenden Bilder haben Punkte auf Dingen in zwei Entfernungen "
                      "gemeinsam, und die anderen konnten nicht zeigen, welche davon die ferne Szene sind, sodass "
                      "ihre Naht eine Stufe zeigen kann: %1")}},
        [&](int image1, int image2) {
            return pairOf(imageFileNames(panorama, {image1}), imageFileNames(panorama, {image2}));
        },
        apart);
    if (const QString beside = pairsLine(
            panorama, pairsBesideNearObjects(panorama),
            QObject::tr("Warnung: Diese sich überlappenden Bilder zeigen einen Gegenstand nahe der Kamera, dessen "
                        "Passpunkte die Ausrichtung ausließ, sodass nur die ferne Szene daneben sie platziert und "
                        "der Gegenstand an ihrer Naht eine Stufe zeigen kann: %1"));
        !beside.isEmpty())
        lines << beside;
    return lines;
}
