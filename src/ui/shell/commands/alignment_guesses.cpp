#include "ui/shell/commands/alignment_guesses.h"

#include "core/text/locale_text.h"
#include "model/engine/focal_length_groups.h"
#include "model/engine/panorama_metadata.h"
#include "model/multi_row/exposure_matching.h"
#include "model/multi_row/focal_search_range.h"
#include "model/multi_row/panorama_multi_row.h"
#include "registration/bundle/links_round.h"
#include "registration/matching/matching_img_pair.h"
#include "ui/shell/command_steps.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>

using namespace vlx;

namespace {

/// Whether the control points of `pair` lie, in each of its images, within a strip along a side that is narrower than
/// a seventh of the frame across it, as in a thin overlap.
bool overlapsThinly(const VxMatching::MatchingImgPair& pair)
{
    constexpr double widestShare = 0.15;
    using Point = VxMatching::_ControlPointPair;
    const auto narrow = [&](double Point::*x, double Point::*y, tpoint size) {
        const auto [left, right] = std::ranges::minmax(pair.inliers, {}, x);
        const auto [top, bottom] = std::ranges::minmax(pair.inliers, {}, y);
        return std::min((right.*x - left.*x) / size.x, (bottom.*y - top.*y) / size.y) < widestShare;
    };
    return !pair.inliers.empty() && narrow(&Point::x1, &Point::y1, pair.size1) &&
           narrow(&Point::x2, &Point::y2, pair.size2);
}

/// A length as the lines write it, in millimetres to `decimals` places: whole ones, or a tenth of one as the user's
/// language writes it.
QString millimetres(double length, int decimals = 0)
{
    if (decimals == 0)
        return QObject::tr("%1 mm").arg(length, 0, 'f', 0);
    return QObject::tr("%1 mm").arg(QString::fromStdString(locale_sprintf("%.*f", decimals, length)));
}

/// `length` rounded to `decimals` places.
double roundedTo(double length, int decimals)
{
    const double unit = std::pow(10.0, decimals);
    return std::round(length * unit) / unit;
}

} // namespace

