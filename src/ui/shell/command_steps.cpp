#include "ui/shell/command_steps.h"

#include "core/text/locale_text.h"
#include "geometry/field_of_view.h"
#include "model/multi_row/panorama_multi_row.h"
#include "model/single_row/alignment/focal_estimation.h"
#include "render/live_preview/preview_buffer.h"
#include "ui/image_manager/image_manager.h"
#include "ui/preview/preview_renderer.h"
#include "ui/services/shell_events.h"
#include "ui/shell/main_window.h"
#include "ui/toolboxes/dialog/tool_dialog.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <ranges>

using namespace vlx;
using UpdateLevel = MDIChildWin::UpdateLevel;

QString imageFileNames(const PanoramaBase& panorama, const std::vector<int>& positions)
{
    QStringList names;
    for (const int position : positions)
        names.push_back(QFileInfo(QString::fromStdWString(GetImageFilePath(&panorama, position))).fileName());
    return names.join(", ");
}

namespace {

/// "und 23 weitere" after `joined`, the first items of a list, in the user's language.
QString withMoreImages(const QString& joined, int more)
{
    return QObject::tr("%1 und %n weitere", nullptr, more).arg(joined);
}

/// `items` joined by `join`, of more than `shown` only the first `shown`, which `withMore` follows by how many more
/// there are. One item more is named, not counted.
QString shortened(const QStringList& items, int shown, const std::function<QString(const QStringList&)>& join,
                  const std::function<QString(const QString& joined, int more)>& withMore = withMoreImages)
{
    const auto more = int(items.size()) - shown;
    if (more < 2)
        return join(items);
    return withMore(join(items.mid(0, shown)), more);
}

} // namespace

QString fileNamesShortened(const QStringList& names, int shown)
{
    return shortened(names, shown, [](const QStringList& items) { return items.join(", "); });
}

QString pairsShortened(const QStringList& pairs, int shown)
{
    // "und 23 weitere" after a pair would read as 23 more images, and as part of the last pair.
    return shortened(pairs, shown, joinedList, [](const QString& joined, int more) {
        return QObject::tr("%1 sowie %n weitere Paare", nullptr, more).arg(joined);
    });
}

QString groupsShortened(const QStringList& groups, const std::vector<qsizetype>& sizes, int shown)
{
    // "und 23 weitere" after a group would read as 23 more images of the last group, or as 23 more groups.
    return shortened(groups, shown, joinedList, [&](const QString& joined, int /*more*/) {
        const qsizetype images = std::accumulate(sizes.begin() + shown, sizes.end(), qsizetype(0));
        return QObject::tr("%1 sowie %n weitere Bilder", nullptr, int(images)).arg(joined);
    });
}

QString imageNamesShortened(const PanoramaBase& panorama, const std::vector<int>& positions, const QStringList& names,
                            int shown)
{
    if (int(names.size()) - shown < 2)
        return names.join(", ");
    std::vector<int> all(size_t(panorama.images.size()));
    std::iota(all.begin(), all.end(), 0);
    // Ten names picked from all the images would read as if those ten were meant.
    if (positions == all)
        return QObject::tr("alle %1 Bilder").arg(all.size());
    return fileNamesShortened(names, shown);
}

QString imageFileNamesShortened(const PanoramaBase& panorama, const std::vector<int>& positions, int shown)
{
    QStringList names;
    for (const int position : positions)
        names << imageFileNames(panorama, {position});
    return imageNamesShortened(panorama, positions, names, shown);
}

QString imageFileNamesTogether(const PanoramaBase& panorama, const std::vector<int>& positions, int shown)
{
    if (int(positions.size()) - shown >= 2)
        return imageFileNamesShortened(panorama, positions, shown);
    if (positions.size() < 2)
        return imageFileNames(panorama, positions);
    return QObject::tr("%1 und %2")
        .arg(imageFileNames(panorama, {positions.begin(), positions.end() - 1}),
             imageFileNames(panorama, {positions.back()}));
}

QString labelledList(const QString& label, const QString& items)
{
    return QObject::tr("%1: %2").arg(label, items);
}

QString joinedList(const QStringList& parts)
{
    return parts.join(QObject::tr("; "));
}

