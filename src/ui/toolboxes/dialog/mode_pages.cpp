/*
 * Turns an edit mode into the page, window title and help text that the tool dialog shows for it.
 * A single switch answers most modes directly, while focal length, alignment and finishing go
 * through helpers because their result also depends on the kind of project, the grid assistant,
 * the pending action or the processing step. Nothing is stored and the engine is only read, so the
 * result describes the moment of the call and has to be fetched again when one of these inputs
 * changes.
 */
#include "ui/toolboxes/dialog/mode_pages.h"

#include "model/engine/panorama_base.h"

using vlx::tPanoEditMode;
using Page = ToolboxDialog::Page;

namespace {

// The page follows the grid assistant alone, but the texts look at the row count first, so the
// grid texts need both flags. A multi-row project without the assistant, for example, gets
// Page::focal under the title "Vorgaben". Only the single-row texts mention the horizon.
ModePage focalPage(bool multiRow, bool gridAssistant)
{
    const Page page = gridAssistant ? Page::gridAlign : Page::focal;
    if (!multiRow)
        return {page, QObject::tr("Brennweite und Horizont einstellen"),
                QObject::tr("Um Bilder korrekt zusammenzufügen, müssen die Kamera-Brennweite, evtl. vorhandene "
                            "Linsenverzeichnung und die Lage des Horizonts beachtet werden.")};
    if (gridAssistant)
        return {page, QObject::tr("An Gitter ausrichten"),
                QObject::tr("Hier können Sie regelmäßige Anordnungen aus vielen Bildern vorsortieren, die z.B. mit "
                            "einem (motorisierten) Panoramakopf erstellt wurden. Ermöglicht das Ausrichten auch dann, "
                            "wenn einzelne Bilder keine Details für eine automatische Erkennung aufweisen. Hilfreich "
                            "insbesondere bei Gigapixel-Panoramen.")};
    return {page, QObject::tr("Vorgaben"),
            QObject::tr("Um Bilder korrekt zusammenzufügen, müssen die Kamera-Brennweite und evtl. vorhandene "
                        "Linsenverzeichnung beachtet werden.")};
}

// Both kinds of project share the title but not the page, because the mouse works differently:
// with several rows it moves or turns a whole image, with a single row it shifts the overlap of
// two images.
ModePage alignmentPage(bool multiRow)
{
    const QString title = QObject::tr("Bildausrichtung bearbeiten");
    if (multiRow)
        return {Page::alignMultiRow, title,
                QObject::tr("Sie können mit der Maus ein Bild greifen und verschieben oder an den Ecken drehen.")};
    return {Page::align, title,
            QObject::tr("Sie können durch einen Mausklick den Überlappungsbereich zweier Bilder auswählen und diesen "
                        "durch Ziehen mit der Maus verschieben.")};
}

// Only the render action has a page of its own. Any other action, such as cropping an image,
// yields Page::none with a title, so the dialog still appears with its banner and the plain OK and
// Cancel buttons.
ModePage finishPage(toolboxAction action, const vlx::PanoramaBase& engine)
{
    const Page page = action == toolboxAction::render ? Page::render : Page::none;
    // This test has to come before the one for the project type: an engine that has not reached
    // the aligned step gets the crop texts even if it is a document. The comparison relies on the
    // order of the ProcessingStep values.
    if (engine.status.processingStep < vlx::ProcessingStep::aligned)
        return {page, QObject::tr("Bild beschneiden"),
                QObject::tr("An den Markierungslinien kann die Fläche des Bildes eingestellt werden. An den Ecken kann "
                            "der Bereich gedreht werden.")};
    if (engine.panoType() == vlx::tPanoramaType::document)
        return {page, QObject::tr("Fertigstellen"),
                QObject::tr("An den Markierungslinien kann die Fläche des Bildes eingestellt werden. An den Ecken kann "
                            "der Bereich gedreht werden.\nDas Bild wird dann in hoher Qualität berechnet.")};

    const QString title = QObject::tr("Panorama fertigstellen");
    // The multi-row text leaves out turning the area at its corners, which the single-row text
    // below offers.
    if (engine.isMultiRow())
        return {page, title,
                QObject::tr("An den Markierungslinien kann die Fläche des Panoramas eingestellt werden.\nDas "
                            "Panoramabild wird dann in hoher Qualität berechnet.")};
    return {page, title,
            QObject::tr("An den Markierungslinien kann die Fläche des Panoramas eingestellt werden. An den Ecken kann "
                        "der Bereich gedreht werden.\nDas Panoramabild wird dann in hoher Qualität berechnet.")};
}

} // namespace