QString horizonGuessed(const PanoramaMultiRow& panorama)
{
    switch (panorama.horizonGuess) {
    case HorizonGuess::none:
        return {};
    case HorizonGuess::laidOnItsSideUpRight:
        return QObject::tr("Die Bilder wurden für eine Reihe gehalten, die mit der Kamera auf der Seite aufgenommen "
                           "wurde, nicht für eine Spalte, die auf und ab geneigt wurde, und am Horizont entlang "
                           "gelegt, mit oben an der rechten Seite jedes Bildes; wurde die Kamera andersherum "
                           "gedreht, steht das Panorama auf dem Kopf");
    case HorizonGuess::laidOnItsSideUpLeft:
        return QObject::tr("Die Bilder wurden für eine Reihe gehalten, die mit der Kamera auf der Seite aufgenommen "
                           "wurde, nicht für eine Spalte, die auf und ab geneigt wurde, und am Horizont entlang "
                           "gelegt, mit oben an der linken Seite jedes Bildes; wurde die Kamera andersherum "
                           "gedreht, steht das Panorama auf dem Kopf");
    case HorizonGuess::laidOnItsSideSkyUp:
        return QObject::tr("Die Bilder wurden für eine Reihe gehalten, die mit der Kamera auf der Seite aufgenommen "
                           "wurde, und mit der Seite nach oben gelegt, die sie deutlich heller zeigen, wie der Himmel "
                           "über dem Boden ist; ist diese Seite nicht der Himmel, steht das Panorama auf dem Kopf");
    case HorizonGuess::laidOnItsSideBlueSkyUp:
        return QObject::tr("Die Bilder wurden für eine Reihe gehalten, die mit der Kamera auf der Seite aufgenommen "
                           "wurde, und mit der Seite nach oben gelegt, die sie weit blauer und ruhiger zeigen, wie "
                           "blauer Himmel über sonnigem Sand oder Schnee ist, obwohl die andere Seite heller ist; ist "
                           "diese Seite blaues Wasser oder Glas, steht das Panorama auf dem Kopf");
    case HorizonGuess::columnOnItsSideBlueSkyUp:
        return QObject::tr("Die Bilder lagen wie eine aufrecht aufgenommene Reihe, wurden aber für eine Spalte "
                           "gehalten, die mit der Kamera auf der Seite auf und ab geneigt wurde, und mit dem Ende nach "
                           "oben gelegt, das sie weit blauer und ruhiger zeigen, wie klaren Himmel, obwohl beide Enden "
                           "etwa gleich hell sind; ist dieses Ende blaues Wasser oder Glas, steht das Panorama auf "
                           "dem Kopf");
    case HorizonGuess::columnOnItsSidePlainEndUp:
        return QObject::tr("Die Bilder lagen wie eine aufrecht aufgenommene Reihe, wurden aber für eine Spalte "
                           "gehalten, die mit der Kamera auf der Seite auf und ab geneigt wurde, und mit dem Ende nach "
                           "oben gelegt, das sie deutlich ruhiger zeigen, wie grauen Himmel über Pflaster oder Schnee, "
                           "welches Ende auch heller ist; ist dieses Ende stilles Wasser oder ein glatter Boden, steht "
                           "das Panorama auf dem Kopf");
    case HorizonGuess::columnOnItsSideUprightsUp:
        return QObject::tr("Die Bilder lagen wie eine aufrecht aufgenommene Reihe, wurden aber für eine Spalte "
                           "gehalten, die mit der Kamera auf der Seite auf und ab geneigt wurde, und mit dem Ende nach "
                           "oben gelegt, über dem ihre aufrechten Linien stehen, wie Mauern, Stämme und Türme über die "
                           "Kamera aufragen, obwohl das andere Ende eher wie grauer Himmel aussieht; stehen diese "
                           "Linien nicht über der Kamera, steht das Panorama auf dem Kopf");
    case HorizonGuess::columnOnItsSideSkyUp:
        return QObject::tr(
            "Die Bilder lagen wie eine aufrecht aufgenommene Reihe, wurden aber für eine Spalte "
            "gehalten, die mit der Kamera auf der Seite auf und ab geneigt wurde, und mit der Seite nach "
            "oben gelegt, die sie deutlich heller zeigen, wie der Himmel über dem Boden ist; ist diese "
            "Seite nicht der Himmel, steht das Panorama auf dem Kopf");
    case HorizonGuess::columnOnItsSideSkylineUp:
        return QObject::tr("Die Bilder lagen wie eine aufrecht aufgenommene Reihe, wurden aber für eine Spalte "
                           "gehalten, die mit der Kamera auf der Seite auf und ab geneigt wurde, und mit dem Ende nach "
                           "oben gelegt, an dem Fels, Bäume oder Gebäude dunkel vor hellerem Grund stehen, wie vor dem "
                           "Himmel, obwohl das andere Ende heller ist, wie frischer Schnee; ist dieses Ende nicht der "
                           "Himmel, steht das Panorama auf dem Kopf");
    case HorizonGuess::pairKeptAsItLies:
        return QObject::tr("Die Bilder wurden für eine Reihe gehalten, die mit aufrechter Kamera aufgenommen wurde, "
                           "nicht für eine Spalte, die mit der Kamera auf der Seite auf und ab geneigt wurde, was sie "
                           "ebenso gut ausrichtet; war die Kamera auf der Seite, liegt das Panorama auf der Seite");
    case HorizonGuess::backToBackKeptUpright:
        return QObject::tr(
            "Die Bilder wurden für die zwei Rücken an Rücken stehenden Objektive einer Kamera gehalten, die "
            "rundum sieht, und als aufrecht aufgenommen angenommen, was eine auf der Seite gehaltene Kamera ebenso gut "
            "erklärt; war die Kamera auf der Seite, liegt das Panorama auf der Seite");
    case HorizonGuess::fisheyesTiltedToSky:
        return QObject::tr("Die Bilder von Fischaugen, die rundum sehen, richten sich gleich gut aus, wie weit ihr "
                           "Halter auch geneigt war, und wurden nach der Seite ausgerichtet, die sie deutlich heller "
                           "und ruhiger zeigen, wie der Himmel über dem Boden ist; ist diese Seite nicht der Himmel, "
                           "steht der Horizont schief");
    case HorizonGuess::rigTakenLevel:
        return QObject::tr("Die Bilder von Fischaugen, die rundum sehen, richten sich gleich gut aus, wie weit ihr "
                           "Halter auch geneigt war, und wurden als gerade gehalten angenommen, da ihr Himmel sie "
                           "geneigt nur wenig besser teilt und keine aufrechten Linien in ihnen eine Neigung zeigen; "
                           "war der Halter geneigt, steht der Horizont schief");
    case HorizonGuess::polesLaidBySky:
        return QObject::tr("Die Bilder, zum Zenit und zum Nadir gerichtet, richten sich in beiden Lagen gleich gut aus "
                           "und wurden mit der Seite nach oben gelegt, die sie deutlich heller und kaum unruhiger "
                           "zeigen, wie der Himmel über dem Boden ist; ist diese Seite nicht der Himmel, steht das "
                           "Panorama auf dem Kopf");
    case HorizonGuess::polesLaidByBlueSky:
        return QObject::tr("Die Bilder, zum Zenit und zum Nadir gerichtet, richten sich in beiden Lagen gleich gut aus "
                           "und wurden mit der Seite nach oben gelegt, die sie weit blauer und ruhiger zeigen, wie "
                           "klarer Himmel über sonnigem Sand ist, obwohl die andere Seite heller ist; ist diese Seite "
                           "blaues Wasser, steht das Panorama auf dem Kopf");
    case HorizonGuess::turnedOverToSky:
        return QObject::tr("Die Bilder wurden als mit der Kamera auf dem Kopf aufgenommen angesehen und umgedreht, da "
                           "sie unter dem Horizont eine deutlich hellere und blauere Seite zeigen, wie es der "
                           "Himmel ist; ist diese Seite nicht der Himmel, steht das Panorama auf dem Kopf");
    case HorizonGuess::keptUprightSkyBelow:
        return QObject::tr("Die Bilder wurden als mit aufrechter Kamera aufgenommen angesehen, obwohl sie unter dem "
                           "Horizont eine ruhigere Seite zeigen, die deutlich heller oder vom Horizont weg blauer ist, "
                           "wie es ein grauer Himmel oder einer bei Sonnenuntergang ist; war die Kamera auf dem Kopf, "
                           "steht das Panorama auf dem Kopf");
    case HorizonGuess::keptUprightBrighterBelow:
        return QObject::tr("Die Bilder wurden als mit aufrechter Kamera aufgenommen angesehen, obwohl sie unter dem "
                           "Horizont eine deutlich hellere Seite zeigen als darüber, die der Himmel sein kann; war "
                           "die Kamera auf dem Kopf, steht das Panorama auf dem Kopf");
    case HorizonGuess::keptUprightBrighterBelowMayBeAColumn:
        return QObject::tr("Die Bilder wurden für eine Reihe gehalten, die mit aufrechter Kamera aufgenommen wurde, "
                           "nicht für eine Spalte, die mit der Kamera auf der Seite auf und ab geneigt wurde, was sie "
                           "ebenso gut ausrichtet, obwohl sie unter dem Horizont eine deutlich hellere Seite zeigen "
                           "als darüber, die der Himmel sein kann; war die Kamera auf der Seite, liegt das Panorama "
                           "auf der Seite, war sie auf dem Kopf, steht es auf dem Kopf");
    case HorizonGuess::crookedRowTakenLevel:
        return QObject::tr("Die Bilder wurden für eine kurze Reihe gehalten, die mit gerade gehaltener Kamera einem "
                           "Hang folgend aufgenommen wurde, was eine schief gehaltene Kamera ebenso gut erklärt, und "
                           "sie zeigen keine aufrechten Linien, die das entscheiden; war die Kamera schief gehalten, "
                           "steht der Horizont schief");
    case HorizonGuess::laidOnItsSideUprightsUp:
        return QObject::tr("Die Bilder wurden für eine Reihe gehalten, die mit der Kamera auf der Seite aufgenommen "
                           "wurde, und mit der Seite nach oben gelegt, auf der ihre aufrechten Linien stehen, wie "
                           "Gebäude über eine von Hand gehaltene Kamera aufragen, obwohl die andere Seite deutlich "
                           "heller ist; stehen diese Linien nicht über der Kamera, steht das Panorama auf dem Kopf");
    case HorizonGuess::laidOnItsSideByUprights:
        return QObject::tr(
            "Die Bilder wurden für eine Reihe gehalten, die mit der Kamera auf der Seite aufgenommen "
            "wurde, wie ihre aufrechten Linien zeigen, und mit der Seite nach oben gelegt, auf der "
            "diese Linien stehen, wie Gebäude über eine von Hand gehaltene Kamera aufragen; stehen diese "
            "Linien nicht über der Kamera, steht das Panorama auf dem Kopf");
    case HorizonGuess::columnOnItsSideLinesUp:
        return QObject::tr("Die Bilder lagen wie eine aufrecht aufgenommene Reihe, wurden aber für eine Spalte "
                           "gehalten, die mit der Kamera auf der Seite auf und ab geneigt wurde, und mit dem Ende nach "
                           "oben gelegt, das sie deutlich blauer zeigen, auf der Seite, auf der ihre aufrechten Linien "
                           "stehen, obwohl das andere Ende deutlich heller ist, wie heller Sand unter blauem Himmel; "
                           "stehen diese Linien nicht über der Kamera, steht das Panorama auf dem Kopf");
    case HorizonGuess::columnCentred:
        return QObject::tr("Die Bilder wurden für eine Spalte gehalten, die auf und ab geneigt wurde, nicht für eine "
                           "Reihe, die mit der Kamera auf der Seite aufgenommen wurde, und da sie nicht zeigen, wie "
                           "weit sie sich neigt, wurde sie auf dem Horizont zentriert");
    case HorizonGuess::columnCentredByUprights:
        return QObject::tr("Die Bilder wurden für eine Spalte gehalten, die auf und ab geneigt wurde, nicht für eine "
                           "Reihe, die mit der Kamera auf der Seite aufgenommen wurde, und da sich ihre aufrechten "
                           "Linien bis auf wenige Grad dort treffen, wo sie es bei einer ebenso weit nach oben wie "
                           "nach unten geneigten Spalte tun, wurde sie auf dem Horizont zentriert; wurde sie nicht so "
                           "aufgenommen, steht der Horizont um diese wenigen Grad schief");
    case HorizonGuess::columnLevelledByUprights:
        return QObject::tr("Die Bilder wurden für eine Spalte gehalten, die auf und ab geneigt wurde, und so geneigt, "
                           "dass sich die aufrechten Linien in ihnen im Zenit treffen; stehen diese Linien nicht "
                           "aufrecht, steht der Horizont schief");
    case HorizonGuess::columnLevelledBySky:
        return QObject::tr("Die Bilder wurden für eine Spalte gehalten, die auf und ab geneigt wurde, und da ihre "
                           "aufrechten Linien nicht zeigen, wie weit sie sich neigt, so geneigt, dass der Horizont "
                           "dort liegt, wo ein blauer, glatter Himmel an den Boden stößt; ist das kein Himmel oder "
                           "stößt er an Hügel, steht der Horizont schief");
    case HorizonGuess::facingApartTiltedAlike:
        return QObject::tr("Die Bilder blicken voneinander weg, wie Rücken an Rücken stehende Objektive, was zeigt, "
                           "wie weit sie zusammen geneigt sind, aber nicht, wie weit jedes, und sie wurden als gleich "
                           "geneigt angenommen");
    case HorizonGuess::levelledOnSmallArea:
        return QObject::tr("Das Panorama wurde um eine Achse ausgerichtet, über der es weniger abdeckt, obwohl eine "
                           "andere die Bilder etwa ebenso gut ausrichtet");
    case HorizonGuess::turnedFromLonePole:
        return QObject::tr("Die Bilder zeigten einen Pol, aber nicht den Horizont davor, und das Panorama wurde "
                           "gedreht, um ihn zu zeigen");
    case HorizonGuess::ringKeptUpright:
        return QObject::tr("Die Bilder bilden einen Ring mit Blicken auf den Zenit oder den Nadir, was eine auf der "
                           "Seite gehaltene Kamera ebenso gut erklärt, und wurden als aufrecht aufgenommen "
                           "angenommen; war die Kamera auf der Seite, liegt das Panorama auf der Seite");
    }
    return {};
}