QString imageFileNamesByFocalLength(const PanoramaBase& panorama, const std::vector<FocalLengthGroup>& groups,
                                    const QString& unit, const std::vector<VxRegistration::Refiling>& refiled,
                                    const QString& fileGives)
{
    QStringList lenses;
    std::vector<qsizetype> sizes;
    for (const FocalLengthGroup& group : groups) {
        QStringList names;
        for (const int image : group.images) {
            names << imageFileNames(panorama, {image});
            const auto refiling = std::ranges::find(refiled, image, &VxRegistration::Refiling::image);
            if (refiling != refiled.end())
                names.back() +=
                    " (" + fileGives.arg(QString::fromStdString(locale_sprintf("%.3g", refiling->named))) + ")";
        }
        lenses << labelledList(QString::fromStdString(locale_sprintf("%.3g", group.focalLength)) + unit,
                               imageNamesShortened(panorama, group.images, names));
        sizes.push_back(qsizetype(group.images.size()));
    }
    return groupsShortened(lenses, sizes);
}

QString imageFileNamesByCheckedFocalLength(const PanoramaBase& panorama, const QString& fileGives)
{
    if (panorama.checkForEqualFocalLengths())
        return {};
    // The work images of a row that was stitched may have been turned or cropped, so only the files tell the lengths:
    // a frame whose file names none would be listed under the first length, whatever its pictures show.
    if (panorama.status.processingStep > ProcessingStep::imagesLoaded) {
        const std::vector<double> named = namedFocalLengths(panorama.photographs());
        std::vector<FocalLengthGroup> groups = namedFocalLengthGroups(named);
        for (FocalLengthGroup& group : groups)
            std::erase_if(group.images, [&](int image) { return !(named[size_t(image)] > 0); });
        return imageFileNamesByFocalLength(panorama, groups, " mm");
    }
    const WaitCursor waitCursor;
    singlerow::CheckedFocalLengths checked = singlerow::focalLengthsChecked(panorama.photographs());
    if (checked.groups.size() < 2)
        return {};
    // A file that names no length has none to be contradicted: the pictures only show where it belongs.
    const std::vector<double> named = namedFocalLengths(panorama.photographs());
    std::erase_if(checked.refiled,
                  [&](const VxRegistration::Refiling& refiling) { return !(named[size_t(refiling.image)] > 0); });
    return imageFileNamesByFocalLength(panorama, checked.groups, " mm", checked.refiled, fileGives);
}

std::optional<NamedLengthGap> namedLengthGap(const PanoramaMultiRow& panorama)
{
    // As far as the search for the link that closes a ring looks across a gap beside images that name their length.
    constexpr double widestShare = 0.03;
    // Tags round a long lens's length to well within this; a narrower gap is one that the frames leave.
    constexpr double narrowestShare = 0.01;
    // Fitted with the lens's bend, a length that nothing but the files tells still moves by some tenths of a percent.
    constexpr double keptWithin = 0.01;

    const std::vector<InputImage*>& placed = panorama.connectedImages;
    const std::optional<RingGap> gap = ringGap(placed);
    if (!gap || gap->degrees > widestShare * 360 || gap->degrees < narrowestShare * 360)
        return std::nullopt;
    // A length off stops the round short where it ends, between the last frame and the first; a gap between two
    // frames within it is where one was left out: a ring of a 135 mm lens, tagged right and one frame short, was told
    // that a length 1.8 % too long leaves such a gap, and to give another.
    const auto number = [&](InputImage* image) { return panorama.images.indexOf(image); };
    const auto [first, last] = std::ranges::minmax(placed | std::views::transform(number));
    const int before = number(placed[gap->before]);
    const int after = number(placed[gap->after]);
    if (std::min(before, after) != first || std::max(before, after) != last)
        return std::nullopt;
    const std::vector<double> named = namedFocalLengths(std::array{placed[gap->before], placed[gap->after]});
    if (!(named[0] > 0) || named[1] != named[0])
        return std::nullopt;
    for (const int side : {gap->before, gap->after})
        if (!(std::abs(alignedFocalLength(panorama, panorama.images.indexOf(placed[side])) / named[0] - 1) <=
              keptWithin))
            return std::nullopt;
    return NamedLengthGap{named[0], 100 * gap->degrees / 360};
}

