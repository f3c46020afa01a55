#pragma once

#include <QStringList>

/// Runs a job from the command line in the main window, as a user would: load, align, render, save.
class CmdLineProcessor {
public:
    struct Outcome {
        bool quit = false;   ///< the program is to end now
        bool failed = false; ///< something that was asked for was not done, and standard error says what
    };

    /// Whether the program ends by itself after these arguments, so that nobody is there to click. Needs no
    /// application object. In both functions, `arguments` begins with the program's path.
    static bool isUnattended(const QStringList& arguments);

    /// Needs the main window to have been shown.
    static Outcome process(const QStringList& arguments);
};