bool focalLengthHardlyTold(const PanoramaMultiRow& panorama)
{
    const _panoconfig& config = panorama.options.config;
    const VxMatching::ImagePairsList& pairs = panorama.getPairsList();
    if (config.focalMode != FocalMode::automatic || isFisheye(panorama.lensType()) || panorama.flatOriginal ||
        !VxRegistration::linksCloseNoLoop(pairs) ||
        !std::ranges::all_of(pairs, [](const VxMatching::MatchingImgPair* pair) {
            return pair->inliers.empty() || overlapsThinly(*pair);
        }))
        return false;
    const std::vector<int> placed = placedImages(panorama);
    const std::vector<double> named = namedFocalLengths(panorama.images);
    return placed.size() >= 2 && std::ranges::none_of(placed, [&](int i) { return named[size_t(i)] > 0; });
}

bool placedShowOneView(const PanoramaMultiRow& panorama)
{
    std::vector<const InputImage*> frames;
    for (const int i : placedImages(panorama))
        frames.push_back(panorama.images[i]);
    return frames.size() > 1 && ExposureMatching::oneView(frames);
}

QStringList lengthsWithoutSensorSize(const PanoramaMultiRow& panorama)
{
    QStringList lengths;
    for (const int i : placedImages(panorama)) {
        double real = 0, equivalent = 0;
        if (!PanoramaMetadata::getExifFocalLength(real, equivalent, panorama.images[i]->metadata.exif.get()) ||
            !(real > 0) || equivalent > 0)
            continue;
        if (const QString length = millimetres(real); !lengths.contains(length))
            lengths << length;
    }
    return lengths;
}