QString toldRingGaps(const PanoramaMultiRow& panorama, const QString& oneGap, const QString& severalGaps,
                     const QString& namedLength)
{
    const std::vector<InputImage*>& placed = panorama.connectedImages;
    const auto name = [&](int image) { return imageFileNames(panorama, {panorama.images.indexOf(placed[image])}); };
    QStringList places;
    for (const RingGap& gap : ringGaps(placed))
        places << QObject::tr("%1° zwischen %2 und %3")
                      .arg(QString::fromStdString(locale_sprintf(gap.degrees < 10 ? "%.1f" : "%.0f", gap.degrees)),
                           name(gap.before), name(gap.after));
    if (places.isEmpty())
        return {};
    if (const std::optional<NamedLengthGap> kept = namedLengthGap(panorama); kept && !namedLength.isEmpty())
        return namedLength.arg(places.front(), QObject::tr("%1 mm").arg(kept->namedLength, 0, 'f', 0),
                               QString::fromStdString(locale_sprintf("%.1f", kept->percent)));
    if (places.size() == 1)
        return oneGap.arg(places.front());
    // "und 23 weitere" after a gap between two images would read as 23 more images.
    return severalGaps.arg(shortened(places, /*shown=*/10, joinedList, [](const QString& joined, int more) {
        return QObject::tr("%1 sowie %n weitere Lücken", nullptr, more).arg(joined);
    }));
}

QStringList toldPairsByStanding(const PanoramaMultiRow& panorama,
                                const std::vector<std::pair<VxMatching::LinkStanding, QString>>& told,
                                const std::function<QString(int image1, int image2)>& namePair,
                                const std::vector<int>& toldApart)
{
    QStringList texts;
    for (const auto& [standing, text] : told) {
        QStringList pairs;
        for (const VxMatching::MatchingImgPair* pair : panorama.getPairsList())
            if (pair->standing == standing && std::ranges::find(toldApart, pair->image1) == toldApart.end() &&
                std::ranges::find(toldApart, pair->image2) == toldApart.end())
                pairs << namePair(pair->image1, pair->image2);
        if (!pairs.isEmpty())
            texts << text.arg(pairsShortened(pairs));
    }
    return texts;
}

std::vector<int> imagesPlacedOnlyAtOdds(const PanoramaMultiRow& panorama)
{
    const std::vector<int> placed = placedImages(panorama);
    // The part that each placed image lies in, by the position in `placed` of its first image.
    std::vector<size_t> part(placed.size());
    std::iota(part.begin(), part.end(), size_t(0));
    const auto partOf = [&](size_t at) {
        while (part[at] != at)
            at = part[at] = part[part[at]];
        return at;
    };
    const auto positionOf = [&](int image) { return size_t(std::ranges::lower_bound(placed, image) - placed.begin()); };
    for (const VxMatching::MatchingImgPair* pair : panorama.getPairsList()) {
        const size_t first = positionOf(pair->image1), second = positionOf(pair->image2);
        if (pair->standing == VxMatching::LinkStanding::outvoted || pair->nearObjectAlone || pair->inliers.empty() ||
            first == placed.size() || placed[first] != pair->image1 || second == placed.size() ||
            placed[second] != pair->image2)
            continue;
        const size_t one = partOf(first), other = partOf(second);
        part[std::max(one, other)] = std::min(one, other);
    }
    std::vector<size_t> sizes(placed.size());
    for (size_t at = 0; at < placed.size(); ++at)
        ++sizes[partOf(at)];
    // The first of the largest parts, which holds the lowest image of them.
    const auto most = size_t(std::ranges::max_element(sizes) - sizes.begin());
    std::vector<int> apart;
    for (size_t at = 0; at < placed.size(); ++at)
        if (partOf(at) != most)
            apart.push_back(placed[at]);
    return apart;
}

std::vector<std::pair<int, int>> pairsBesideNearObjects(const PanoramaMultiRow& panorama)
{
    // Two shots that a board fills keep, between them, points on another part of the board: what places those two
    // beside the rest is told as points at odds, not as a far scene.
    const std::vector<int> apart = imagesPlacedOnlyAtOdds(panorama);
    const auto toldApart = [&](int image) { return std::ranges::binary_search(apart, image); };
    std::vector<std::pair<int, int>> pairs;
    for (const VxMatching::MatchingImgPair* pair : panorama.getPairsList())
        if (pair->nearObjectLeftOut && pair->standing == VxMatching::LinkStanding::placing &&
            !toldApart(pair->image1) && !toldApart(pair->image2))
            pairs.emplace_back(pair->image1, pair->image2);
    return pairs;
}

