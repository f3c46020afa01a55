/*
 * Builds the tables of built-in hotspot symbols from compact rows. Each public function passes its
 * rows to tableOf() with a symbol type and two patterns, from which the action names and resource
 * paths are made. Titles are translated while the rows are built, so a table keeps the language of
 * the moment in which it was requested, and another language needs a new call.
 */
#include "ui/toolboxes/hotspots/default_symbols.h"

#include <QObject>

using namespace vlx;

namespace {

struct Row {
    // Identifies the action and is independent of the position in the menu, so rows can be moved
    // without renaming an action. It must be unique within its table.
    int actionNumber;
    // Relative to the folder in the path pattern and without the extension; the subfolder is part
    // of it.
    const char* name;
    QString title;
    // In pixels of the graphic. A row that gives none is anchored at its centre.
    tpoint anchor = hotSpotv3::centreAnchor;
};

// Fills the %1 of one pattern with the number and that of the other with the name, and keeps the
// order of the rows. Number 2 with "1x/arrow_3d_up" gives "actionDefaultIcon_2" and
// ":/hotspots/BMPS/hotspots/1x/arrow_3d_up.png".
std::vector<defaultHotspotData> tableOf(tHotspotType type, const QString& actionName, const QString& path,
                                        std::initializer_list<Row> rows)
{
    std::vector<defaultHotspotData> table;
    for (const Row& row : rows)
        table.push_back({actionName.arg(row.actionNumber), row.title, {type, path.arg(row.name), row.anchor}});
    return table;
}

} // namespace

QString HotspotSymbol::previewFile() const
{
    // An animated symbol has its still picture beside the sprite sheet:
    // ":/anims/BMPS/animations/1x/circles.png" leads to
    // ":/anims/BMPS/animations/1x/circles-preview.png". Cutting at the last dot leaves dots
    // earlier in the path alone. Other types are their own preview.
    return type == tHotspotType::animated ? file.left(file.lastIndexOf('.')) + "-preview.png" : file;
}

// Project files refer to these resource paths.