double givenFocalLength(const PanoramaMultiRow& panorama)
{
    const _panoconfig& config = panorama.options.config;
    const bool given = config.focalMode != FocalMode::automatic && !config.useExif && !panorama.circlesBeliedByLength;
    return given ? config.presetFocalLength : 0;
}

double givenLengthOfLens(const PanoramaMultiRow& panorama, int image)
{
    const std::vector<double> named = namedFocalLengths(panorama.images);
    const bool nameNone = std::ranges::none_of(named, [](double length) { return length > 0; });
    return nameNone && !panorama.flatOriginal && panorama.images[image]->stitchParams.alignGroup == 0
               ? givenFocalLength(panorama)
               : 0;
}

QString givenLengthTold(double fitted, double given, int decimals)
{
    const QString found = millimetres(fitted, decimals);
    return millimetres(given, decimals) == found
               ? QObject::tr("%1 (angegeben)").arg(found)
               : QObject::tr("%1 (ermittelt; angegeben: %2)").arg(found, millimetres(given, decimals));
}

std::vector<int> imagesOfGivenLength(const PanoramaMultiRow& panorama)
{
    std::vector<int> placed = placedImages(panorama);
    const auto first = std::ranges::find_if(placed, [&](int i) { return givenLengthOfLens(panorama, i) > 0; });
    const std::vector<double> named = namedFocalLengths(panorama.images);
    if (!placed.empty() && std::ranges::any_of(named, [](double length) { return length > 0; })) {
        // A length given replaces the one length that the files name, but files that name several keep a lens for
        // each, aligned at its own: only the images that came out at the length found belie what was given, not
        // those of a zoom's other settings.
        QStringList lengths;
        for (const int i : placed)
            if (const QString length = millimetres(named[size_t(i)]); named[size_t(i)] > 0 && !lengths.contains(length))
                lengths << length;
        if (lengths.size() < 2)
            return placed;
        const QString found = millimetres(panorama.options.config.focalLength);
        std::vector<int> atFound;
        std::ranges::copy_if(placed, std::back_inserter(atFound), [&](int i) {
            return millimetres(toldFocalLength(panorama, i, named[size_t(i)])) == found;
        });
        return atFound.empty() ? placed : atFound;
    }
    if (first == placed.end())
        return placed;
    // The pictures may show one setting of a zoom as two lenses; one that came out at the length of the lens given
    // for is told as one with it, and belies what was given alike.
    const QString length = millimetres(centreFocalLength(panorama, *first));
    std::vector<int> alike;
    std::ranges::copy_if(placed, std::back_inserter(alike), [&](int i) {
        return givenLengthOfLens(panorama, i) > 0 || millimetres(toldFocalLength(panorama, i, 0)) == length;
    });
    return alike;
}

