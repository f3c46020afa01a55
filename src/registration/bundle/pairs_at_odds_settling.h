#pragma once

#include "core/math/matrix.h"
#include "photo/input_images.h"
#include "registration/bundle/image_adjustment.h"
#include "registration/bundle/links_at_odds.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vlx::VxRegistration {

/// Outvotes pairs as on an object while it lives, and gives them back their standing and weights when it goes.
class OutvotedForNow {
public:
    explicit OutvotedForNow(std::vector<VxMatching::MatchingImgPair*> pairs);
    ~OutvotedForNow();
    OutvotedForNow(const OutvotedForNow&) = delete;
    OutvotedForNow& operator=(const OutvotedForNow&) = delete;

private:
    std::vector<VxMatching::MatchingImgPair*> pairs;
    std::vector<VxMatching::LinkStanding> standings;
    std::vector<std::vector<double>> weights;
};

/// The settling of the pairs at odds (see settlePairsAtOdds()), one decision after another, each handing on what it
/// found to those that follow.
class ImageAdjustment::PairsAtOddsSettling {
public:
    PairsAtOddsSettling(ImageAdjustment& owner, VxMatching::ImagePairsList& pairs) : owner(owner), pairs(pairs) {}
    /// Settles the pairs as settlePairsAtOdds() says, and sets the `standing` of every pair.
    void run();

private:
    using Pair = VxMatching::MatchingImgPair;
    /// A pair's points parted in two; the second group is empty where they do not part.
    using Groups = std::pair<VxMatching::ControlPoints, VxMatching::ControlPoints>;
    class JudgedTogether;

    /// The turn from the first image of `pair` to the second.
    static tmatrix4x4<double> turnOf(const InputImages& images, const Pair& pair);

    /// Finds the pairs on near objects and those that see what such a pair sees (`near`).
    /// Marks the pairs on near objects along links that close no loop (MatchingImgPair::nearObjectAlone).
    void markNearPairsAlone();
    /// Where the points of `pair`, on a near object along links that close no loop, part into the object's and those
    /// of the far scene beside it, keeps the far scene's alone, aligns the images by them and says so
    /// (MatchingImgPair::nearObjectLeftOut); whether it did. Otherwise leaves the pair and the images as they were.
    bool keepFarSceneBeside(Pair& pair);
    void findNearPairs();
    /// Where the near pairs pulled the pairs at odds onto the few far pairs beside them: the pairs at odds as the far
    /// scene alone tells them once the near pairs no longer pull.
    void lookAgainWithoutNearPairs();
    /// Takes the near pairs among those at odds, each with the points that it had (`own`), and outvotes them all.
    void takeNearPairsAmongOdd();
    /// Parts the points of each pair at odds into the groups to choose from (`groupsOf`).
    void splitIntoGroups();
    /// `groups`, two groups of all the points of `pair`, parted again by the turns of its images that they fit, at the
    /// lenses as the alignment holds them: the first group the largest set that one turn fits within a few times the
    /// pairs' middle error, the second the largest of the rest, and each point that neither fits so closely with the
    /// one that it misses less. Points of a verified second motion keep that mark for the second group. `groups` as
    /// they stand where two turns do not fit three in four of the points, as stray matches leave them, or where
    /// either group would hold too few to fix a turn. With `fewBeside`, `groups` may hold all the points in one
    /// group, and the two turns need not fit three in four of them, as where a near object fills most of an overlap
    /// and leaves only a few points of the far scene beside it. With `dropStrays`, the points that neither turn fits
    /// closely are left out of both groups, as stray matches among candidates that no verification sifted.
    Groups partedByTurns(const Pair& pair, Groups groups, bool fewBeside = false, bool dropStrays = false) const;
    /// Of each pair of `meeting`, pairs at odds that meet in an image, keeps the group that the far scene agrees
    /// with, judged with the others of `meeting`.
    void judgeMeeting(const std::vector<size_t>& meeting);
    /// Outvotes the thin pairs that see only what a pair wholly on a near object sees.
    void outvoteThinPairsAcrossObjects();
    /// Of each pair whose few points miss, keeps the group that the others agree with.
    void settleMissedByFew();
    /// Whether `kept`, a group of the points of `pair`, lies clearly nearer than `other`, the rest of them, where the
    /// others alone place the pair's images, as the far scene does; false where that does not show clearly. Leaves the
    /// points of `pair` and the images as they were.
    bool liesWhereOthersPlace(Pair& pair, const VxMatching::ControlPoints& kept,
                              const VxMatching::ControlPoints& other);

    /// Outvotes the pairs on a near object that keep none of the far scene where they are all that place a shot,
    /// as where the object fills it, and the far pairs join every other image without them.
    void outvoteWholeNearPairsOfFilledShots();
    /// Whether every point of `all`, the points that `pair` had, that it left out misses where the images stand by more
    /// than a near object's extra turn could move it, as matches of a pattern repeated across the object do: the pair
    /// then kept the object's points and no far scene. Changes nothing.
    bool leftOutOnlyRepeats(const Pair& pair, const VxMatching::ControlPoints& all) const;
    /// Outvotes the pairs of `keptObjectWhole` that still place their images where the pairs that do so at full weight
    /// join every image without them.
    void outvoteNearPairsKeptWhole();
    void outvote(Pair& pair) const;
    /// Outvotes `pair` where the pairs that still place images at full weight join every image without it; whether it
    /// did.
    bool outvoteWhereOthersJoinAll(Pair& pair) const;
    void adjustAll();

