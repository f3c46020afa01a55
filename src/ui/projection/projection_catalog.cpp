/*
 * Holds the table of projections with their German source texts and manages the presets and the
 * list of recently used settings. A projection's place in the table is its row number:
 * projectionEntries hands out the translated rows in that order, projectionRow finds the row of a
 * type, and describeSettings uses that row to look up a name. The recently used settings live in
 * globalConfig as slots marked by isSet, and addSettingToLastUsed closes gaps between them through
 * validateLastUsedList before it inserts.
 */
#include "ui/projection/projection_catalog.h"

#include "photo/options/global_config.h"

#include <QObject>

#include <algorithm>

using namespace vlx;
using enum tTransformType;

namespace {

// The texts are plain literals that serve as translation keys. QT_TRANSLATE_NOOP marks them for
// extraction and leaves them as they are; the translation happens in QObject::tr when they are
// used. The context given to the macro must therefore stay "QObject", or tr would not find the
// translations.
struct SourceTexts {
    // The search key of projectionRow, which takes the first match, so a type should have one
    // entry.
    tTransformType type;
    // The short form, used for thumbnail captions and in describeSettings.
    const char* name;
    const char* title;
    const char* description;
};

// The order matters beyond display. A new entry shifts the rows after it, and overviewRow and
// perspectiveRow have to go on naming the overview and the first real projection, since the
// thumbnails start at perspectiveRow. The keystone type has no entry of its own; projectionRow
// maps it to another one. Changing a German text also changes its translation key, so existing
// translations of it no longer apply.
constexpr SourceTexts projections[] = {
    {none, QT_TRANSLATE_NOOP("QObject", "Übersicht"),
     QT_TRANSLATE_NOOP("QObject", "Übersicht über die verfügbaren Projektionen"), ""},
    {rectilinear, QT_TRANSLATE_NOOP("QObject", "Perspektivisch (Rectilinear)"),
     QT_TRANSLATE_NOOP("QObject", "Perspektivische (rectilineare) Projektion"),
     QT_TRANSLATE_NOOP("QObject", "Ahmt ein normales Kameraobjektiv nach: Gerade Linien bleiben gerade. Ideal für "
                                  "kleine Sichtfelder; bei großen Bildwinkeln werden Objekte am Rand verzerrt.")},
    {pannini, QT_TRANSLATE_NOOP("QObject", "Pannini"), QT_TRANSLATE_NOOP("QObject", "Pannini Projektion"),
     QT_TRANSLATE_NOOP("QObject",
                       "Wirkt auch bei Sichtfeldern weit über 180° natürlich, nach dem Vorbild klassischer "
                       "Architekturzeichnungen. Senkrechte Linien bleiben gerade, Perspektive und Kompression halten "
                       "sich die Waage. Geeignet für Innenräume, Architektur und Stadtansichten.")},
    {littlePlanet, QT_TRANSLATE_NOOP("QObject", "Little Planet (Stereographisch)"),
     QT_TRANSLATE_NOOP("QObject", "Little Planet (stereographische) Projektion"),
     QT_TRANSLATE_NOOP("QObject",
                       "Eine Fischaugen-Projektion, die das Panorama als Kugel auf eine Ebene abbildet, sodass es wie "
                       "ein kleiner runder Planet wirkt. Beliebt für kreative Darstellungen.")},
    {fisheyeEquidistant, QT_TRANSLATE_NOOP("QObject", "Fischauge (Equidistant)"),
     QT_TRANSLATE_NOOP("QObject", "Fischaugen-Projektion (equidistant)"),
     QT_TRANSLATE_NOOP("QObject",
                       "Entspricht einem äquidistanten Fischaugenobjektiv: Abstände von der Bildmitte bleiben "
                       "erhalten, gerade Linien laufen strahlenförmig nach außen. Senkrecht nach oben gerichtete "
                       "Ansichten mit 180° und mehr dienen in Planetarien als Fulldome-Projektion.")},
    {fisheyeOrthographic, QT_TRANSLATE_NOOP("QObject", "Fischauge (Orthographisch)"),
     QT_TRANSLATE_NOOP("QObject", "Fischaugen-Projektion (orthographisch)"),
     QT_TRANSLATE_NOOP("QObject", "Ein weiteres Fischaugenobjektiv mit einem Sichtfeld von höchstens 180°. Das Bild "
                                  "wirkt wie eine Kugel: am Rand stark verzerrt, in der Mitte weniger gestaucht.")},
    {spherical, QT_TRANSLATE_NOOP("QObject", "Sphärisch (Equirectangular)"),
     QT_TRANSLATE_NOOP("QObject", "Sphärische Projektion (equirectangular)"),
     QT_TRANSLATE_NOOP("QObject",
                       "Bildet Längen- und Breitengrade direkt auf ein Rechteck ab. Der Standard für 360°-Panoramen "
                       "und virtuelle Rundgänge; an den Polen wird das Bild extrem gedehnt.")},
    {miller, QT_TRANSLATE_NOOP("QObject", "Miller"), QT_TRANSLATE_NOOP("QObject", "Miller-Projektion"),
     QT_TRANSLATE_NOOP("QObject", "Eine abgewandelte Mercator-Projektion, die an den Polen weniger verzerrt und den "
                                  "zylindrischen Aufbau beibehält.")},
    {gall, QT_TRANSLATE_NOOP("QObject", "Gall (Stereographisch)"),
     QT_TRANSLATE_NOOP("QObject", "Gall-Projektion (stereographisch)"),
     QT_TRANSLATE_NOOP("QObject", "Ein zylindrischer Kompromiss zwischen Form- und Flächenverzerrung. Zeigt große "
                                  "Sichtfelder mit geringer Verzerrung in der Mitte.")},
    {mercator, QT_TRANSLATE_NOOP("QObject", "Mercator"), QT_TRANSLATE_NOOP("QObject", "Mercator-Projektion"),
     QT_TRANSLATE_NOOP("QObject", "Eine zylindrische Projektion, die Winkel im Kleinen erhält, an den Polen aber stark "
                                  "verzerrt. Geeignet, wenn ein Seitenverhältnis von 1:1 gewünscht ist.")},
    {cylindrical, QT_TRANSLATE_NOOP("QObject", "Zylindrisch"), QT_TRANSLATE_NOOP("QObject", "Zylindrische Projektion"),
     QT_TRANSLATE_NOOP("QObject", "Die 360°-Ansicht auf der Innenseite eines Zylinders, flach abgerollt. Senkrechte "
                                  "Linien bleiben gerade, waagerechte außer dem Horizont krümmen sich. Das vertikale "
                                  "Sichtfeld ist auf etwa 120° begrenzt, die Ränder sind stark verzerrt.")},
    {transverseSpherical, QT_TRANSLATE_NOOP("QObject", "Transversal Sphärisch (Cassini)"),
     QT_TRANSLATE_NOOP("QObject", "Transversale sphärische Projektion (Cassini)"),
     QT_TRANSLATE_NOOP("QObject", "Die um 90 Grad gedrehte sphärische Projektion: 360° vertikal und 180° horizontal. "
                                  "Für Panoramen mit großem vertikalem Sichtfeld.")},
    {transverseMiller, QT_TRANSLATE_NOOP("QObject", "Transversal Miller"),
     QT_TRANSLATE_NOOP("QObject", "Transversale Miller-Projektion"),
     QT_TRANSLATE_NOOP("QObject", "Entspricht der Miller-Projektion, jedoch um 90 Grad gedreht.")},
    {transverseGall, QT_TRANSLATE_NOOP("QObject", "Transversal Gall (Stereograpisch)"),
     QT_TRANSLATE_NOOP("QObject", "Transversale Gall-Projektion (stereograpisch)"),
     QT_TRANSLATE_NOOP("QObject", "Entspricht der stereografischen Gall-Projektion, jedoch um 90 Grad gedreht.")},
    {transverseMercator, QT_TRANSLATE_NOOP("QObject", "Transversal Mercator"),
     QT_TRANSLATE_NOOP("QObject", "Transversale Mercator-Projektion"),
     QT_TRANSLATE_NOOP("QObject", "Entspricht der Mercator-Projektion, jedoch um 90 Grad gedreht.")},
    {transverseCylindrical, QT_TRANSLATE_NOOP("QObject", "Transversal Zylindrisch"),
     QT_TRANSLATE_NOOP("QObject", "Transversale zylindrische Projektion"),
     QT_TRANSLATE_NOOP("QObject", "Äquivalent zur zylindrischen Projektion, jedoch um 90 Grad gedreht. Gut geeignet "
                                  "für schmale vertikale Panoramen.")},
};

} // namespace

