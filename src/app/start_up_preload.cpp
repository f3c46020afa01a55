#include "app/start_up_preload.h"

#include "formats/host/image_formats.h"

#include <dlfcn.h>

#include <system_error>

StartUpPreload::StartUpPreload(const std::string& programFolder)
{
    try {
        thread_ = std::thread([this, programFolder] { open(programFolder); });
    } catch (const std::system_error&) {
        // Without a thread the host opens them as it always did.
    }
}

StartUpPreload::~StartUpPreload()
{
    if (thread_.joinable())
        thread_.join();
    for (void* library : libraries_)
        dlclose(library);
}

void StartUpPreload::open(const std::string& programFolder)
{
    // As the toolkit's library loader opens them, so that the host's opening finds them as they are.
    constexpr int mode = RTLD_LAZY | RTLD_LOCAL;
    for (const char* file : ImageFormats::pluginFiles)
        if (void* plugin = dlopen((programFolder + file).c_str(), mode))
            libraries_.push_back(plugin);
}
