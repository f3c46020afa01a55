/*
 * Picks the headline, the help text and the remark that fit the present state of a project. The
 * engine supplies the phase and the kind of panorama, the editor supplies the edit mode and the
 * display mode. The headline is chosen independently of the body, which is decided by phase first
 * and by kind of engine second. Nothing is cached, so the texts have to be fetched again after any
 * of these inputs changes. The German wording is also the lookup key of QObject::tr, so rewording
 * a text detaches it from its existing translations.
 */
#include "ui/preview/info_window/info_texts.h"

#include "model/engine/panorama_base.h"
#include "model/project/editor_helper.h"
#include "model/project/panorama_project.h"

#include <QObject>

namespace vlx {
namespace {

// A coarse view of the processing step; the choice of texts depends on nothing finer.
enum class Phase { importing, editing, finished };

// Relies on the order of the ProcessingStep values. `started` itself already counts as editing and
// `rendered` as finished, so a step added to that enumeration gets its phase from its position
// there.
Phase phaseOf(const PanoramaBase& engine)
{
    const ProcessingStep step = engine.status.processingStep;
    return step < ProcessingStep::started    ? Phase::importing
           : step < ProcessingStep::rendered ? Phase::editing
                                             : Phase::finished;
}

/// Empty for the modes that have no headline of their own.
QString toolHeadline(tPanoEditMode mode)
{
    // An empty result is also a signal: headlineOf() then falls back to the headline of the phase,
    // and describeMultiRowEditing() adds the remark about preview quality. Adding a mode here
    // therefore changes both.
    switch (mode) {
    case tPanoEditMode::alignment:
        return QObject::tr("Panorama - Bildausrichtung bearbeiten");
    case tPanoEditMode::exposure:
        return QObject::tr("Panorama - Helligkeitskorrektur ändern");
    case tPanoEditMode::horizon:
        return QObject::tr("Panorama - Horizont begradigen");
    case tPanoEditMode::graphics:
        return QObject::tr("Panorama - Grafiken einfügen");
    case tPanoEditMode::hdr:
        return QObject::tr("Panorama - HDR-Berechnung konfigurieren");
    case tPanoEditMode::postProcessing:
        return QObject::tr("Panorama - Nachbearbeiten");
    default:
        return {};
    }
}

// Only multi-row engines use the mode. For the others the headline follows from the phase and the
// kind of panorama alone.
QString headlineOf(const PanoramaBase& engine, tPanoEditMode mode)
{
    const Phase phase = phaseOf(engine);
    // All three candidates are translated before one is chosen, so the arguments should stay cheap
    // and free of side effects.
    const auto byPhase = [phase](const QString& importing, const QString& editing, const QString& finished) {
        return phase == Phase::importing ? importing : phase == Phase::editing ? editing : finished;
    };
    if (engine.isMultiRow()) {
        // The headline of a tool wins over that of the phase in the finished phase too, but not
        // during import, where a mode that is still set has no effect.
        if (phase != Phase::importing && !toolHeadline(mode).isEmpty())
            return toolHeadline(mode);
        return byPhase(QObject::tr("Panorama - Einzelbilder importieren"),
                       QObject::tr("Panorama - Bearbeiten und fertigstellen"),
                       QObject::tr("Panorama - Nachbearbeiten und ausgeben"));
    }
    // Tested before importedPano(), so the document wording wins if both apply.
    if (engine.panoType() == tPanoramaType::document)
        return byPhase(QObject::tr("Dokument zusammenfügen - Einzelbilder importieren"),
                       QObject::tr("Dokument zusammenfügen - Bearbeiten und fertigstellen"),
                       QObject::tr("Dokument zusammenfügen - Nachbearbeiten und ausgeben"));
    const QString importing = QObject::tr("Einreihiges Panorama - Einzelbilder importieren");
    // An imported panorama differs from a single row only from the editing phase on; during import
    // both share one headline.
    if (engine.importedPano())
        return byPhase(importing, QObject::tr("Panorama bearbeiten und fertigstellen"),
                       QObject::tr("Panorama nachbearbeiten und ausgeben"));
    return byPhase(importing, QObject::tr("Einreihiges Panorama - Bearbeiten und fertigstellen"),
                   QObject::tr("Einreihiges Panorama - Nachbearbeiten und ausgeben"));
}

// The texts differ in what they ask of the user. Multi-row images may come in any order and
// position, whereas single rows and documents must first be sorted and turned. The document text
// leads straight to alignment and leaves out the settings step.
QString importInfo(const PanoramaBase& engine)
{
    if (engine.isMultiRow())
        return QObject::tr("Mit 'Importieren...' können die Einzelbilder für das Panorama geladen werden.\n\n"
                           "Die Bilder können in beliebiger Reihenfolge und Lage vorliegen.\n\n"
                           "Fahren Sie dann mit dem Einstellen der 'Vorgaben' oder 'Ausrichten' zum Panorama fort.");
    if (engine.panoType() == tPanoramaType::document)
        return QObject::tr("Mit 'Importieren...' können die Teilbilder des Dokuments geladen werden.\n\n"
                           "Ordnen Sie die Bilder dann zunächst in der korrekten Reihenfolge an und drehen Sie die "
                           "Bilder ggf. in die passende Lage.\n\n"
                           "Fahren Sie dann mit dem 'Ausrichten' der Bilder fort.");
    return QObject::tr("Mit 'Importieren...' können die Einzelbilder für das Panorama geladen werden.\n\n"
                       "Ordnen Sie die Bilder dann zunächst in der korrekten Reihenfolge an und drehen Sie die Bilder "
                       "ggf. in die passende Lage.\n\n"
                       "Fahren Sie dann mit dem Einstellen der 'Vorgaben' oder 'Ausrichten' zum Panorama fort.");
}

// Covers the modes in which the left button does something of its own in the 3D view. Its wording
// has to be kept in step with what the mouse handler really does.
QString controlsIn3D(tPanoEditMode mode)
{
    switch (mode) {
    case tPanoEditMode::alignment:
        return QObject::tr("Steuerung der 3D-Ansicht:\n\n"
                           "-(A) Linke Maustaste:\n"
                           "Bild greifen und verschieben oder an der Ecke eines Bildes greifen und drehen\n"
                           "-(B) Rechte Maustaste: Kamera bewegen\n"
                           "- Mausrad: einzoomen/auszoomen");
    case tPanoEditMode::exposure:
        return QObject::tr("Steuerung der 3D-Ansicht:\n\n"
                           "-(A) Linke Maustaste: Einzelbild auswählen\n"
                           "-(B) Rechte Maustaste: Kamera bewegen\n"
                           "- Mausrad: einzoomen/auszoomen");
    case tPanoEditMode::graphics:
        return QObject::tr("Steuerung der 3D-Ansicht:\n\n"
                           "-(A) Linke Maustaste:\n"
                           "Grafik greifen und verschieben, an einer Ecke greifen und drehen oder an einer Kante "
                           "greifen und die Größe ändern\n"
                           "-(B) Rechte Maustaste: Kamera bewegen\n"
                           "- Mausrad: einzoomen/auszoomen");
    // Modes such as horizon, HDR and post-processing end up here, although each has its own
    // headline. Both buttons are then described as moving the camera.
    default:
        return QObject::tr("Steuerung der 3D-Ansicht:\n\n"
                           "-(A) Linke Maustaste: Kamera bewegen\n"
                           "-(B) Rechte Maustaste: Kamera bewegen\n"
                           "- Mausrad: einzoomen/auszoomen\n\n"
                           "Die Darstellung zeigt eine Vorschau des Panoramas.\n\n"
                           "Sie können Korrekturen am Panorama mit den Funktionen unter 'Bearbeiten' vornehmen oder "
                           "das Panorama mittels 'Berechnen/Zuschneiden' fertigstellen.");
    }
}

// The counterpart for the flat view: the right button scrolls instead of moving the camera, and
// the wheel is not mentioned.
QString controlsIn2D(tPanoEditMode mode)
{
    switch (mode) {
    case tPanoEditMode::alignment:
        return QObject::tr("Steuerung der 2D-Ansicht:\n\n"
                           "-(A) Linke Maustaste:\n"
                           "Bild greifen und verschieben oder an der Ecke eines Bildes greifen und drehen\n"
                           "-(B) Rechte Maustaste: Ansicht scrollen");
    case tPanoEditMode::exposure:
        return QObject::tr("Steuerung der 2D-Ansicht:\n\n"
                           "-(A) Linke Maustaste: Einzelbild auswählen\n"
                           "-(B) Rechte Maustaste: Ansicht scrollen");
    // This mode has instructions of its own only here; in the 3D view it gets the general text.
    case tPanoEditMode::horizon:
        return QObject::tr("Steuerung der 2D-Ansicht:\n\n"
                           "-(A) Linke Maustaste: Panorama greifen und verschieben oder drehen\n"
                           "-(B) Rechte Maustaste: Ansicht scrollen");
    case tPanoEditMode::graphics:
        return QObject::tr("Steuerung der 2D-Ansicht:\n\n"
                           "-(A) Linke Maustaste:\n"
                           "Grafik greifen und verschieben, an einer Ecke greifen und drehen oder an einer Kante "
                           "greifen und die Größe ändern\n"
                           "-(B) Rechte Maustaste: Ansicht scrollen");
    // Reached by HDR, post-processing and each mode without a tool, where both buttons scroll.
    default:
        return QObject::tr("Steuerung der 2D-Ansicht:\n\n"
                           "-(A) Linke Maustaste: Ansicht scrollen\n"
                           "-(B) Rechte Maustaste: Ansicht scrollen\n\n"
                           "Die Darstellung zeigt eine Vorschau des Panoramas.\n\n"
                           "Sie können Korrekturen am Panorama mit den Funktionen unter 'Bearbeiten' vornehmen oder "
                           "das Panorama mittels 'Berechnen/Zuschneiden' fertigstellen.");
    }
}

// Fills in only what applies and leaves the other fields as they are, so it expects a freshly made
// `texts`.
void describeMultiRowEditing(InfoTexts& texts, tDisplayMode view, tPanoEditMode mode)
{
    // Returns early because the overview has no mouse controls to explain and gets no remark,
    // whatever the mode.
    if (view == tDisplayMode::thumbnails) {
        texts.info = QObject::tr("Übersicht über die Einzelbilder.\n\n"
                                 "Sie können Korrekturen am Panorama mit den Funktionen unter 'Bearbeiten' vornehmen "
                                 "oder das Panorama mittels 'Berechnen/Zuschneiden' fertigstellen.");
        return;
    }
    // With thumbnails dealt with above, any view other than the 3D one is described as 2D.
    texts.info = view == tDisplayMode::view3D ? controlsIn3D(mode) : controlsIn2D(mode);
    texts.showsMouse = true;
    // The remark is left out while a tool with its own headline is active. In HDR mode, for
    // example, the general controls appear without it; in a mode without a headline they appear
    // with it.
    if (toolHeadline(mode).isEmpty())
        texts.remark =
            QObject::tr("Die Darstellung zeigt die ausgerichteten Bilder in reduzierter Auflösung, noch nicht die "
                        "endgültige Qualität des Panoramas. Diese wird erst mit 'Berechnen/Zuschneiden' erreicht.");
}

// Takes neither view nor mode, since the text is the same for all of them. It explains no mouse
// controls and so leaves `showsMouse` untouched.
void describeSingleRowEditing(InfoTexts& texts, const PanoramaBase& engine)
{
    if (engine.panoType() == tPanoramaType::document)
        texts.info = QObject::tr("Die Darstellung zeigt nun eine Vorschau des Dokuments.\n\n"
                                 "Sie können Korrekturen mit den Funktionen unter 'Bearbeiten' vornehmen oder das "
                                 "Zusammenfügen mittels 'Berechnen/Zuschneiden' abschließen.");
    else
        texts.info = QObject::tr("Die Darstellung zeigt nun eine Vorschau des Panoramas.\n\n"
                                 "Sie können Korrekturen am Panorama mit den Funktionen unter 'Bearbeiten' vornehmen "
                                 "oder das Panorama mittels 'Berechnen/Zuschneiden' fertigstellen.");
    // Checked separately from the document test above, so a document that was not imported as a
    // finished panorama gets the remark as well.
    if (!engine.importedPano())
        texts.remark = QObject::tr("Die Darstellung zeigt eine verkleinerte Vorschau und noch nicht die endgültige "
                                   "Qualität des Panoramas. Diese wird erst mit 'Berechnen/Zuschneiden' erreicht.");
}

} // namespace

// Dereferences the panorama and the editor of the project without a check, so both must exist
// before the call.
InfoTexts InfoTexts::of(PanoramaProject& project)
{
    const PanoramaBase& engine = *project.panorama();
    const tPanoEditMode mode = project.edit()->mode();
    InfoTexts texts;
    texts.headline = headlineOf(engine, mode);
    // Importing and finished are settled before the kind of engine is looked at. The finished text
    // is thus shared by all kinds, and display mode matters only while a multi-row panorama is
    // being edited.
    if (phaseOf(engine) == Phase::importing)
        texts.info = importInfo(engine);
    else if (phaseOf(engine) == Phase::finished)
        texts.info = QObject::tr(
            "Das Panorama kann nun mit 'Exportieren' in verschiedenen Formaten ausgegeben oder ausgedruckt werden.\n\n"
            "Sie können das Panoramabild noch mit 'Nachbearbeiten' und 'Skalieren' verfeinern oder es mittels "
            "'Hotspots' zum Teil einer virtuellen Tour machen.\n\n"
            "Ebenso können Sie mit 'Bearbeiten' oder 'Berechnen/Zuschneiden' nochmal zurückgehen und Korrekturen am "
            "Panorama vornehmen");
    else if (engine.isMultiRow())
        describeMultiRowEditing(texts, project.edit()->displayMode(), mode);
    else
        describeSingleRowEditing(texts, engine);
    return texts;
}

} // namespace vlx