// The texts are translated at the moment of the call, in the context QObject. Moving them into the
// tr() of another class would change that context, and existing translations would no longer be
// found.
ModePage modePage(tPanoEditMode mode, toolboxAction action, const vlx::PanoramaBase& engine, bool gridAssistant)
{
    const bool multiRow = engine.isMultiRow();
    // Because of the default branch, the compiler need not report a mode that is missing here. A
    // new mode without a case silently ends up without a tool.
    switch (mode) {
    case tPanoEditMode::focalLength:
        return focalPage(multiRow, gridAssistant);
    case tPanoEditMode::alignment:
        return alignmentPage(multiRow);
    case tPanoEditMode::exposure:
        return {Page::exposure, multiRow ? QObject::tr("Belichtung und Weißabgleich") : QObject::tr("Belichtung"),
                QObject::tr(
                    "Im oberen Teil des Fensters kann die automatische Korrektur sowie die Helligkeit des Gesamtbildes "
                    "eingestellt werden. Das Gleiche ist im unteren Teil für die Einzelbilder möglich.")};
    // This is the only mode for which the action matters.
    case tPanoEditMode::finish:
        return finishPage(action, engine);
    case tPanoEditMode::hotspots:
        return {Page::hotspots, QObject::tr("Hotspots bearbeiten"),
                QObject::tr("Hotspots werden in interaktive Panoramen eingebettet. Ein Hotspot ist eine Grafik mit "
                            "einer Verknüpfung auf eine Webseite oder ein anderes Panorama. Geben Sie als URL die "
                            "Ziel-Adresse und ggf. eine kurze Beschreibung an.")};
    case tPanoEditMode::horizon:
        return {Page::horizon, QObject::tr("Horizont begradigen"),
                QObject::tr("Sie können mit der Maus das Panorama verschieben und drehen. Bringen Sie das Panorama in "
                            "eine Position, bei der alle vertikalen Elemente im Bild senkrecht verlaufen und der "
                            "Horizont auf der Markierung liegt.")};
    case tPanoEditMode::graphics:
        return {
            Page::graphics, QObject::tr("Grafiken einfügen"),
            QObject::tr("Sie können hier Bilddateien, wie z.B. Logos, in das Panoramabild einfügen. Die eingefügten "
                        "Grafiken werden anschließend beim Berechnen/Zuschneiden in das Bild integriert.")};
    case tPanoEditMode::details:
        return {Page::details, QObject::tr("Detailanpassungen"),
                QObject::tr("Korrigieren Sie Details, indem Sie eine Kachel im Überlappungsbereich markieren und die "
                            "Bildteile mit der Maus zueinander verschieben. Alternativ kann mit dem Steuerkreuz im "
                            "Dialog pixelgenau verschoben werden.")};
    case tPanoEditMode::blendTransitions:
        return {Page::blend, QObject::tr("Überblendungen bearbeiten"),
                QObject::tr(
                    "Sie können den Überblendbereich durch Ziehen der Markierungslinien verändern. Dadurch können z.B. "
                    "Duplikate ausgeblendet werden, die etwa durch fahrende Autos oder laufende Personen entstehen.")};
    case tPanoEditMode::hdr:
        return {
            Page::hdr, QObject::tr("HDR-Einstellungen bearbeiten"),
            QObject::tr("Erstelle hier HDR-Bilder mittels HDR/Tonemapping oder Exposure Fusion (Belichtungsfusion). "
                        "Wähle den Modus und konfiguriere die Einstellungen für die ideale Darstellung.")};
    case tPanoEditMode::postProcessing:
        return {Page::postProcessing, QObject::tr("Bild nachbearbeiten"),
                QObject::tr("Verbessere und verfeinere die Darstellung des Bildes mit nicht-destruktiven Filtern, um "
                            "den bestmöglichen visuellen Eindruck zu erzielen.")};
    // An empty title tells SetMode() to keep the window title and the stored help text of the mode
    // before, while Page::none still takes the old page away.
    default:
        return {};
    }
}