std::vector<int> placedImages(const PanoramaMultiRow& panorama)
{
    std::vector<int> placed;
    placed.reserve(panorama.connectedImages.size());
    for (const InputImage* image : panorama.connectedImages)
        placed.push_back(panorama.images.indexOf(image));
    std::ranges::sort(placed);
    return placed;
}

double alignedFocalLength(const PanoramaMultiRow& panorama, int image)
{
    const _panoconfig& config = panorama.options.config;
    const PanoImage& size = *panorama.images.fullsize(image);
    return tMath::focalLengthFromHFoV(panorama.images[image]->projection.orientation.fov, config.filmWidth,
                                      config.filmHeight, size.width(), size.height(), panorama.lensType());
}

double centreFocalLength(const PanoramaMultiRow& panorama, int image)
{
    const double length = alignedFocalLength(panorama, image);
    const auto& lens = panorama.images[image]->projection.lens;
    if (!lens)
        return length;
    const std::array<double, 4>& coefficients = lens->coefficients();
    const double scale = 1 - std::accumulate(coefficients.begin(), coefficients.end(), 0.0);
    return scale > 0 ? length / scale : length;
}

double toldFocalLength(const PanoramaMultiRow& panorama, int image, double named)
{
    const int lens = panorama.images[image]->stitchParams.alignGroup;
    const std::vector<int> placed = placedImages(panorama);
    const bool framesOfItsOwn =
        std::ranges::count_if(placed, [&](int i) { return panorama.images[i]->stitchParams.alignGroup == lens; }) > 1;
    return named > 0 || framesOfItsOwn ? centreFocalLength(panorama, image) : alignedFocalLength(panorama, image);
}

bool isIdle(const MDIChildWin* window)
{
    return !window->operationRunning && !Progress::isVisible();
}

bool importImages(MDIChildWin* window, const std::vector<std::wstring>& paths, bool quiet)
{
    const WaitCursor waitCursor;
    bool complete = false;
    {
        const ProgressScope progress;
        // The preferences may have changed since the project began.
        window->panorama()->options.workImagePixels = globalConfig.previewSize;
        complete = window->panorama()->loadImages(paths, globalConfig.exifAutoRotate, nullptr,
                                                  globalConfig.singleRowMegapixels, quiet);
    }
    DavoRado->CheckZoom();
    window->enterEditMode(tPanoEditMode::imageSelection, -1);
    DavoRado->UpdateControls();
    refreshViews(window, UpdateLevel::everything);
    window->rearrangeImageManagerItems();
    return complete;
}

bool openTool(MDIChildWin* window, tPanoEditMode mode, int index, UpdateLevel level)
{
    {
        const ProgressScope progress;
        if (!window->enterEditMode(mode, index))
            return false;
    }
    refreshViews(window, level);
    DavoRado->UpdateControls();
    Toolbox->activateWindow();
    return true;
}

void showAlignment(MDIChildWin* window)
{
    DavoRado->UpdateControls();
    window->UpdateScrollBars();
    window->UpdateTitle();
    window->setRendererUpdateLevel(UpdateLevel::images);
    window->enterEditMode(tPanoEditMode::none, 0);
    window->renderer()->setInvalid();
    if (ImageManageWidget* manager = window->imageManager())
        manager->updateFeatures(window->editMode());
}

void showPanoramaTab(MDIChildWin* window)
{
    window->showTab(window->currentTab() == tDisplayMode::view3D ? tDisplayMode::view3D : tDisplayMode::view2D);
    if (window->currentTab() == tDisplayMode::view2D)
        window->ZoomFullView();
    window->repaintPano(UpdateLevel::images);
}

void invalidatePreviewMasks(PanoramaBase* panorama)
{
    if (panorama->isMultiRow())
        static_cast<PanoramaMultiRow*>(panorama)->previewBuffer->invalidateMasks();
}

void returnToAlignment(MDIChildWin* window)
{
    const bool showsThumbnails = window->currentTab() == tDisplayMode::thumbnails;
    window->setRendererUpdateLevel(UpdateLevel::images);
    window->enterEditMode(tPanoEditMode::alignment, 0);
    window->enterEditMode(tPanoEditMode::none, 0);
    if (showsThumbnails) {
        window->showTab(tDisplayMode::thumbnails);
        window->repaintPano();
    }
}
