#pragma once

/// Chooses and creates the folder for working files as the preferences say, and stores it in the options. Where
/// others have taken the name below a shared base, the user's cache is used instead. `fellBack`, if given, is set
/// when the configured folder is unusable. False when the system's is, too.
bool updateTempDir(bool* fellBack = nullptr);