GivenLengthBelied givenLengthBelied(const PanoramaMultiRow& panorama, double given)
{
    const _panoconfig& config = panorama.options.config;
    if (!(given > 0) || config.focalMode != FocalMode::estimated || panorama.flatOriginal ||
        placedImages(panorama).size() < 2)
        return GivenLengthBelied::no;
    switch (FocalSearchRange::about(given, config.focalTolerance).placeOf(config.focalLength)) {
    case FocalSearchRange::Place::inside:
        return GivenLengthBelied::no;
    case FocalSearchRange::Place::atAnEnd:
        return GivenLengthBelied::heldAtTheEnd;
    case FocalSearchRange::Place::past:
        return GivenLengthBelied::pastTheRange;
    }
    return GivenLengthBelied::no;
}

std::optional<OverruledLength> presetLengthOverruled(const PanoramaMultiRow& panorama)
{
    const std::vector<int> placed = placedImages(panorama);
    const auto lensOf = [&](int i) { return panorama.images[i]->stitchParams.alignGroup; };
    if (panorama.flatOriginal || placed.size() < 2 ||
        !std::ranges::all_of(placed, [&](int i) { return lensOf(i) == lensOf(placed.front()); }))
        return std::nullopt;
    OverruledLength overruled{.fitted = centreFocalLength(panorama, placed.front()), .images = {}};
    if (const double given = givenFocalLength(panorama); given > 0) {
        if (givenLengthBelied(panorama, given) != GivenLengthBelied::no)
            return std::nullopt;
        overruled.preset = given;
        overruled.given = true;
        overruled.images = placed;
    } else {
        // Only 35 mm equivalents compare with the aligned length; a real length without one says nothing of it.
        const std::vector<double> named = namedFocalLengths(panorama.images);
        std::vector<double> lengths;
        for (const int i : placed) {
            double real = 0, equivalent = 0;
            if (!PanoramaMetadata::getExifFocalLength(real, equivalent, panorama.images[i]->metadata.exif.get()) ||
                !(equivalent > 0))
                return std::nullopt;
            if (!refiledAgainstItsFile(panorama, named, i)) {
                lengths.push_back(std::round(named[size_t(i)]));
                overruled.images.push_back(i);
            }
        }
        if (lengths.empty() || !std::ranges::all_of(lengths, [&](double length) { return length == lengths.front(); }))
            return std::nullopt;
        overruled.preset = lengths.front();
    }
    if (millimetres(overruled.preset) == millimetres(overruled.fitted))
        return std::nullopt;
    return overruled;
}

