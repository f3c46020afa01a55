/// Linked into every program of a sanitizer build: Qt never frees its offscreen screen, nor Fontconfig its caches,
/// nor D-Bus, which Qt starts on a real display, its message buffers.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen\nleak:QPlatformScreen\nleak:QWindowSystemInterface::handleScreenAdded\n"
           "leak:libfontconfig\nleak:libdbus\n";
}

/// The list of suppressions that were used would end every run's error output, where jobs must print nothing.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
