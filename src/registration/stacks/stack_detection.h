#pragma once

// What the detection of exposure stacks keeps in common across its topics: what the tags, the dates and the fit tell
// of a frame, whether two frames show one view, and the steps of the detection, each topic in a source file of its
// own: brackets by their exposure tags and dates, frames taken out of a group as shot apart from or beside its
// bracket, and brackets by where their frames lie.

#include "geometry/photometric/exposure_correction.h"
#include "photo/input_images.h"
#include "registration/stacks/hdr_classification.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vlx::hdr::hdrClassification {

inline constexpr int noStack = -1;

inline bool showSameView(const InputImage& a, const InputImage& b)
{
    constexpr double maxYawDifference = 5;
    return approxImageOverlap(a.projection, a.fullImage->dimension(), b.projection, b.fullImage->dimension(),
                              maxYawDifference) >= stackOverlapThreshold;
}

inline float calculatedEV(const InputImage* image)
{
    const float factor = image->projection.exposure ? image->projection.exposure->imageExposure() : 1;
    return factor > 0 ? std::log2(factor) : 0;
}

inline double exifEV(const InputImage* image)
{
    double ev = ImgMetadata::invalidEV;
    image->metadata.EVfromExif(ev);
    return ev;
}

inline int64_t exifDate(const InputImage* image)
{
    return image->metadata.exifCreationDateInSeconds();
}

/// How far the images look the same way, as approxImageOverlap() tells it, whatever the yaw between them.
inline float viewOverlap(const InputImage& a, const InputImage& b)
{
    constexpr double anyYaw = 180;
    return approxImageOverlap(a.projection, a.fullImage->dimension(), b.projection, b.fullImage->dimension(), anyYaw);
}

/// The overlap of images that look nearly the same way: the camera was turned by less than a seventh of its diagonal
/// field of view, much less than anybody turns it between the views of a bracketed panorama.
inline constexpr float neighbourOverlap = 0.85f;

inline bool showNeighbouringView(const InputImage& a, const InputImage& b)
{
    return viewOverlap(a, b) >= neighbourOverlap;
}

// Brackets by the exposure tags and the dates of their frames.

/// The tags of the images give them exposures that differ as a bracket's do: the darkest and the brightest lie more
/// than half a stop apart, where the automatic exposure of neighbouring shots changes by a step of a third.
bool taggedAsBracket(const ImageList& list, const std::vector<int>& members);

/// None of `members`, numbered by their place in `list`, carries an exposure tag.
bool untagged(const ImageList& list, const std::vector<int>& members);

/// Among the exposures of `members`, numbered by their place in `list`, three or more differ from each other by more
/// than the tags' rounding, as the levels of a bracket do. Two neighbours of a dense row whose automatic exposure
/// differs look like a bracket of two, and so do three of which two share an exposure; three shots of a row within a
/// view of one another, each at an exposure of its own, are rare. A camera brackets in steps of a third or a half of a
/// stop as well as of whole stops, and the frames of one step must count as exposures of their own.
/// Where no member is tagged, the exposures are those that the fit found from the overlaps, and they count as levels
/// of their own only more than half a stop apart: the metered exposures of neighbouring shots of a row may differ by
/// about that much, but three within one view seldom span a stop. A bracket in finer steps is told only by its tags.
bool holdsThreeExposures(const ImageList& list, const std::vector<int>& members);

/// The later image was shot within the few seconds that a photographer on a tripod waits between exposures set by
/// hand, or more quickly. Images without a date are not timed.
bool shotWithinAWait(const InputImage* earlier, const InputImage* later);

/// Both images are dated and were shot more than a wait apart.
bool shotAtAnotherTime(const InputImage* a, const InputImage* b);

/// Each of `frames` was shot within a second of the end of the one before, as far as whole-second dates tell: the
/// exposures of a bracket fired in one go. All must be dated.
bool firedInOneGo(ImageList frames);

/// Three or more `members`, numbered by their place in `list`, each more than half a stop from every other by their
/// tags or, where none is tagged, by the exposures last fitted: a bracket fires each of its exposures once, at steps of
/// a stop or two, where the automatic exposure of neighbouring shots changes by a third.
bool eachExposureApart(const ImageList& list, const std::vector<int>& members);

/// Three or more `members`, numbered by their place in `list`, all tagged, each a stop or more from every other as
/// far as the tags' rounding tells, or, where none is tagged, by the exposures last fitted: the steps of a bracket of
/// whole stops. The automatic exposure of a row changes by less between neighbouring frames, even along a sunset, and
/// by a stop within a view only where the light does.
bool eachAStopApart(const ImageList& list, const std::vector<int>& members);

