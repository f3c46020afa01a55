/*
 * Works out which images an alignment left out and turns them into sentences for the user. One
 * function groups the left-out images by the control points they share with one another; the other
 * feeds it from the panorama and sorts the result by reason: several images linked together, a
 * single image, or a single image recorded as a coarse frame. The lines come out with groups
 * first, then lone images, then coarse ones.
 */
#include "ui/shell/unplaced_images.h"

#include "model/multi_row/panorama_multi_row.h"
#include "registration/matching/strongest_pairs.h"
#include "ui/shell/command_steps.h"

#include <algorithm>
#include <map>

// Numbers in `placed` and `pairs` index a vector unchecked, so they must lie between 0 and
// imageCount - 1. With 5 images, 0 and 1 placed and the pairs (1,2) and (2,4), the first pair is
// passed over because 1 is placed, and the result is {2,4}, {3}.
std::vector<std::vector<int>> unplacedImageGroups(int imageCount, const std::vector<int>& placed,
                                                  const std::vector<std::pair<int, int>>& pairs)
{
    std::vector<bool> left(imageCount, true);
    for (const int image : placed)
        left[image] = false;
    vlx::VxMatching::ImageGroups groups(imageCount);
    for (const auto& [a, b] : pairs)
        if (left[a] && left[b])
            groups.join(a, b);

    std::map<int, size_t> positionOfGroup;
    std::vector<std::vector<int>> unplaced;
    for (int image = 0; image < imageCount; ++image) {
        if (!left[image])
            continue;
        // The size passed in is the index that emplace_back() then gives a new group; a known
        // group keeps its entry. Walking the images upwards thus orders both the groups and their
        // members.
        const auto [entry, isNew] = positionOfGroup.try_emplace(groups.groupOf(image), unplaced.size());
        if (isNew)
            unplaced.emplace_back();
        unplaced[entry->second].push_back(image);
    }
    return unplaced;
}

QStringList unplacedImagesLines(const vlx::PanoramaMultiRow& panorama)
{
    std::vector<std::pair<int, int>> pairs;
    for (const vlx::VxMatching::MatchingImgPair* pair : panorama.getPairsList())
        pairs.emplace_back(pair->image1, pair->image2);

    std::vector<int> lone;
    QStringList groups;
    std::vector<qsizetype> sizes;
    // Frames left out for their coarse pixels, by the factor as the line tells it.
    std::vector<std::pair<QString, std::vector<int>>> coarse;
    for (std::vector<int>& group : unplacedImageGroups(panorama.images.size(), placedImages(panorama), pairs)) {
        if (group.size() > 1) {
            groups << imageFileNamesShortened(panorama, group);
            sizes.push_back(qsizetype(group.size()));
            continue;
        }
        const auto finer =
            std::ranges::find(panorama.coarseFramesUnmatched, group.front(), &vlx::VxMatching::FinerDetail::image);
        if (finer == panorama.coarseFramesUnmatched.end()) {
            lone.push_back(group.front());
            continue;
        }
        const QString factor = QString::number(finer->factor, 'f', 1);
        // Factors are compared as rounded text, so 1.96 and 2.04 both read 2.0 and share one line.
        auto alike = std::ranges::find(coarse, factor, &std::pair<QString, std::vector<int>>::first);
        if (alike == coarse.end())
            alike = coarse.insert(coarse.end(), {factor, {}});
        alike->second.push_back(group.front());
    }

    QStringList lines;
    if (groups.size() == 1)
        lines << QObject::tr("Diese haben Passpunkte miteinander gemeinsam, aber nicht mit dem Panorama: %1")
                     .arg(groups.front());
    else if (!groups.isEmpty()) {
        // As many groups as ten names take: each named as a whole row can be, ten would make a line of a hundred.
        int shown = 1;
        // The first group counts whatever its size. Sizes 4, 5 and 3 give 4 + 5 = 9, and 12 would
        // pass ten, so two groups are shown.
        qsizetype names = sizes.front();
        while (shown < int(sizes.size()) && names + sizes[size_t(shown)] <= 10)
            names += sizes[size_t(shown++)];
        lines << QObject::tr("Diese haben Passpunkte gruppenweise miteinander gemeinsam (die Gruppen durch "
                             "Semikolons getrennt), aber nicht mit dem Panorama: %1")
                     .arg(groupsShortened(groups, sizes, shown));
    }
    if (lone.size() == 1)
        lines << QObject::tr("Ausgelassen, da es mit keinem anderen Bild Passpunkte gemeinsam hat: %1")
                     .arg(imageFileNames(panorama, lone));
    else if (!lone.empty())
        lines << QObject::tr("Ausgelassen, da sie mit keinem anderen Bild Passpunkte gemeinsam haben: %1")
                     .arg(imageFileNamesShortened(panorama, lone));
    // Both values go in with a single arg() call, so a file name that contains %2 is not taken for
    // a placeholder.
    for (const auto& [factor, images] : coarse)
        lines << (images.size() == 1 ? QObject::tr("Ausgelassen, da es die Ansicht %2-mal gröber zeigt als die "
                                                   "feinsten Bilder und auch in deren Auflösung mit keinem anderen "
                                                   "Bild Passpunkte gemeinsam hat: %1")
                                     : QObject::tr("Ausgelassen, da sie die Ansicht %2-mal gröber zeigen als die "
                                                   "feinsten Bilder und auch in deren Auflösung mit keinem anderen "
                                                   "Bild Passpunkte gemeinsam haben: %1"))
                     .arg(imageFileNamesShortened(panorama, images), factor);
    return lines;
}