bool lensToldByNothing(const PanoramaMultiRow& panorama)
{
    const std::vector<double> named = namedFocalLengths(panorama.images);
    const bool lengthGiven = panorama.options.config.focalMode != FocalMode::automatic ||
                             std::ranges::any_of(placedImages(panorama), [&](int i) { return named[size_t(i)] > 0; });
    return !lengthGiven && panorama.lensType() == tLens::regular && !panorama.flatOriginal;
}

std::vector<int> leftOutOfACircleLens(const PanoramaMultiRow& panorama, CropDetection::CircleFinding finding,
                                      bool rimMayBeFallOff)
{
    // Where the files name a length, the disc fitted it, else it would have been taken for that lens's fall-off.
    // Without one the circle alone told the lens, and the light of an ordinary lens that falls to black just at the
    // corners outlines one too; through a fisheye such frames lose most of their overlaps. A circle whole within the
    // frame, or one with a clear rim, no such lens leaves: its frames were left out for what they show.
    if (finding != CropDetection::CircleFinding::imageCircles || !rimMayBeFallOff ||
        panorama.options.config.focalMode != FocalMode::automatic ||
        std::ranges::any_of(namedFocalLengths(panorama.images), [](double length) { return length > 0; }))
        return {};
    std::vector<int> all(size_t(panorama.images.size()));
    std::iota(all.begin(), all.end(), 0);
    std::vector<int> leftOut;
    std::ranges::set_difference(all, placedImages(panorama), std::back_inserter(leftOut));
    return leftOut;
}

bool refiledAgainstItsFile(const PanoramaMultiRow& panorama, const std::vector<double>& named, int image)
{
    const bool refiled = std::ranges::any_of(
        panorama.refiledImages, [image](const VxRegistration::Refiling& refiling) { return refiling.image == image; });
    const double given = named.at(size_t(image));
    return refiled && given > 0 && millimetres(given) != millimetres(toldFocalLength(panorama, image, given));
}

std::vector<int> imagesContradictingTheirFiles(const PanoramaMultiRow& panorama)
{
    const std::vector<double> named = namedFocalLengths(panorama.images);
    const std::vector<int> placed = placedImages(panorama);
    const auto aligned = [&](int i) { return millimetres(toldFocalLength(panorama, i, named[size_t(i)])); };
    std::vector<int> contradicted;
    QStringList refiledAt;
    for (const int i : placed)
        if (refiledAgainstItsFile(panorama, named, i)) {
            contradicted.push_back(i);
            refiledAt << aligned(i);
        }
    // Frames that kept the lens of their tag, whose length the fit moved to where the refiled frames came out, are
    // told as one lens with them: of a zoom's longer frames tagged at two shorter lengths, those refiled and those
    // left under their own tag came out alike, and the lens was told as if all its files gave the one tag. Through one
    // lens for all, the line of the overruled length tells them.
    const auto lensOf = [&](int i) { return panorama.images[i]->stitchParams.alignGroup; };
    if (refiledAt.isEmpty() || std::ranges::all_of(placed, [&](int i) { return lensOf(i) == lensOf(placed.front()); }))
        return contradicted;
    for (const int i : placed)
        if (named[size_t(i)] > 0 && std::ranges::find(contradicted, i) == contradicted.end() &&
            aligned(i) != millimetres(named[size_t(i)]) && refiledAt.contains(aligned(i)))
            contradicted.push_back(i);
    std::ranges::sort(contradicted);
    return contradicted;
}