std::vector<defaultHotspotData> defaultIconTable()
{
    // Numbers 1 to 23 belong to the normal sizes and 24 to 45 to the large ones, which stand next
    // to their small counterparts in the menu; "arrow1" has no large one. A large graphic needs an
    // anchor of its own, about twice the small one: {48, 8} becomes {96, 16}, but {11, 22} becomes
    // {23, 45}.
    const std::initializer_list<Row> rows = {
        {1, "arrow1", QObject::tr("Pfeil"), {45, 7}},
        {2, "1x/arrow_3d_up", QObject::tr("Pfeil, hoch"), {48, 8}},
        {27, "2x/arrow_3d_up_2x", QObject::tr("Pfeil, hoch, groß"), {96, 16}},
        {3, "1x/arrow_3d_left", QObject::tr("Pfeil, links"), {11, 22}},
        {25, "2x/arrow_3d_left_2x", QObject::tr("Pfeil, links, groß"), {23, 45}},
        {4, "1x/arrow_3d_right", QObject::tr("Pfeil, rechts"), {84, 22}},
        {26, "2x/arrow_3d_right_2x", QObject::tr("Pfeil, rechts, groß"), {167, 45}},
        {5, "1x/arrow_3d_down", QObject::tr("Pfeil, runter"), {47, 56}},
        {24, "2x/arrow_3d_down_2x", QObject::tr("Pfeil, runter, groß"), {95, 110}},
        {6, "1x/circle", QObject::tr("Pfeil, kreisförmig")},
        {28, "2x/circle_2x", QObject::tr("Pfeil, kreisförmig, groß")},
        {7, "1x/circle_up", QObject::tr("Pfeil, hoch, kreisförmig"), {48, 15}},
        {32, "2x/circle_up_2x", QObject::tr("Pfeil, hoch, kreisförmig, groß"), {95, 32}},
        {8, "1x/circle_left", QObject::tr("Pfeil, links, kreisförmig"), {34, 23}},
        {30, "2x/circle_left_2x", QObject::tr("Pfeil, links, kreisförmig, groß"), {68, 46}},
        {9, "1x/circle_right", QObject::tr("Pfeil, rechts, kreisförmig"), {62, 23}},
        {31, "2x/circle_right_2x", QObject::tr("Pfeil, rechts, kreisförmig, groß"), {124, 46}},
        {10, "1x/circle_down", QObject::tr("Pfeil, runter, kreisförmig"), {47, 31}},
        {29, "2x/circle_down_2x", QObject::tr("Pfeil, runter, kreisförmig, groß"), {95, 62}},
        {11, "1x/info_white", QObject::tr("Information, weiß")},
        {34, "2x/info_white_2x", QObject::tr("Information, weiß, groß")},
        {12, "1x/info_blue", QObject::tr("Information, blau")},
        {33, "2x/info_blue_2x", QObject::tr("Information, blau, groß")},
        {13, "1x/marker_white", QObject::tr("Marker, weiß"), {20, 57}},
        {38, "2x/marker_white_2x", QObject::tr("Marker, weiß, groß"), {40, 114}},
        {14, "1x/marker_white_shadow", QObject::tr("Marker, weiß mit Schatten"), {30, 51}},
        {39, "2x/marker_white_shadow_2x", QObject::tr("Marker, weiß mit Schatten, groß"), {61, 102}},
        {15, "1x/marker_red", QObject::tr("Marker, rot"), {20, 57}},
        {37, "2x/marker_red_2x", QObject::tr("Marker, rot, groß"), {40, 114}},
        {16, "1x/marker_green", QObject::tr("Marker, grün"), {20, 57}},
        {36, "2x/marker_green_2x", QObject::tr("Marker, grün, groß"), {40, 114}},
        {17, "1x/marker_blue", QObject::tr("Marker, blau"), {20, 57}},
        {35, "2x/marker_blue_2x", QObject::tr("Marker, blau, groß"), {40, 114}},
        {18, "1x/marker_yellow", QObject::tr("Marker, gelb"), {20, 57}},
        {40, "2x/marker_yellow_2x", QObject::tr("Marker, gelb, groß"), {40, 114}},
        {19, "1x/spot_white", QObject::tr("Ziel, weiß")},
        {44, "2x/spot_white_2x", QObject::tr("Ziel, weiß, groß")},
        {20, "1x/spot_red", QObject::tr("Ziel, rot")},
        {43, "2x/spot_red_2x", QObject::tr("Ziel, rot, groß")},
        {21, "1x/spot_green", QObject::tr("Ziel, grün")},
        {42, "2x/spot_green_2x", QObject::tr("Ziel, grün, groß")},
        {22, "1x/spot_blue", QObject::tr("Ziel, blau")},
        {41, "2x/spot_blue_2x", QObject::tr("Ziel, blau, groß")},
        {23, "1x/spot_yellow", QObject::tr("Ziel, gelb")},
        {45, "2x/spot_yellow_2x", QObject::tr("Ziel, gelb, groß")},
    };
    return tableOf(tHotspotType::bitmap, "actionDefaultIcon_%1", ":/hotspots/BMPS/hotspots/%1.png", rows);
}

std::vector<defaultHotspotData> defaultAnimationTable()
{
    // Numbered separately from the icons. Equal numbers do not clash, because the action names
    // differ in their prefix.
    const std::initializer_list<Row> rows = {
        {1, "1x/circles", QObject::tr("Kreis")},
        {2, "2x/circles_2x", QObject::tr("Kreis, groß")},
        {3, "1x/rings", QObject::tr("Ring")},
        {4, "2x/rings_2x", QObject::tr("Ring, groß")},
        {5, "1x/perspectiveArrow", QObject::tr("Pfeil, vorwärts"), {51, 7}},
        {6, "2x/perspectiveArrow2x", QObject::tr("Pfeil, vorwärts, groß"), {102, 14}},
        {7, "1x/runningArrowLeft", QObject::tr("Pfeil, links"), {1, 16}},
        {8, "2x/runningArrowLeft2x", QObject::tr("Pfeil, links, groß"), {2, 32}},
        {9, "1x/runningArrowRight", QObject::tr("Pfeil, rechts"), {71, 16}},
        {10, "2x/runningArrowRight2x", QObject::tr("Pfeil, rechts, groß"), {142, 32}},
    };
    // The path names the sprite sheet, and previewFile() derives the still picture from it, so a
    // new animation needs both files among the resources.
    return tableOf(tHotspotType::animated, "actionDefaultAnimation_%1", ":/anims/BMPS/animations/%1.png", rows);
}
