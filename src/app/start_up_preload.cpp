#include "app/start_up_preload.h"

#include "core/threads/thread_start.h"
#include "formats/host/image_formats.h"

#include <dlfcn.h>

StartUpPreload::StartUpPreload(const std::string& programFolder)
{
    // Without a thread the host opens them as it always did.
    thread_ = vlx::tryStartThread([this, programFolder] { open(programFolder); });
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
