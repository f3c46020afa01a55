#pragma once

#include "core/resample/interpolation.h"
#include "geometry/projection_types.h"
#include "model/engine/panorama_status.h"

#include <QStringList>

/// How a multi-row panorama is aligned and rendered: the options that begin with "-p".
struct cmdParameters {
    bool align = false;
    bool render = false;
    double focal = 0; ///< millimetres; 0 leaves it to the EXIF data
    tLens lensType = tLens::regular;
    bool lensTypeGiven = false; ///< without "-pl" the lens type follows the images
    int quality = 1;
    vlx::tInterpolationMode interpolation = vlx::tInterpolationMode::bicubicNormal;
    bool adaptive = false;
    double scale = 1;
    bool fillGaps = false;
    bool fixedOrientation = false;
    bool full360 = false;
};

/// What a command line asks for. Paths are as they were written.
struct JobArguments {
    /// An unknown option, an option without its value and a parameter file that cannot be read set `error`; the
    /// rest is still parsed. An argument that is no option in full but names an existing file, relative to the
    /// initial folder where one was given before it, is a file. `arguments` lacks the program's path.
    static JobArguments parse(const QStringList& arguments);

    bool wantsOutput() const { return !imageOutput.isEmpty() || !viewerOutput.isEmpty(); }

    /// Whether nobody may be there to click, as a "-x" says. A job whose arguments hold an error is not run; it ends
    /// the program once it has said why only where a "-x" was given, also one among the arguments that a parameter
    /// file took the place of, and otherwise leaves the window open.
    bool unattended() const { return quit || (!error.isEmpty() && quitPassedOver); }

    bool help = false;
    bool quit = false;           ///< "-x" was read
    bool quitPassedOver = false; ///< a "-x" was among the arguments in whose place a parameter file was read
    QString project;             ///< if set, there are no `images`
    QStringList images;
    QString initialFolder;
    vlx::tPanoramaType mode = vlx::tPanoramaType::multiRow;
    cmdParameters parameters;
    QString imageOutput;
    QString viewerOutput;
    QString error;        ///< why the job cannot be run
    QStringList warnings; ///< what was passed over, such as the arguments after a parameter file
};

/// The arguments in the text of a parameter file. Only blanks outside double quotes separate them.
QStringList splitArgs(const QString& text);

QString usageText(const QString& programPath);