// Translates on every call, so a list fetched after a change of language has the new texts, while
// one fetched earlier keeps the old ones.
std::vector<projectionEntry> projectionEntries()
{
    std::vector<projectionEntry> entries;
    for (const SourceTexts& texts : projections)
        entries.push_back(
            {texts.type, QObject::tr(texts.name), QObject::tr(texts.title), QObject::tr(texts.description)});
    return entries;
}

int projectionRow(tTransformType type)
{
    // Keystone settings share the row of the rectilinear projection, so they also appear under its
    // name. The array iterators are plain pointers, and their distance is the row: littlePlanet
    // gives 3.
    const auto* found = std::ranges::find(projections, type == keystone ? rectilinear : type, &SourceTexts::type);
    // An unlisted type falls back to the overview, which keeps the result a valid index for
    // describeSettings.
    return found == std::end(projections) ? overviewRow : int(found - projections);
}

// Members that a preset does not name keep the defaults of ProjectionSettings, so a change of
// those defaults changes the presets too. The designators must follow the order in which the
// members are declared, or the code does not compile.
std::vector<projectionExample> projectionPresets()
{
    // The sizes also set the shape: 2350 x 1000 is 2.35:1 and 3000 x 2000 is 3:2. The cube face
    // looks at 45 degrees with a field of 90 and so spans 0 to 90.
    return {
        {QObject::tr("Normale perspektivische Projektion"), {.width = 3000, .height = 2000}},
        {QObject::tr("Würfelseite, 90° quadratisch"), {.pan = 45, .hfov = 90, .width = 1000, .height = 1000}},
        {QObject::tr("180°-Pannini für Architektur und Skylines"),
         {.type = pannini, .hfov = 180, .vanishingPointY = 1.5, .width = 2350, .height = 1000}},
        {QObject::tr("Little Planet-Panorama"), {.type = littlePlanet, .width = 1000, .height = 1000}},
        {QObject::tr("180°-Fulldome Projektion"),
         {.type = fisheyeEquidistant, .tilt = -90, .fisheyeFullframe = true, .width = 1000, .height = 1000}},
        {QObject::tr("Vollsphärisches 360°x180°-Panorama"), {.type = spherical, .width = 2000, .height = 1000}},
    };
}

