#pragma once

/// Fills the engine's callback table with functions that lead to the windows.
/// They may be called while there is no main window. The engine's debug notes go to the logging category
/// "vexlora.log", which is silent unless QT_LOGGING_RULES switches it on.
void initPanoInterface();