/// The `members`, numbered by their place in `list`, are tagged a stop or more apart each (eachAStopApart()) and
/// every two of them show one view: a bracket on a tripod, whatever the time between its frames. A row is turned
/// between its frames, and its automatic exposure changes by less than a stop between neighbours; three of its
/// frames within one view of each other, each a stop from the others, would need the light to change that much while
/// the camera barely moved. A photographer setting each exposure by hand and looking at each frame may take longer
/// than any wait.
bool aStopApartInOneView(const ImageList& list, const std::vector<int>& members);

/// The `members`, numbered by their place in `list`, are a bracket whose exposures were set by hand between the
/// shots: all dated, each shot within a wait of the one before, and tagged with exposures each apart from the others
/// (eachExposureApart()). A row metered frame by frame is shot at much the same pace, but three of its frames are not
/// each half a stop apart.
bool setByHand(const ImageList& list, const std::vector<int>& members);

/// Of `members`, numbered by their place in `list`, those shot in one burst, each within a wait of the one before: the
/// burst of the most frames, and of those the one whose exposures span the most. All of them where any is undated. A
/// frame shot at a bracket's place at another time, by a row that passed there, lies within a view of the bracket's
/// exposures but is no exposure of it.
std::vector<int> longestBurst(const ImageList& list, std::vector<int> members);

// Frames taken out of a group as shot apart from or beside its bracket, and groups that stay stacks among single
// shots.

/// Takes out of a tagged group apart from the rest, the group `group` of `groups`, the members shot at another time
/// than its longest burst, each into a group of its own, and tells whether it did: only where the burst still makes a
/// bracket by its tags. A row that passed the place of a bracket left a frame there that shows the same view; once
/// taken out, it touches the bracket without chaining it on. A group tagged a stop apart in one view
/// (aStopApartInOneView()) stays whole; where the burst holds no three exposures, as when the exposures were set
/// slowly, the frames that repeat one of the group's exposures are taken out instead (separateRepeatedExposures()).
bool separateFramesShotApart(const ImageList& list, std::vector<std::vector<int>>& groups, size_t group,
                             std::vector<int>& groupOf);

/// Takes out of a tagged bracket, the group `group` of `groups`, the members that show the view of an image outside
/// it and were shot at one of the others' exposures, each into a group of its own, and tells whether the others still
/// make a bracket by their tags; if not, the group stays as it was. A frame shot close beside a bracket comes into its
/// group when it is within a view of it, and the next frame beside it then chains the whole bracket on as if it were a
/// dense row. Such a frame is shot at one of the bracket's exposures, or a third of a stop off it as the automatic
/// exposure sets it. A member further than half a stop from every other exposure is one of the bracket's own, turned a
/// little further by hand or lying next to a frame shot beside the bracket: it stays in the bracket. A group tagged a
/// stop apart in one view has no members shot apart, however slowly its exposures were set.
bool separateFramesBeside(const ImageList& list, const MetadataOrGridAlign* grid, std::vector<std::vector<int>>& groups,
                          size_t group, std::vector<int>& groupOf);

/// One of the `members` of a group lies close to an image outside every group of `brackets`. In a dense set, shots a
/// few degrees apart lie all around, and two that happen to come within a degree or two of each other are neighbours,
/// not a stack. The next view of a bracketed panorama is a bracket too, however little the camera was turned.
bool liesAmongSingleShots(const ImageList& list, const std::vector<int>& members, const std::vector<int>& groupOf,
                          const std::vector<bool>& brackets);

/// The `members` of a tagged bracket, numbered by their place in `list`, were shot as the exposures of one view. The
/// camera fires a bracket in one burst without being turned; a row is shot frame by frame at the photographer's pace,
/// and where it is dense two neighbours lie within a view of each other and may differ in their automatic exposure as
/// a bracket's frames do. Where the images are dated, the bracket's frames follow one another more quickly than any
/// image beside them follows or precedes them; without dates they lie closer to one another than any of them lies to
/// another image, where neighbours of a row lie as far from the next frame as from each other, and hold three exposures
/// or more. The hand turns the camera by unequal steps, so that two neighbours of a row often lie closer to each other
/// than to the frames before and after them, and the first or last two of a row have a neighbour on one side only:
/// without the time of the shots, two exposures tell nothing of a bracket. Nor do they with it: dates count whole
/// seconds, and in a row shot a second or three between frames, two neighbours one second apart whose next frames came
/// two or three seconds later follow each other more quickly than the frames beside them, as a bracket of two does.
/// Dated or not, a bracket among single shots holds three exposures or more. And a bracket fired within one second
/// boundary's reach of the row's frames beside it looks, by those dates, as slow as the row: where its frames are
/// dated and each followed the one before within a second, lying closer together than to any other frame tells it as
/// well.
bool shotAsOneView(const ImageList& list, const std::vector<int>& members);

