#pragma once

#include <thread>

/// Reads the system's font configuration on a thread of its own while the application object and the services below
/// the windows are made. The toolkit reads it when the first widget asks for a font, which took a tenth of the
/// program's start on the user-interface thread; it then finds it read. Nothing is reported from here: where the
/// configuration cannot be read, the toolkit meets the same trouble and handles it as it always did.
///
/// Made on the user-interface thread before the application object. Call wait() there before the first widget is
/// made; the destructor waits as well.
class StartUpFonts {
public:
    StartUpFonts();
    ~StartUpFonts();
    StartUpFonts(const StartUpFonts&) = delete;
    StartUpFonts& operator=(const StartUpFonts&) = delete;

    /// Returns when the configuration has been read, or at once without the thread.
    void wait();

private:
    void* library_ = nullptr;
    std::thread thread_;
};