QString imagesRefiledAgainstTheirFiles(const PanoramaMultiRow& panorama)
{
    const std::vector<double> named = namedFocalLengths(panorama.images);
    // The frames of one zoom setting that the files misname alike are told with the two lengths once: each named with
    // both, fifteen of a zoom's longer frames tagged at the shorter length made a line of some 900 characters.
    struct Alike {
        QString fileGives;
        QString aligned;
        std::vector<int> images;
        QStringList names;
    };
    std::vector<Alike> refiled;
    for (const int i : imagesContradictingTheirFiles(panorama)) {
        const double given = named.at(size_t(i));
        const QString fileGives = millimetres(given);
        const QString aligned = millimetres(toldFocalLength(panorama, i, given));
        auto alike = std::ranges::find_if(
            refiled, [&](const Alike& other) { return other.fileGives == fileGives && other.aligned == aligned; });
        if (alike == refiled.end())
            alike =
                refiled.insert(refiled.end(), {.fileGives = fileGives, .aligned = aligned, .images = {}, .names = {}});
        alike->images.push_back(i);
        alike->names << imageFileNames(panorama, {i});
    }
    QStringList parts;
    std::vector<qsizetype> sizes;
    for (const Alike& alike : refiled) {
        parts << (alike.images.size() == 1 ? QObject::tr("%1 (die Datei nennt %2; ausgerichtet mit %3)")
                                                 .arg(alike.names.front(), alike.fileGives, alike.aligned)
                                           : QObject::tr("%1 (die Dateien nennen %2; ausgerichtet mit %3)")
                                                 .arg(imageNamesShortened(panorama, alike.images, alike.names),
                                                      alike.fileGives, alike.aligned));
        sizes.push_back(qsizetype(alike.images.size()));
    }
    // Each with two lengths beside its names, ten frames refiled alone made a line of some 675 characters.
    return groupsShortened(parts, sizes, /*shown=*/3);
}

ToldLenses toldLenses(const PanoramaMultiRow& panorama)
{
    const InputImages& images = panorama.images;
    const std::vector<double> named = namedFocalLengths(images);
    // The images left out have no lens that the alignment found; the line of the images not placed names them.
    const std::vector<int> placed = placedImages(panorama);
    // Where no file names a length, one that the user gave is the first lens's, held at the centre of its frames;
    // the other lenses were found from it. A lens is told at the centre of its frames, where files and the user name
    // a length and where -pf holds one: told by its field, a 24 mm zoom setting through a strong barrel was named
    // "23 mm". Only a lens of one frame that nothing names is told by its field (toldFocalLength()). A scan of a flat
    // original has no focal length to speak of, only the scale at which it shows the original, whatever its size.
    // A lens is told by its largest frame: a cut-out keeps that frame's pixels, and told by its own smaller frame, the
    // lens of a zoom's longer setting came out as the longer length of a crop among its frames.
    const auto givenFor = [&](int i) { return givenLengthOfLens(panorama, i); };
    const std::vector<int> contradicted = imagesContradictingTheirFiles(panorama);
    std::map<int, int> tellingFrames;
    for (const int i : placed)
        if (const auto [frame, first] = tellingFrames.try_emplace(images[i]->stitchParams.alignGroup, i);
            !first && !panorama.flatOriginal &&
            images.fullsize(i)->diagonal() > images.fullsize(frame->second)->diagonal())
            frame->second = i;
    std::map<int, double> lensLengths;
    for (const auto& [lens, i] : tellingFrames)
        lensLengths[lens] = panorama.flatOriginal
                                ? images[i]->projection.planeDistance(images.fullsize(i)->dimension())
                                : toldFocalLength(panorama, i, std::max(givenFor(i), named[size_t(i)]));
    // Told in whole millimetres, the lenses of a rig a few tenths apart came out as fewer lenses than were aligned:
    // at 8.3, 8.6 and 8.7 mm, as two. Lenses of one setting that the fit found a few thousandths apart, as through
    // the frames of one row, are one lens as far as their points tell, and stay told so.
    // Where all come to one length in whole millimetres, as the lenses of a rig of one make, nothing is told of them.
    // Short lengths lose more to the rounding: a row of a zoom at 21.5 mm beside one at 30 mm was told at 22 mm, a
    // setting the zoom was not at. Where a whole millimetre misstates one of several lenses by a fiftieth of its
    // length, as it does only below 25 mm, they are told to a tenth too.
    constexpr double apartShare = 0.01;
    constexpr double misstatedShare = 0.02;
    bool mergedApart = false;
    bool severalTold = false;
    bool misstated = false;
    for (const auto& [lens, length] : lensLengths) {
        misstated = misstated || std::abs(std::round(length) - length) > misstatedShare * length;
        for (const auto& [other, otherLength] : lensLengths) {
            const bool alike = millimetres(length) == millimetres(otherLength);
            mergedApart = mergedApart || (alike && otherLength > (1 + apartShare) * length);
            severalTold = severalTold || !alike;
        }
    }
    const int decimals = !panorama.flatOriginal && (mergedApart || misstated) && severalTold ? 1 : 0;
    const auto label = [&](double length) {
        if (!panorama.flatOriginal)
            return millimetres(length, decimals);
        const double percent = 100 * length / lensLengths.begin()->second;
        return QObject::tr("%1 %").arg(QString::fromStdString(locale_sprintf("%.1f", percent)));
    };
    // Lenses that come out at the same length as written are told as one, with all that their files give: else a
    // line would name one length twice, as if the images at it had been aligned otherwise.
    ToldLenses lenses;
    lenses.lensCount = lensLengths.size();
    for (const int i : placed) {
        const double length = lensLengths[images[i]->stitchParams.alignGroup];
        const QString written = label(length);
        auto lens = std::ranges::find(lenses.told, written, &ToldLens::written);
        if (lens == lenses.told.end()) {
            lens = lenses.told.insert(lenses.told.end(), ToldLens{});
            lens->written = written;
            lens->decimals = decimals;
        }
        lens->focalLength = length;
        lens->given = std::max(lens->given, givenFor(i));
        const QString name = imageFileNames(panorama, {i});
        lens->names << name;
        lens->images.push_back(i);
        if (std::ranges::binary_search(contradicted, i))
            continue;
        if (named[size_t(i)] > 0)
            lens->namedLengths[roundedTo(named[size_t(i)], decimals)] << name;
        else
            lens->unnamed << name;
    }
    return lenses;
}