// Moves the used slots to the front and keeps their order, so that newer entries stay ahead of
// older ones: A, empty, B becomes A, B, empty. The number of slots does not change.
void validateLastUsedList()
{
    std::ranges::stable_partition(globalConfig.lastUsedProjections, &ProjectionSettings::isSet);
}

// Puts new settings first in a list of fixed length, which needs at least one slot. Settings
// already listed leave the order as it is and do not move to the front. `settings` must not refer
// to a slot of the list itself, because the partition and the shift move the slots' contents.
void addSettingToLastUsed(const ProjectionSettings& settings)
{
    auto& list = globalConfig.lastUsedProjections;
    // Has to come before the shift, which drops the last slot. With A, empty, B the shift would
    // lose B although a slot is free; once the gap is closed, an entry is lost only when all slots
    // are used.
    validateLastUsedList();
    // isSet is tested first so that an unused slot that happens to hold equal values does not
    // count as a duplicate.
    if (std::ranges::any_of(list, [&](const ProjectionSettings& slot) { return slot.isSet && settings.equals(slot); }))
        return;
    // A, B, empty becomes C, A, B once C is written to the front.
    std::shift_right(list.begin(), list.end(), 1);
    list.front() = settings;
    // The caller's settings need not carry the mark. Without it the next partition would treat the
    // new entry as an empty slot and move it to the back.
    list.front().isSet = true;
}

// Builds the text with the translated name inside and then swaps the English markers in it for
// translated labels. The replacements depend on the exact wording that toFormattedString produces:
// a marker that is spelled differently there stays untranslated without any error. They run over
// the whole text, the name included, and each works on the result of the one before, so a label
// must not contain a later marker. The plain form keeps "x/y" as it is.
QString describeSettings(const ProjectionSettings& settings, bool html)
{
    const QString name = QObject::tr(projections[projectionRow(settings.type)].name);
    return QString::fromStdWString(settings.toFormattedString(html, name.toStdWString()))
        .replace("pixels", QObject::tr("Pixel"))
        .replace("x/y", html ? QObject::tr("Position (x/y):") : "x/y")
        .replace("y|p|r", QObject::tr("Transformation (y/p/r):"))
        .replace("max.size:", QObject::tr("Max. Größe:"));
}
