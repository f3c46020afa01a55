#pragma once

#include <string>
#include <thread>
#include <vector>

/// Opens the image-format plug-ins, with the codec libraries behind them, on a thread of its own while the
/// user-interface thread builds the windows; their own set-up takes a good part of the program's start. When the
/// plug-ins' host then opens them, it finds them in place. Nothing is reported from here: whatever fails is met again,
/// and reported, where the host really opens them.
///
/// Made on the user-interface thread once the application object exists, so that the toolkit's own libraries are in
/// place before. The destructor waits for the thread and lets go of what it opened, which stays as long as the host
/// holds it.
class StartUpPreload {
public:
    /// `programFolder` ends in "/".
    explicit StartUpPreload(const std::string& programFolder);
    ~StartUpPreload();
    StartUpPreload(const StartUpPreload&) = delete;
    StartUpPreload& operator=(const StartUpPreload&) = delete;

private:
    void open(const std::string& programFolder);

    std::vector<void*> libraries_;
    std::thread thread_;
};
