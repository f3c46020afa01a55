#include "ui/command_line/command_line.h"

#include "core/stream/stream_image.h"
#include "core/stream/stream_manager.h"
#include "core/text/file_names.h"
#include "files/project/project_file.h"
#include "formats/host/output_target.h"
#include "model/engine/engine_progress.h"
#include "model/engine/memory_text.h"
#include "model/multi_row/panorama_multi_row.h"
#include "model/project/panorama_project.h"
#include "model/project/project_output.h"
#include "model/single_row/panorama_single_row.h"
#include "ui/command_line/job_arguments.h"
#include "ui/command_line/job_options.h"
#include "ui/command_line/job_report.h"
#include "ui/services/folders.h"
#include "ui/services/messages.h"
#include "ui/services/progress.h"
#include "ui/services/shell_events.h"
#include "ui/shell/command_steps.h"
#include "ui/shell/main_window.h"
#include "ui/shell/project_window.h"
#include "ui/shell/unplaced_images.h"
#include "ui/viewer_export/pano_export.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cstdio>
#include <new>

using namespace vlx;

namespace {

// In English, the first line of a failed job as scripts have always seen it.
QString loadingFailed()
{
    return QObject::tr("Fehler beim Laden der Bilder");
}

QString savingFailed()
{
    return QObject::tr("Fehler beim Speichern des Panoramas!");
}

QString warningLine(const QString& text)
{
    return QObject::tr("Warnung: %1").arg(text);
}

/// What a job prints when `path` cannot be read in the stage that `failed` names: the engine's `reason`, which names
/// the file, or where it has none, that the file cannot be read. In the user's language; in English the first line
/// stays what scripts have always seen.
QString unreadable(const QString& failed, const QString& path, const QString& reason)
{
    return failed + '\n' + (reason.isEmpty() ? QObject::tr("%1 kann nicht gelesen werden").arg(path) : reason);
}

void consoleLog(std::FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

/// Empty for an empty path.
std::wstring absolutePath(const QString& path)
{
    return path.isEmpty() ? std::wstring() : QFileInfo(path).absoluteFilePath().toStdWString();
}

/// The type that the name of an image output says; JPEG for a name that says none.
int formatOfOutput(const std::wstring& path)
{
    const int named = Formats->findSaverByExtension(path.c_str());
    return named != kNoFormat ? named : Formats->jpegFormat;
}

/// The line of the scans of a document that lie turned against the others; empty where none do.
QString scansTurnedLine(const singlerow::PanoramaSingleRow& row)
{
    const std::vector<int>& turned = row.scansTurnedApart();
    if (turned.empty())
        return {};
    if (const std::vector<int>& instead = row.scansTurnedOrInstead(); !instead.empty())
        return QObject::tr("Warnung: Entweder %1 oder %2 liegt eine Vierteldrehung gegen die Vorlage gedreht, "
                           "welches, zeigen die Scans nicht; ein Dokument verschiebt die Bilder nur und zeigt Teile "
                           "doppelt oder gar nicht; der Panorama-Modus (-mm) richtet sie aus",
                           nullptr, int(std::max(instead.size(), turned.size())))
            .arg(imageFileNamesTogether(row, instead), imageFileNamesTogether(row, turned));
    // Turned by a little, and none a quarter, the scans may fit one another nowhere in the panorama mode either.
    if (!row.scansFedAQuarterTurned())
        return QObject::tr("Warnung: Einige Bilder liegen um mehr als ein halbes Grad gegen die anderen gedreht (%1), "
                           "aber ein Dokument verschiebt sie nur und zeigt Teile doppelt oder gar nicht; der "
                           "Panorama-Modus (-mm) richtet sie aus, wo er zwischen ihnen eine Überlappung findet, sonst "
                           "hilft nur, sie gerade aufgelegt neu zu scannen",
                           nullptr, int(turned.size()))
            .arg(imageFileNamesShortened(row, turned));
    return QObject::tr("Warnung: Einige Bilder liegen gegen die anderen gedreht (%1), aber ein Dokument verschiebt sie "
                       "nur und zeigt Teile doppelt oder gar nicht; der Panorama-Modus (-mm) richtet sie aus",
                       nullptr, int(turned.size()))
        .arg(imageFileNamesShortened(row, turned));
}

/// The line of the scans of a document that show the page at another scale than the others; empty where none do.
QString scansScaledLine(const singlerow::PanoramaSingleRow& row)
{
    const std::vector<int>& scaled = row.scansScaledApart();
    if (scaled.empty())
        return {};
    return QObject::tr("Warnung: Einige Bilder zeigen die Vorlage in einem anderen Maßstab als die anderen (%1), aber "
                       "ein Dokument verschiebt sie nur und teilt Zeilen an den Nähten; der Panorama-Modus (-mm) "
                       "richtet sie aus",
                       nullptr, int(scaled.size()))
        .arg(imageFileNamesShortened(row, scaled));
}

/// One run of a command line. Its steps answer false once they have said what failed.
class Job {
public:
    explicit Job(JobArguments arguments) : arguments_(std::move(arguments)) {}

    bool run()
    {
        if (!arguments_.error.isEmpty())
            return refuse(arguments_.error);
        for (const QString& warning : arguments_.warnings)
            consoleLog(stderr, warningLine(warning) + '\n');
        // Else a limit in a unit of its own would count for nothing without a word. Quoted, as a space at its end
        // would not be seen.
        using VxRenderer::DiskStreamImgManager;
        if (const std::string limit = DiskStreamImgManager::ignoredLimitVariable(); !limit.empty()) {
            const QString line =
                DiskStreamImgManager::readLimit(limit).tooLarge
                    ? QObject::tr("Warnung: VEXLORA_MEMORY_LIMIT=\"%1\" wird nicht beachtet, da es mehr Bytes sind, "
                                  "als das Programm zählen kann (höchstens 2^63 - 1); das Programm darf %2 belegen")
                    : QObject::tr("Warnung: VEXLORA_MEMORY_LIMIT=\"%1\" wird nicht beachtet, da es weder eine ganze "
                                  "Zahl von Bytes über 0 ist noch eine, auf die K, M, G, KB, MB oder GB folgt; das "
                                  "Programm darf %2 belegen");
            consoleLog(stderr,
                       line.arg(QString::fromStdString(limit), memoryText(DiskStreamImgManager::memoryLimit())) + '\n');
        }
        // Before anything is loaded or rendered, which may take long.
        for (const QString& output : {arguments_.imageOutput, arguments_.viewerOutput})
            if (const QString problem = outputProblem(output); !output.isEmpty() && !problem.isEmpty())
                return refuse(savingFailed() + '\n' +
                              QObject::tr("%1 kann nicht geschrieben werden: %2")
                                  .arg(QString::fromStdWString(absolutePath(output)), problem));
        const bool succeeded = arguments_.project.isEmpty() ? runOnImages() : runOnProject();
        // Only now, or the job's new project would wait for the user to choose its kind.
        DavoRado->startupPending = false;
        return succeeded;
    }

private:
    static bool fail(const QString& line)
    {
        consoleLog(stderr, line + '\n');
        return false;
    }

    /// Fails a job for a reason of its own, which no message of the engine has told. A window that stays open has a
    /// user, who may never see standard error and would otherwise find the program waiting without a word of why it
    /// did not do what was asked.
    static bool refuse(const QString& line)
    {
        fail(line);
        if (!Messages::unattended)
            Messages::error(line);
        return false;
    }

    /// `saveProblem` is what the save itself found wrong, where it knows. The job's saves are silent, so that a
    /// window left open shows the reason here, as a save from the window would.
    static bool checkWritten(bool written, const std::wstring& path, const std::wstring& saveProblem)
    {
        if (written)
            return true;
        const QString target = QString::fromStdWString(path);
        QString problem = outputProblem(target);
        if (problem.isEmpty())
            problem = QString::fromStdWString(saveProblem);
        if (problem.isEmpty())
            return fail(savingFailed() + '\n' + QObject::tr("%1 kann nicht fertiggestellt werden").arg(target));
        fail(savingFailed() + '\n' + QObject::tr("%1 kann nicht fertiggestellt werden: %2").arg(target, problem));
        if (!Messages::unattended)
            Messages::error(
                QObject::tr("Fehler beim Speichern!\n%ls konnte nicht gespeichert werden.").replace("%ls", target) +
                '\n' + problem);
        return false;
    }

    bool runOnImages();
    bool loadImages();
    bool renderToFiles();

    bool runOnProject();
    bool takeOutputName(const QString& name, std::wstring& output) const;
    bool render();
    bool saveRendered();

    /// False, once it has said so, where an output is asked for in a mode whose projects are made in the window.
    bool rendersInItsMode() const;
    /// False, once it has said so, where the image output names an existing file that is one of the sources.
    bool sparesSources() const;
    bool align();
    bool prepareRender();
    /// Leaves the reason for a failure in viewerProblem_, where the system gave one.
    bool saveViewer(VxRenderer::StreamImage& image);

    const JobArguments arguments_;
    const cmdParameters& parameters_ = arguments_.parameters;
    MDIChildWin* window_ = nullptr;
    std::wstring viewerProblem_;
};

bool Job::runOnImages()
{
    DavoRado->onNewProject();
    window_ = DavoRado->activeProject();
    if (!window_)
        return fail(QObject::tr("Fehler beim Anlegen des Projekts"));
    ShellEvent::send(ShellEvent::commandLineDone);

    if (!arguments_.initialFolder.isEmpty() && !QFileInfo(arguments_.initialFolder).isDir())
        return refuse(loadingFailed() + '\n' +
                      QObject::tr("Der Ordner %1 ist nicht zu finden").arg(arguments_.initialFolder));
    const CurrentFolder folder(arguments_.initialFolder.toStdWString());
    if (!loadImages() || !rendersInItsMode() || !sparesSources() || (parameters_.align && !align()))
        return false;
    if (!parameters_.render)
        return !arguments_.wantsOutput() ||
               refuse(savingFailed() + ' ' + QObject::tr("Ohne -pR wird nichts berechnet."));
    if (!arguments_.wantsOutput())
        return prepareRender();
    return renderToFiles();
}

bool Job::loadImages()
{
    DavoRado->setTask(arguments_.mode == tPanoramaType::multiRow    ? VexloraQT::panoramaTask
                      : arguments_.mode == tPanoramaType::singleRow ? VexloraQT::singleRowTask
                                                                    : VexloraQT::documentTask);
    if (PanoramaMultiRow* panorama = window_->multiRow())
        panorama->setDetectionQuality(parameters_.quality);
    if (arguments_.images.isEmpty())
        return true;

    PanoramaBase::Paths paths;
    for (const QString& image : arguments_.images)
        paths.push_back(absolutePath(image));
    globalConfig.importDir = extractFilePath(paths.front());

    // A window that stays open has a user, who would otherwise find an empty project and no word of why: a pattern
    // that matched no file reaches us as its own text.
    const bool imported = importImages(window_, paths, /*quiet=*/Messages::unattended);
    if (Messages::unattended)
        for (const std::wstring& warning : window_->panorama()->loadWarnings())
            consoleLog(stderr, warningLine(QString::fromStdWString(warning)) + '\n');
    if (imported)
        return true;
    // No file failed there, so the line names none, and says what happened as the window's message does.
    if (window_->panorama()->loadRefusedForMemory())
        return fail(QObject::tr("Fehler: %1").arg(QString::fromStdWString(window_->panorama()->loadError())));
    // Such as the size of a picture that is refused because nothing could hold it.
    return fail(unreadable(loadingFailed(), arguments_.images.value(window_->panorama()->images.size()),
                           QString::fromStdWString(window_->panorama()->loadError())));
}

bool Job::renderToFiles()
{
    PanoramaProject& project = *window_->project();
    SavePanoramaSettings& settings = project.saveSettings();
    settings = {};
    settings.ldrFileName = absolutePath(arguments_.imageOutput);
    settings.html5FileName = absolutePath(arguments_.viewerOutput);
    settings.ldrFormatID = formatOfOutput(settings.ldrFileName);
    settings.ldrColorspace = colorSpaceCustom;
    settings.keepExif = globalConfig.keepExif;
    if (!prepareRender())
        return false;
    // Nobody will see the preview of a project that goes with the program.
    window_->multiRow()->recoversPreview = !arguments_.quit;
    PanoramaBase& panorama = *project.panorama();
    if (settings.keepExif)
        settings.dpi = int(panorama.images[0]->metadata.resolution);

    bool viewerSaved = true;
    bool imageSaved = false;
    bool rendered = true;
    {
        const ProgressScope progress(/*cancelAllowed=*/true);
        PanoramaBase::ViewerExport viewerExport;
        if (!settings.html5FileName.empty())
            viewerExport = [&](VxRenderer::StreamImage& image) { viewerSaved = saveViewer(image); };
        const auto renderInto = [&](IOEntryProc saver, _FormatRecord& record, IOAnswer& result) {
            rendered = panorama.renderToDisk(saver, record, result, viewerExport, /*silent=*/false, /*reuse=*/false);
            return rendered;
        };
        imageSaved = Formats->saveDiskRenderImgAndFlash(renderInto, imageSaveOptions(project, OutputKind::ldr));
    }
    // The view was left as the render found it, which the user would then see until it happened to be redrawn.
    if (!Messages::unattended) {
        refreshViews(window_, MDIChildWin::UpdateLevel::everything);
        DavoRado->UpdateControls();
    }
    // A render that failed or was refused has said why, and nothing was given to the saver.
    if (!rendered)
        return false;
    const bool viewerOnly = settings.ldrFileName.empty();
    return checkWritten(imageSaved, viewerOnly ? settings.html5FileName : settings.ldrFileName,
                        viewerOnly ? viewerProblem_ : Formats->lastSaveProblem()) &&
           checkWritten(viewerSaved, settings.html5FileName, viewerProblem_);
}

bool Job::runOnProject()
{
    const std::wstring path = absolutePath(arguments_.project);
    const bool rendersAnew = (parameters_.align || parameters_.render) && ProjectFile::isMultirow(path);
    if (!DavoRado->loadProject(path, /*fromChooser=*/false, /*noRender=*/rendersAnew))
        return fail(QObject::tr("Fehler beim Laden des Projekts %1").arg(arguments_.project));
    window_ = DavoRado->activeProject();
    if (!sparesSources())
        return false;

    // The outputs named on the command line are all that the job writes. The project keeps its own plan.
    SavePanoramaSettings& settings = window_->project()->saveSettings();
    const auto keepPlan = qScopeGuard([&settings, planned = settings] { settings = planned; });
    bool imageNameTaken = true;
    bool viewerNameTaken = true;
    if (arguments_.wantsOutput()) {
        imageNameTaken = takeOutputName(arguments_.imageOutput, settings.ldrFileName);
        viewerNameTaken = takeOutputName(arguments_.viewerOutput, settings.html5FileName);
        settings.hdrFileName.clear();
        if (!settings.ldrFileName.empty())
            settings.ldrFormatID = formatOfOutput(settings.ldrFileName);
    }

    if (const auto* row = dynamic_cast<const singlerow::PanoramaSingleRow*>(window_->panorama())) {
        // What a document cannot lay down by shifts in the order given.
        if (const std::vector<int>& outOfRow = row->imagesOutOfRow(); !outOfRow.empty())
            consoleLog(stderr, QObject::tr("Warnung: Einige Bilder liegen übereinander oder in anderer Reihenfolge "
                                           "nebeneinander (%1), aber ein Dokument legt sie in der gegebenen "
                                           "Reihenfolge in eine Reihe; der Panorama-Modus (-mm) richtet sie aus")
                                       .arg(imageFileNamesShortened(*row, outOfRow)) +
                                   '\n');
        for (const QString& line : {scansTurnedLine(*row), scansScaledLine(*row)})
            if (!line.isEmpty())
                consoleLog(stderr, line + '\n');
    }
    if (const auto* row = dynamic_cast<const singlerow::PanoramaSingleRow*>(window_->panorama()))
        if (const QString lengths = unequalFocalLengthsLine(*row); !lengths.isEmpty())
            consoleLog(stderr, lengths + '\n');
    // The other kinds of project are rendered as they load.
    if ((parameters_.align && !align()) || (parameters_.render && window_->multiRow() && !render()))
        return false;
    if (arguments_.wantsOutput() && settings.numberOfOutputs() > 0 && !saveRendered())
        return false;
    return imageNameTaken && viewerNameTaken;
}

bool Job::takeOutputName(const QString& name, std::wstring& output) const
{
    output.clear();
    if (name.isEmpty())
        return true;
    if (QFileInfo(name).canonicalFilePath() == QFileInfo(arguments_.project).canonicalFilePath())
        return refuse(savingFailed() + ' ' + QObject::tr("%1 ist die Projektdatei.").arg(name));
    output = absolutePath(name);
    return true;
}

bool Job::render()
{
    if (!prepareRender())
        return false;
    {
        const ProgressScope progress(/*cancelAllowed=*/true);
        window_->panorama()->render();
    }
    window_->changeRenderer();
    refreshViews(window_);
    DavoRado->UpdateControls();
    return window_->panorama()->renderedImage || fail(QObject::tr("Fehler beim Berechnen des Panoramas"));
}

bool Job::saveRendered()
{
    PanoramaProject& project = *window_->project();
    const SavePanoramaSettings& settings = project.saveSettings();
    const auto image = project.panorama()->renderedImage;
    if (!image)
        return refuse(savingFailed() + ' ' + QObject::tr("Das Projekt ist nicht berechnet."));

    const ProgressScope progress(/*cancelAllowed=*/true);
    bool saved = true;
    if (!settings.ldrFileName.empty()) {
        showStatus(QObject::tr("Speichern als Bild..."));
        saved = checkWritten(saveRenderedImage(project, OutputKind::ldr, /*interactive=*/false), settings.ldrFileName,
                             Formats->lastSaveProblem());
    }
    if (saved && !settings.hdrFileName.empty()) {
        showStatus(QObject::tr("Speichern als HDR-Bild..."));
        saved = checkWritten(saveRenderedImage(project, OutputKind::hdr, /*interactive=*/false), settings.hdrFileName,
                             Formats->lastSaveProblem());
    }
    if (saved && !settings.html5FileName.empty()) {
        showStatus(QObject::tr("Speichern als interaktives Panorama..."));
        saved = checkWritten(saveViewer(*image), settings.html5FileName, viewerProblem_);
    }
    return saved;
}

bool Job::rendersInItsMode() const
{
    if (arguments_.mode == tPanoramaType::multiRow || !arguments_.wantsOutput())
        return true;
    // Before "-pA" and "-pR" are judged: neither renders in such a mode, and a line about either sent the user to
    // the other.
    return refuse(savingFailed() + ' ' +
                  (arguments_.mode == tPanoramaType::document
                       ? QObject::tr("Die Befehlszeile berechnet nur im Panorama-Modus (-mm); im Dokumentmodus "
                                     "arbeiten Sie im Fenster.")
                       : QObject::tr("Die Befehlszeile berechnet nur im Panorama-Modus (-mm); im klassischen Modus "
                                     "arbeiten Sie im Fenster.")));
}

bool Job::sparesSources() const
{
    const QFileInfo output(arguments_.imageOutput);
    const PanoramaBase* panorama = window_->panorama();
    for (int i = 0; i < panorama->images.size(); ++i)
        if (output.exists() && output == QFileInfo(QString::fromStdWString(GetImageFilePath(panorama, i))))
            return refuse(savingFailed() + ' ' +
                          QObject::tr("%1 ist eines der Eingabebilder.").arg(arguments_.imageOutput));
    return true;
}

bool Job::align()
{
    PanoramaMultiRow* panorama = window_->multiRow();
    if (!panorama)
        return refuse(QObject::tr("Fehler beim Ausrichten der Bilder: -pA gibt es nur im Panorama-Modus"));
    if (panorama->images.empty())
        return refuse(QObject::tr("Fehler beim Ausrichten der Bilder: Es gibt keine"));

    const auto outOfMemory = [] {
        return refuse(QObject::tr("Fehler beim Ausrichten der Bilder") + '\n' +
                      PanoramaMultiRow::alignmentOutOfMemoryText());
    };
    CropDetection::CircleFinding circles = CropDetection::CircleFinding::none;
    bool rimMayBeFallOff = false;
    try {
        // Whatever lens is given: aligned as one photograph, such a file came out at a focal length of nothing, or,
        // where its tags named one, as two bent discs on a black sphere.
        if (const std::vector<int> frames = CropDetection::twoLensFrames(panorama->images); !frames.empty())
            return refuse(twoLensFramesLine(*panorama, frames));
        circles = prepareAlignment(parameters_, *panorama);
        // Told while the work images are those in which the circles were found.
        rimMayBeFallOff = circles == CropDetection::CircleFinding::imageCircles &&
                          CropDetection::showSteeplyFadingDisc(panorama->images);
    } catch (const std::bad_alloc&) {
        return outOfMemory();
    }
    bool aligned = false;
    {
        const LongOperation operation(window_);
        // In a window the stacks found by the alignment are asked about, as those found by the tags are on loading.
        aligned = panorama->StitchMultirow(
            {.redistributeControlPoints = panorama->containsFisheyeImages(), .quiet = Messages::unattended});
    }
    if (!aligned)
        return outOfMemory();
    // Frames aligned through an ordinary lens in the end were not left out for their circle.
    if (panorama->circlesBeliedByLength) {
        circles = CropDetection::CircleFinding::none;
        rimMayBeFallOff = false;
    }
    panorama->status.modified = true;
    // The preview would only take processor time from a job that nobody watches.
    if (!Messages::unattended) {
        showAlignment(window_);
        showPanoramaTab(window_);
    }

    for (int i = 0; i < panorama->images.size(); ++i) {
        const InputImage& image = *panorama->images[i];
        if (image.loadStatus == tImageIOResult::loaded)
            continue;
        const std::wstring path = GetImageFilePath(panorama, i);
        // Such as a RAW file whose development no longer fits beside what the alignment holds.
        return fail(
            unreadable(QObject::tr("Fehler beim Ausrichten der Bilder"), QString::fromStdWString(path),
                       QString::fromStdWString(PanoramaBase::imageLoadErrorText(
                           path, image.loadStatus, image.fullImage ? image.fullImage->reader() : image.source))));
    }

    // An alignment that let the scale of the frames go placed nothing where it belongs: what it found of lengths,
    // matches and folds would only mislead, so the failure is all that is told.
    if (const QString collapsed = collapsedFocalLengthLine(*panorama); !collapsed.isEmpty())
        return refuse(collapsed);

    // A length that the user gives is what the frames were taken at, and the line speaks of their files'.
    if (circles == CropDetection::CircleFinding::fallOffOfTheNamedLens && parameters_.focal == 0)
        consoleLog(stderr, rimTakenForFallOffLine(*panorama) + '\n');
    if (panorama->circlesBeliedByLength)
        consoleLog(stderr, circleBeliedLine(*panorama) + '\n');
    if (const QString fisheye = fisheyeByBendLine(*panorama); !fisheye.isEmpty())
        consoleLog(stderr, fisheye + '\n');
    // Overlaps that may be folded onto copies of a repeated part of the scene fit a focal length of their own; the
    // fold is told, not that length.
    const QString untoldRepeats = repeatedSceneUntoldLine(*panorama);
    if (const QString lenses = focalLengthsLine(*panorama, /*tellOverruledLength=*/untoldRepeats.isEmpty());
        !lenses.isEmpty())
        consoleLog(stderr, lenses + '\n');
    if (const QString refiled = refiledImagesLine(*panorama); !refiled.isEmpty())
        consoleLog(stderr, refiled + '\n');
    if (const QString rows = rowsAtOneLengthLine(*panorama); !rows.isEmpty())
        consoleLog(stderr, rows + '\n');
    if (const QString horizon = horizonGuessLine(*panorama); !horizon.isEmpty())
        consoleLog(stderr, horizon + '\n');
    if (const QString turned = turnedFramesLine(*panorama); !turned.isEmpty())
        consoleLog(stderr, turned + '\n');
    if (const QString beside = framesBesideStacksLine(*panorama); !beside.isEmpty())
        consoleLog(stderr, beside + '\n');
    if (const QString seams = seamsHeldByDetoursLine(*panorama); !seams.isEmpty())
        consoleLog(stderr, seams + '\n');
    if (const QString focal = unheldFocalLengthLine(*panorama); !focal.isEmpty())
        consoleLog(stderr, focal + '\n');
    else if (const QString notFound = focalLengthNotFoundLine(*panorama); !notFound.isEmpty())
        consoleLog(stderr, notFound + '\n');
    const QString heldThroughCircle = lengthHeldThroughCircleLine(*panorama, parameters_.focal);
    if (const QString belied = givenFocalLengthBeliedLine(*panorama, parameters_.focal);
        !belied.isEmpty() && heldThroughCircle.isEmpty())
        consoleLog(stderr, belied + '\n');
    if (const QString poor = poorAlignmentLine(*panorama); !poor.isEmpty())
        consoleLog(stderr, poor + '\n');
    if (const QString gap = ringGapLine(*panorama); !gap.isEmpty())
        consoleLog(stderr, gap + '\n');
    for (const QString& doubt : pairsInDoubtLines(*panorama))
        consoleLog(stderr, doubt + '\n');
    if (const QString repeats = repeatedSceneLeftOutLine(*panorama); !repeats.isEmpty())
        consoleLog(stderr, repeats + '\n');
    if (const QString dropped = strongLinksDroppedLine(*panorama); !dropped.isEmpty())
        consoleLog(stderr, dropped + '\n');
    if (const QString folded = foldedRowLine(*panorama); !folded.isEmpty())
        consoleLog(stderr, folded + '\n');
    else if (!untoldRepeats.isEmpty())
        consoleLog(stderr, untoldRepeats + '\n');
    const int count = panorama->images.size();
    const int connected = int(panorama->connectedImages.size());
    const QString circleLens = circleLensLeftOutLine(*panorama, circles, rimMayBeFallOff);
    if (count > 1 && connected < 2) {
        if (!circleLens.isEmpty())
            consoleLog(stderr, circleLens + '\n');
        return refuse(nothingAlignedLine(*panorama));
    }
    if (const QString narrow = narrowCircleLine(*panorama); !narrow.isEmpty())
        return refuse(narrow);
    if (const QString apart = circlesTooNarrowToMeetLine(*panorama); !apart.isEmpty())
        return refuse(apart);
    if (!heldThroughCircle.isEmpty())
        return refuse(heldThroughCircle);
    if (connected < count) {
        QStringList lines{
            QObject::tr("Warnung: %n von %1 Bildern konnten nicht platziert werden", nullptr, count - connected)
                .arg(count)};
        for (const QString& line : unplacedImagesLines(*panorama))
            lines << "  " + line;
        if (!circleLens.isEmpty())
            lines << circleLens;
        consoleLog(stderr, lines.join('\n') + '\n');
    }
    return true;
}

bool Job::prepareRender()
{
    PanoramaMultiRow* panorama = window_->multiRow();
    if (!panorama)
        return refuse(QObject::tr("Fehler beim Berechnen des Panoramas: -pR gibt es nur im Panorama-Modus"));
    if (window_->processingStep() < ProcessingStep::exposureCorrected)
        return refuse(
            QObject::tr("Fehler beim Berechnen des Panoramas: Die Bilder sind nicht ausgerichtet, siehe -pA"));

    panorama->cancelPreview();
    panorama->restoreExposureCorrected();
    if (parameters_.full360 && panorama->flatOriginal)
        consoleLog(stderr, QObject::tr("Warnung: Die Bilder zeigen eine flache Vorlage, die sich nicht um eine Kugel "
                                       "legen lässt; -pE wurde nicht angewandt; sind es Fotos, etwa die Belichtungen "
                                       "einer Ansicht, so geben Sie ihre Brennweite mit -pf an") +
                               '\n');
    applyRenderOptions(parameters_, *panorama, window_->project()->saveSettings().ldrFormatID);
    return true;
}

bool Job::saveViewer(VxRenderer::StreamImage& image)
{
    return PanoExport::exportAppletSaveImage(*window_->project(), image, /*quiet=*/true, &viewerProblem_) ==
           AppletResult::success;
}

} // namespace

bool CmdLineProcessor::isUnattended(const QStringList& arguments)
{
    return JobArguments::parse(arguments.mid(1)).unattended();
}

CmdLineProcessor::Outcome CmdLineProcessor::process(const QStringList& arguments)
{
    const JobArguments job = JobArguments::parse(arguments.mid(1));
    if (job.help) {
        DavoRado->hide();
        consoleLog(stdout, usageText(arguments.first()));
        return {.quit = true};
    }
    // Arguments that cannot be read leave the window open for whoever started the program from it, unless a "-x"
    // was among them: a script whose "-x" a parameter file took the place of would wait for a window nobody closes.
    return {.quit = job.unattended(), .failed = !Job(job).run()};
}
