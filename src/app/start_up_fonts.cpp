#include "app/start_up_fonts.h"

#include "core/threads/thread_start.h"

#include <dlfcn.h>

namespace {

/// The library through which the toolkit's platform reads the fonts of the system.
constexpr char fontLibrary[] = "libfontconfig.so.1";

} // namespace

StartUpFonts::StartUpFonts()
{
    // Without a thread the toolkit reads the configuration itself, as it always did.
    thread_ = vlx::tryStartThread([this] {
        library_ = dlopen(fontLibrary, RTLD_LAZY | RTLD_LOCAL);
        if (!library_)
            return;
        // Loads the configuration and the font caches once for the whole process; a later call returns at once.
        if (auto* initialise = reinterpret_cast<int (*)()>(dlsym(library_, "FcInit")))
            initialise();
    });
}

StartUpFonts::~StartUpFonts()
{
    wait();
    // The toolkit holds the library itself once it uses it.
    if (library_)
        dlclose(library_);
}

void StartUpFonts::wait()
{
    if (thread_.joinable())
        thread_.join();
}
