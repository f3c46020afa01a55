#pragma once

// The least-squares fits that tell a lean and a roll from how far the frames' horizontal axes and the views of rows
// rise off level, each a function of the rises alone. The rises are read, and the images levelled by what these
// tell, in the search for the horizon.

#include "core/math/matrix.h"

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vlx::horizon {

/// The range, in degrees, of the heights `views` have above the horizon of `up` (each paired with its view)
/// once the slant that a lean of `up` gives them is fitted and taken out: infinite for fewer than four views,
/// for views too close in heading to tell a slant, and for a slant steeper than a crooked camera leans `up`.
double unslantedHeightRange(std::span<const std::pair<double, tvec3<double>>> views, const tvec3<double>& up);

/// One rise fitted by least squares: of a frame's horizontal axis, by its roll, or of a view off its row's
/// mean, with the terms of the lean across and along and of the roll, and how much the rise counts.
struct Rise {
    std::array<double, 3> terms;
    double rise = 0;
    double weight = 0;
};

/// The lean and roll that fit `rises` best, with their normal equations and the scatter left per freedom.
struct Fit {
    tmatrix3x3<double> normal = tmatrix3x3<double>::zero();
    std::array<double, 3> right{};
    std::array<double, 3> solution{};
    double scatter = 0;
    double residuals = 0;
};

Fit fitted(const std::vector<Rise>& rises, int freedoms);

/// How much further the rises of `fit` are off with the lean and roll of `candidate`, in squared radians.
double moved(const Fit& candidate, const Fit& fit);

/// Whether the views that `candidate` adds to `fit` keep to their rows as a hand's shake of `scatter` leaves them,
/// within three times the spread of their squares.
bool addedViewsKeepToRows(const Fit& candidate, const Fit& fit, int added, double scatter);

/// Whether `candidate`, the fit with views added that `fit` leaves out (`added` freedoms more), tells the same
/// lean and roll as `fit`: the lean and roll of `candidate` leave `fit`'s rises within a few times their scatter
/// of where they fit best, and the added views keep to the candidate's rows as a hand's shake leaves them, within
/// three times the spread of their squares. A scatter below a hand's shake, as a few frames give by chance,
/// counts as that shake.
bool keepsTo(const Fit& candidate, const Fit& fit, int added);

/// Whether the views that `candidate` adds to `fit` tell the shared roll more than the frames' axes alone do,
/// shaken alike: the roll's variance, per unit of scatter, is less than half of that of `fit` once they count.
bool viewsTellMore(const Fit& candidate, const Fit& fit);

/// Whether `candidate` keeps to `fit` as keepsTo() asks, and the roll that `fit` tells alone is clearly there
/// and of the same sign.
bool agrees(const Fit& candidate, const Fit& fit, int added);

/// Whether the views of rows that keep one tilt once a lean's slant is taken out, added by `candidate`, tell the
/// lean of a camera held crooked where the frames' axes cannot tell it themselves: the views keep to their rows
/// as keepsTo() asks, the axes keep to the candidate's lean and roll within three times their own scatter, or a
/// steady hand's, and they fit that lean and roll at least as well as they fit a camera held level, whose aim
/// would then have risen or fallen along the row. Without `scatterShown`, the frames are too few to show their
/// own scatter, and a hand's shake is taken for it.
bool pathTellsCrookedRoll(const Fit& candidate, const Fit& fit, int added, bool scatterShown);

/// The rises of rows' views read three ways, each view's rise paired across them: `level` as a row shot at one
/// tilt, the lean alone raising its views off their mean; `rising` as one whose aim rose or fell steadily along
/// it, with a third term for that rise: the view's heading off the row's mean, in radians about `up`; and
/// `unrisen` as `level` with each row's steady rise fitted and taken out of its rises and terms.
struct RowReadings {
    std::vector<Rise> level;
    std::vector<Rise> rising;
    std::vector<Rise> unrisen;
};

/// The views of `rows` read the three ways about `up`, with the lean's terms along `across` and `along`.
RowReadings readRows(const std::vector<std::vector<tvec3<double>>>& rows, const tvec3<double>& up,
                     const tvec3<double>& across, const tvec3<double>& along);

/// How far, in squared radians, the rises `into` fit best where they are those that `fit` of `from` predicts;
/// `from` and `into` pair their rises one by one.
double missed(const std::vector<Rise>& from, const Fit& fit, std::vector<Rise> into);

/// The lean of a single row that holds every frame where its aim rose or fell steadily along it, the camera
/// held level. Such an aim slants the row's views as a crooked camera's lean does, and over part of a turn the
/// views and the frames' axes tell the two apart only by how the frames' rolls and the views' heights follow
/// the row's curve: a crooked camera rolls every frame alike, which a lean gives the frames in the middle of
/// the row but not at its ends. So the row is read both ways, `axes` (the frames' rises, with the roll as
/// their third term) with its views at one height and a shared roll, and with its views rising steadily and
/// no roll, and the rising reading is taken where it fits clearly better, by two of the frames' `scatter` at
/// least, and where the two readings lie far enough apart that chance does not make the one look like the
/// other: the rising reading misses what the level one predicts by three of that scatter at least. Its lean is
/// then fitted with the line along the row taken out of the views and a roll weighed against how crooked a
/// hand holds the camera, as the frames may still be rolled a little. Nothing where the row reads as level.
std::optional<std::pair<double, double>> risingAimLean(const std::vector<Rise>& axes, const RowReadings& rows,
                                                       double scatter);

/// The least-squares solution of the normal equations `normal` x = `right`.
std::array<double, 3> solved(const tmatrix3x3<double>& normal, const std::array<double, 3>& right);

} // namespace vlx::horizon