/// Takes out of the group `group` of `groups` the frames that repeat one of its exposures within half a stop and lie
/// further from its other exposures than the frame they repeat, each into a group of its own, and tells whether the
/// rest make a bracket that stands apart from the frames beside it: three exposures or more, each once, lying closer to
/// one another than to any other frame. A bracket fires each exposure once; a frame shot close beside it, at the
/// exposure that the camera metered there, comes into its group when it lies within a view of it, or takes one of its
/// exposures into a group of its own, and so chains the bracket on as if it were a dense row. Neighbours of such a row
/// lie as far from the next frame as from each other. The exposures are the fitted ones where no frame of the group is
/// tagged; where frames are tagged, the rest must moreover be tagged a stop apart in one view (aStopApartInOneView()),
/// as no row is: the dates of a bracket set slowly do not tell it from a frame shot again beside it.
bool separateRepeatedExposures(const ImageList& list, std::vector<std::vector<int>>& groups, size_t group,
                               std::vector<int>& groupOf);

// Brackets by where their frames lie.

/// The direction of the centre of each image of `list`, in the panorama's frame.
std::vector<tvec3<double>> viewCentres(const ImageList& list);

/// The exposures of one view fired in one go: frames of `list` that show one view and lie far closer to one another
/// than any of them lies to another frame, tagged more than half a stop apart or, untagged, holding three fitted
/// exposures (holdsThreeExposures()), and, where all are dated, each shot within a second of the one before or set by
/// hand (setByHand()). The camera is not turned between the exposures of a bracket, so that the alignment lays them
/// apart by its own error and the shake of the hand only, while the next frame of a row lies a step of the hand away,
/// however dense the row. Dates count whole seconds and tell a bracket from two neighbours of a row shot a second apart
/// no better than the geometry does. The hand turns the camera by unequal steps, but seldom by one a quarter of the
/// next, so that two neighbours of a row that happen to lie closer together than to the frames beside them do not lie
/// that much closer. A hand that holds the camera through a slow bracket may drift by more than the overlap asked of
/// one view, the more so in frames cut small: three exposures or more that lie that much closer together still show one
/// view where each pair shows a neighbouring one. Where their tags and dates tell three exposures or more fired in one
/// go or set by hand, half as much closer together than to any frame shot within a wait of them is enough, and no other
/// frame need be shot; set by hand beside a frame shot at the time that shows a neighbouring view, as in a dense row
/// whose automatic exposure steps by half a stop or more a frame, they must lie as much closer as untold frames. Fired
/// in one go, each exposure apart from the others and no frame shot at the time in a neighbouring view, they need only
/// overlap by half and lie closer together than to any frame shot at the time: the hand may drift past a neighbouring
/// view between the exposures, or by half the step of a bracketed row. Set by hand, with no frame shot at the time in
/// a neighbouring view and none shot at the time outside their exposures, they may drift as far, but must lie twice
/// closer together than to any frame shot at the time, or each exposure closer to the one shot before it than any frame
/// shot at the time lies to any of them. Alone and undated, three exposures or more each
/// apart from the others (eachExposureApart()) need not show one view. The next view of a bracketed panorama is a
/// bracket too: beside the brackets found, exposures that their tags and dates do not tell as a bracket, each apart
/// from the others and with no frame in a neighbouring view beside them, need lie only twice closer together than to
/// the exposures of those brackets, and four times closer than to any other frame. A frame that repeats one of their
/// exposures, shot at another time than each of them, is no exposure of theirs however close it lies, and nor is a
/// frame shot in another sitting than the frame they are gathered around, more than a wait from every frame shot
/// between them: a bracket's frames follow one another within a wait. Such frames count as any other frame does. Each
/// group is numbered by the places in `list`, rising.
std::vector<std::vector<int>> closeExposures(const ImageList& list);

/// Makes a stack of each of `brackets` (see closeExposures()) whose frames the other tests left outside every group of
/// `kept`, completes with the rest of one a kept group that holds only some of its frames and no frame of another kept
/// group, and takes out of a kept group that holds the whole of one the frames that lie further from it and repeat
/// one of its exposures within half a stop: a row's frame shot beside the bracket, at the exposure that the camera
/// metered there, which lies about as far from the bracket as from the next frame of the row. A frame further than
/// half a stop from each of them may be an exposure of the bracket that the alignment laid a little apart; it stays,
/// and so does one that lies as much closer to the bracket than to any frame outside the group as the exposures of
/// one view lie to one another: on a tripod, the alignment's error alone may lay two exposures of a bracket closer
/// together than a third, or than one shot again at a repeated exposure.
void keepCloseExposures(const ImageList& list, const std::vector<std::vector<int>>& brackets,
                        std::vector<std::vector<int>>& groups, std::vector<size_t>& kept);

} // namespace vlx::hdr::hdrClassification
