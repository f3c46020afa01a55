#include "core/interface/debug_message.h"
#include "core/math/angle_units.h"
#include "core/math/vector.h"
#include "photo/input_images.h"
#include "registration/bundle/image_adjustment.h"
#include "registration/bundle/minimize_pano_features_task.h"
#include "registration/placement/metadata_or_grid_align.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>

namespace vlx::VxRegistration {

using VxMatching::ImageMatch;
using VxMatching::ImagePairsList;
using VxMatching::MatchingImgPair;

namespace {

/// The share of the miss through one length below which rows, each fitted at a length of its own, are taken for
/// settings of a zoom that one length laid down at odds. Rows of one setting, through barrels and pincushions and
/// with much shake, missed by as much either way, to a few thousandths; two rows 5 % apart under one tag or none,
/// which nothing else told, by 0.22-0.29 of it.
constexpr double ownLengthsGain = 0.5;

/// The share of the miss through one length with the lens's centre free below which the rows' own lengths still fit
/// clearly better. A centre freed from the middle of the frames takes up a part of the step between two rows of a
/// zoom: those 5 % apart missed by 0.54 of it at their own lengths; rows of a lens whose centre lay a tenth of the
/// frame off their middle fitted one length with its centre free better than a length for each row.
constexpr double centreFreeGain = 0.8;

/// Of the shorter side's field, the gap between the pitches of two images beyond which they lie in other rows: the
/// pitches of one row held by hand scatter by a degree or two, rows lie most of a field apart.
constexpr double rowGap = 0.25;

/// Rows with fewer frames tell no length of their own: a frame looking up or down alone takes up any miss.
constexpr int fewestInRow = 3;

double rootMeanSquare(const std::vector<double>& errors)
{
    const double sum = std::accumulate(errors.begin(), errors.end(), 0.0,
                                       [](double total, double error) { return total + error * error; });
    return errors.empty() ? 0.0 : std::sqrt(sum / double(errors.size()));
}

/// Files the images of rows under lenses of their own while it lives, row k under lens `firstLens` + k, and back
/// under the lenses they were filed under when it goes.
class FiledByRows {
public:
    FiledByRows(InputImages& images, const std::vector<std::vector<int>>& rows, size_t firstLens) : images(images)
    {
        for (size_t row = 0; row < rows.size(); ++row)
            for (const int number : rows[row]) {
                filed.emplace_back(number, images[number]->stitchParams.alignGroup);
                images[number]->stitchParams.alignGroup = int32_t(firstLens + row);
            }
    }
    ~FiledByRows()
    {
        for (const auto& [number, lens] : filed)
            images[number]->stitchParams.alignGroup = lens;
    }
    FiledByRows(const FiledByRows&) = delete;
    FiledByRows& operator=(const FiledByRows&) = delete;

private:
    InputImages& images;
    std::vector<std::pair<int, int32_t>> filed;
};

/// An ordinary lens whose length and bend the fit finds, as a zoom's settings are.
bool fittedOrdinaryLens(const lensImageGroup& lens)
{
    return lens.detectLens && lens.lensType == tLens::regular && !lens.focalHeld && lens.samePixels.empty();
}

} // namespace

namespace {

bool fitsApart(const RowsAtOneLength& found, double byRow)
{
    return byRow > 0 && byRow < ownLengthsGain * found.oneLength && byRow < centreFreeGain * found.oneLengthCentreFree;
}

} // namespace

bool RowsAtOneLength::doubled() const
{
    return !images.empty() && (fitsApart(*this, lengthByRow) || fitsApart(*this, lengthByRowCentreFree));
}

bool RowsAtOneLength::doubledOffCentre() const
{
    return doubled() && !fitsApart(*this, lengthByRow);
}

RowsAtOneLength ImageAdjustment::rowsAtOneLength(const ImagePairsList& pairs) const
{
    if (lensGroups.empty() || (gridAlign && gridAlign->gridEnabled()) || pairs.empty() ||
        !std::ranges::all_of(lensGroups, fittedOrdinaryLens))
        return {};
    const lensImageGroup& lens = lensGroups.front();
    // Up as the frames were held: a camera held upright turns about it from shot to shot, and the images' own up
    // lies along it, whichever way the first image was laid.
    struct View {
        tvec3<double> axis;
        int number;
    };
    std::vector<View> views;
    tvec3<double> up{};
    double field = 180;
    for (const int number : pairs.imageIndices()) {
        const tImageProjection& projection = images[number]->projection;
        const tImageDimension& size = images.fullsize(number)->dimension();
        const tvec3<double> axis = projection.direction(size, 0, 0).xyz();
        up += projection.direction(size, 0, -size.height / 4.0).xyz() - axis;
        views.push_back({axis, number});
        field = std::min(field, projection.orientation.fov * size.shorterSide / size.width);
    }
    up = up.normalized();
    std::vector<std::pair<double, int>> pitches;
    pitches.reserve(views.size());
    for (const View& view : views)
        pitches.emplace_back(toDegrees(std::asin(std::clamp(dot(view.axis, up), -1.0, 1.0))), view.number);
    std::ranges::sort(pitches);
    std::vector<std::vector<int>> rows(1);
    for (size_t k = 0; k < pitches.size(); ++k) {
        if (k > 0 && pitches[k].first - pitches[k - 1].first > rowGap * field)
            rows.emplace_back();
        rows.back().push_back(pitches[k].second);
    }
    std::erase_if(rows, [](const std::vector<int>& row) { return std::ssize(row) < fewestInRow; });
    if (rows.size() < 2)
        return {};
    // Where the files name several lengths, a row may share its tag with another row at another setting, as where a
    // zoom stepped row by row and its files name fewer lengths than it was set to: the rows under one lens are told
    // as under a single lens. Each row lies under one lens; rows whose frames the files name otherwise, as a ring of
    // alternating lengths, have their lenses already.
    std::vector<int32_t> rowLenses;
    for (const std::vector<int>& row : rows) {
        const int32_t rowLens = images[row.front()]->stitchParams.alignGroup;
        if (std::ranges::any_of(row, [&](int number) { return images[number]->stitchParams.alignGroup != rowLens; }))
            return {};
        rowLenses.push_back(rowLens);
    }
    if (lensGroups.size() > 1 &&
        std::ranges::all_of(rowLenses, [&](int32_t rowLens) { return std::ranges::count(rowLenses, rowLens) < 2; }))
        return {};
    constexpr AdjustOptions wholeFit{.optimiseLens = true, .optimiseViewpoint = true, .final = true};
    RowsAtOneLength found;
    const auto miss = [&](const std::vector<lensImageGroup>& lenses) {
        return rootMeanSquare(solve(pairs.imageIndices(), pairs, wholeFit, lenses, gridAlign)->pixelErrors());
    };
    found.oneLength = miss(lensGroups);
    // A lens whose centre lies off the middle of its frames across the rows spreads the points of a row above level
    // otherwise than those of the row below, as two settings would: rows of a shifted lens, taken for a zoom's, were
    // left with the centre held at the middle and came out torn by a degree. A zoom's rows do not close at one length
    // wherever its centre lies.
    // Several lenses of one body share that centre, as they share its bend (see MinimizePanoFeaturesTask).
    std::vector<lensImageGroup> centreFree = lensGroups;
    for (lensImageGroup& one : centreFree) {
        one.centreFree = true;
        one.keptCentre.reset();
        one.bendShared = one.bendShared || lensGroups.size() > 1;
    }
    found.oneLengthCentreFree = lens.centreFree ? found.oneLength : miss(centreFree);
    // Each row through a lens of its own, after the lenses as they are.
    std::vector<lensImageGroup> byRow = lensGroups;
    for (const int32_t rowLens : rowLenses)
        byRow.push_back(lensGroups[size_t(rowLens)]);
    for (lensImageGroup& row : byRow)
        row.bendShared = true;
    const auto fitByRow = [&](const std::vector<lensImageGroup>& lenses) {
        const FiledByRows filed(images, rows, lensGroups.size());
        const std::unique_ptr<MinimizePanoFeaturesTask> fitted =
            solve(pairs.imageIndices(), pairs, wholeFit, lenses, gridAlign);
        found.rowLengths.clear();
        for (size_t row = 0; row < rows.size(); ++row)
            found.rowLengths.push_back(fitted->centreLengthOf(lensGroups.size() + row));
        return rootMeanSquare(fitted->pixelErrors());
    };
    found.lengthByRow = fitByRow(byRow);
    // A zoom whose centre lies off the middle of its frames spreads the points of its rows unlike at any one length
    // and unlike at lengths of their own about the middle: its rows fit only with both, its centre shared by them
    // all as its bend is. A lens for each row with a centre of its own would turn its row instead.
    if (!fitsApart(found, found.lengthByRow) && !lens.centreFree) {
        std::vector<lensImageGroup> byRowCentreFree = byRow;
        for (lensImageGroup& row : byRowCentreFree) {
            row.centreFree = true;
            row.keptCentre.reset();
        }
        const std::vector<double> centredLengths = found.rowLengths;
        found.lengthByRowCentreFree = fitByRow(byRowCentreFree);
        if (!fitsApart(found, found.lengthByRowCentreFree))
            found.rowLengths = centredLengths;
        debug_message("With a length for each row and the centre free, shared by the rows, their points miss by %.3f",
                      found.lengthByRowCentreFree);
    }
    found.rowLenses = std::move(rowLenses);
    for (std::vector<int>& row : rows) {
        std::ranges::sort(row);
        found.images.insert(found.images.end(), row.begin(), row.end());
    }
    std::ranges::sort(found.images);
    found.rows = std::move(rows);
    debug_message("Through one length the points of %d rows miss by %.3f pixels (%.3f with the lens's centre free), "
                  "with a length for each row by %.3f%s",
                  int(found.rows.size()), found.oneLength, found.oneLengthCentreFree, found.lengthByRow,
                  found.doubled() ? ": the rows are taken for settings of a zoom laid down at odds" : "");
    return found;
}

void ImageAdjustment::alignRowsApart(ImagePairsList& pairs, ImageMatch& match, const BundleOptions& options,
                                     const std::vector<MatchingImgPair>& links,
                                     const std::vector<tImageProjection>& starts)
{
    RowsAtOneLength& found = rowsAtOneLengthSeen;
    if (!found.doubled() || found.rows.size() != found.rowLengths.size())
        return;
    // The lens's tag, where its files give one, names the setting of the row that lies nearest it; the other rows
    // each get a lens of their own, unnamed, starting at the length that their fit showed. Frames outside the rows,
    // as one looking up, stay with the lens they were filed under. Where the files name several lengths, so it is
    // for the rows under each.
    const std::vector<lensImageGroup> filed = lensGroups;
    std::vector<size_t> keepers;
    for (size_t lens = 0; lens < filed.size(); ++lens) {
        std::optional<size_t> keeper;
        double named = filed[lens].namedFocalLength;
        for (size_t row = 0; row < found.rows.size(); ++row) {
            if (size_t(found.rowLenses[row]) != lens)
                continue;
            if (!(named > 0))
                named = found.rowLengths[row];
            if (!keeper || std::abs(std::log(found.rowLengths[row] / named)) <
                               std::abs(std::log(found.rowLengths[*keeper] / named)))
                keeper = row;
        }
        if (keeper)
            keepers.push_back(*keeper);
    }
    const Alignment first = alignmentOf(pairs, match);
    const std::vector<std::optional<std::array<double, 4>>> firstCentres = startCentres;
    std::vector<std::vector<int>> apart;
    // One lens body at two settings bends its rays alike, and the bend is told far better by all overlaps at once:
    // a bend for each row trades with the length along the row. Rows that only a centre off the middle of the frames
    // told apart share that centre as well.
    const bool centreFree = found.doubledOffCentre();
    const auto oneBody = [centreFree](lensImageGroup& lens) {
        lens.bendShared = true;
        if (centreFree) {
            lens.centreFree = true;
            lens.keptCentre.reset();
        }
    };
    for (lensImageGroup& lens : lensGroups)
        oneBody(lens);
    for (size_t row = 0; row < found.rows.size(); ++row) {
        if (std::ranges::find(keepers, row) != keepers.end())
            continue;
        const auto rowLens = size_t(found.rowLenses[row]);
        lensImageGroup& lens = lensGroups.emplace_back(filed[rowLens]);
        oneBody(lens);
        lens.namedFocalLength = 0;
        lens.namedSpread = lens.pullUnit = 0;
        lens.focalLength = found.rowLengths[row];
        lens.focalMin = lens.focalMax = -1;
        startCentres.push_back(startCentres.at(rowLens));
        for (const int number : found.rows[row])
            images[number]->stitchParams.alignGroup = int32_t(lensGroups.size() - 1);
        apart.push_back(found.rows[row]);
    }
    alignAgainFromStarts(pairs, match, options, links, starts);
    // Judged over the same points as the first alignment: through a lens for each row the pairs where the rows meet
    // fit as closely as those within a row, and none is set aside.
    const bool stands = int(pairs.imageIndices().size()) >= first.placed && pairs.size() >= std::ssize(first.links) &&
                        pairs.rmsError < first.error;
    const std::vector<double> lengths = fittedLengths(pairs);
    debug_message("Aligned again with a lens for each of %d rows, the images miss by %.3f against %.3f, keeping %d "
                  "pairs against %d, placing %d against %d: %s",
                  int(found.rows.size()), pairs.rmsError, first.error, int(pairs.size()), int(first.links.size()),
                  int(pairs.imageIndices().size()), first.placed,
                  stands ? "each row keeps its lens" : "the rows stay through one lens");
    if (!stands || !(lengths.front() > 0)) {
        giveBack(first, pairs, match);
        startCentres = firstCentres;
        for (size_t row = 0; row < found.rows.size(); ++row)
            for (const int number : found.rows[row])
                images[number]->stitchParams.alignGroup = found.rowLenses[row];
        return;
    }
    for (size_t lens = filed.size(); lens < lengths.size(); ++lens)
        found.apartRatios.push_back(lengths[lens] / lengths.front());
    found.apart = std::move(apart);
    found.apartCentreFree = lensGroups.front().centreFree;
}

} // namespace vlx::VxRegistration