QString toldLensLength(const ToldLens& lens)
{
    QString fitted = millimetres(lens.focalLength, lens.decimals);
    // The files of a lens that the user gave a length for name none, or it would not have been given for it alone.
    if (lens.given > 0)
        return givenLengthTold(lens.focalLength, lens.given, lens.decimals);
    std::vector<std::pair<QString, QStringList>> others;
    qsizetype files = lens.unnamed.size();
    for (const auto& [length, names] : lens.namedLengths) {
        files += names.size();
        if (millimetres(length, lens.decimals) != fitted)
            others.emplace_back(millimetres(length, lens.decimals), names);
    }
    // Only images whose files the line of the refiled images names.
    if (files == 0)
        return QObject::tr("%1 (ermittelt)").arg(fitted);
    if (others.empty() && lens.unnamed.isEmpty())
        return fitted;
    // Only where the files of all its images give it: beside frames told with the lengths their files contradict, a
    // lens of a zoom's longer frames tagged at two lengths was told as if all its files gave one of them.
    const bool allFiles = files == qsizetype(lens.images.size());
    if (lens.unnamed.isEmpty() && others.size() == 1 && others.front().second.size() == files && allFiles)
        return QObject::tr("%1 (ermittelt; die Dateien nennen %2)").arg(fitted, others.front().first);
    if (others.empty() && lens.unnamed.size() == files && allFiles)
        return QObject::tr("%1 (ermittelt; die Dateien nennen keine)").arg(fitted);
    // The lens's files follow the label: inside it, a few of them tell which.
    constexpr int shown = 3;
    const auto counted = [](const QStringList& names) { return names.size() - shown >= 2; };
    const bool someCounted =
        counted(lens.unnamed) || std::ranges::any_of(others, [&](const auto& other) { return counted(other.second); });
    QStringList lengths;
    for (const auto& [length, names] : others)
        lengths << QObject::tr("%1 für %2").arg(length, fileNamesShortened(names, shown));
    // "und 5 weitere und 40 mm für ..." would read the next length as part of the count.
    QString named;
    for (const QString& these : lengths)
        named = named.isEmpty() ? these
                : someCounted   ? joinedList({named, these})
                                : QObject::tr("%1 und %2").arg(named, these);
    if (lens.unnamed.isEmpty())
        return QObject::tr("%1 (ermittelt; die Dateien nennen %2)").arg(fitted, named);
    // Files that give no length are told by a phrase of their own: some languages deny with the verb.
    const QString unnamed = fileNamesShortened(lens.unnamed, shown);
    if (lengths.isEmpty())
        return QObject::tr("%1 (ermittelt; die Dateien nennen keine für %2)").arg(fitted, unnamed);
    return (someCounted ? QObject::tr("%1 (ermittelt; die Dateien nennen %2; keine für %3)")
                        : QObject::tr("%1 (ermittelt; die Dateien nennen %2 und keine für %3)"))
        .arg(fitted, named, unnamed);
}