    ImageAdjustment& owner;
    VxMatching::ImagePairsList& pairs;
    std::vector<Pair*> odd;                     ///< the pairs at odds, judged one group against the other
    std::vector<Pair*> missedByFew;             ///< the pairs of which only a few points miss
    std::vector<Pair*> near;                    ///< pairs on near objects, outvoted with the others at odds
    std::vector<Pair*> nearByLength;            ///< of `near`, those only the length that their overlap calls for shows
    std::vector<VxMatching::ControlPoints> own; ///< the points that each of `odd` had
    std::vector<Groups> groupsOf;               ///< the groups of each of `odd`
    std::vector<VxMatching::ControlPoints> nearPoints; ///< the points that each of `near` had
    /// of `near`, those that kept the object's points and left out only matches of a pattern repeated across it
    std::vector<Pair*> keptObjectWhole;
};

/// Up to four pairs at odds that meet in an image, judged together (see judgeMeeting()): every choice of one group for
/// each, and what tells which group each keeps.
class ImageAdjustment::PairsAtOddsSettling::JudgedTogether {
public:
    /// `split` holds the places in the settling's pairs at odds of the pairs judged, `groups` their groups, in the same
    /// order. Choice bit k picks the second group of the pair at k.
    JudgedTogether(PairsAtOddsSettling& settling, std::span<const size_t> split, std::span<Groups> groups)
        : settling(settling), owner(settling.owner), split(split), groups(groups), together(split.size())
    {
    }
    /// Leaves each pair with the group that it keeps, or with all its points, undecided, where nothing tells.
    void decide();

private:
    Pair* pairAt(size_t k) const { return settling.odd[split[k]]; }
    VxMatching::ControlPoints& groupOf(size_t k, unsigned choice) const
    {
        return (choice >> k & 1) ? groups[k].second : groups[k].first;
    }
    /// Whether the pair at `k` is one whose own overlap calls for the longer lens of a near object (`near`).
    bool onNearObject(size_t k) const;
    /// Whether the verification found the groups of the pair at `k` as two motions of their own.
    bool twoMotions(size_t k) const;
    /// The turn from the first image of the pair at `k` to its second that the group `choice` gives it fitted alone,
    /// at the lengths that the images hold. Leaves the images where they are.
    tmatrix4x4<double> ownTurnOf(size_t k, unsigned choice) const;
    /// The pairs that go with the groups that `choice` leaves out.
    std::vector<Pair*> followersOf(unsigned choice) const;
    /// Aligns the images with each choice in turn, and tells by turn and by fit which group of each pair the best
    /// choice's fit bears out.
    void fitEachChoice();
    /// The lengths that the others alone hold the scale by (`heldLengths`), and whether every lens has one.
    void holdLengthsOfOthers();
    /// Where the fit does not bear out the turn: which group lies where the others alone place the images.
    void placeWhereFitDisagrees();
    /// Where the turn alone chooses: which groups add up to the ring's turns at the lengths held.
    void judgeByHeldLengths();
    /// Gives each pair the group that it keeps, and outvotes the pairs that go with the groups left out. A pair wholly
    /// on a near object, or beside one a pair whose groups the turn does not tell apart, that the others cannot do
    /// without but for another such pair keeps all its points, marked MatchingImgPair::nearObjectAlone.
    void keepChosenGroups();

    PairsAtOddsSettling& settling;
    ImageAdjustment& owner;
    std::span<const size_t> split;
    std::span<Groups> groups;
    size_t together;
    std::vector<OthersFit> fits;                        ///< by choice
    std::vector<std::vector<Pair*>> following;          ///< by choice, the pairs that go with the groups left out
    std::vector<Pair*> uncounted;                       ///< the pairs whose points no choice is judged by
    std::vector<std::vector<tmatrix4x4<double>>> turns; ///< by choice, the turn of each pair's images
    std::vector<unsigned> fitting;                      ///< by choice, a bit for each pair whose points then fit
    std::vector<std::vector<double>> lengthsOf;         ///< by choice, the lengths fitted freely
    unsigned best = 0;                                  ///< the choice that the others fit best
    /// By pair, what each test tells: true for the group of the best choice, false for the other, none where it does
    /// not tell.
    std::vector<std::optional<bool>> byTurn, byFit, byPlace, byNamedLength;
    /// By pair, where the turns of the choices do not tell: which group turns the pair's images, fitted alone, as the
    /// far scene beside a near object does.
    std::vector<std::optional<bool>> byOwnTurn;
    std::vector<double> heldLengths; ///< by lens group, 0 where none
    bool lengthsHeld = false;
};

} // namespace vlx::VxRegistration
