#pragma once

/// Fills the engine's callback table with functions that lead to the windows.
/// They may be called while there is no main window.
void initPanoInterface();
