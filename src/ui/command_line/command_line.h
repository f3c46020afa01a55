#pragma once

#include <QStringList>

/// Runs a job from the command line in the main window, as a user would: load, align, render, save. Of the user's
/// files it writes only the outputs named on the command line; a project that it opens keeps its planned outputs and
/// is not saved. As a window would, it leaves a project window open, and the images' folder and the render options
/// in `globalConfig`, which the settings file keeps when the program ends.
class CmdLineProcessor {
public:
    struct Outcome {
        bool quit = false;   ///< the program is to end now
        bool failed = false; ///< something that was asked for was not done, and standard error says what
    };

    /// Whether nobody is there to click: "-x" was given, or the arguments hold an error, which ends the program, and
    /// a "-x" was among those passed over. Needs no application object. In both functions, `arguments` begins with the
    /// program's path.
    static bool isUnattended(const QStringList& arguments);

    /// Needs the main window to have been shown.
    static Outcome process(const QStringList& arguments);
};
