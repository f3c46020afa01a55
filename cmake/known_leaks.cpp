/// Linked into every program of a sanitizer build: Qt never frees its offscreen screen, nor Fontconfig its caches.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen\nleak:QPlatformScreen\nleak:QWindowSystemInterface::handleScreenAdded\n"
           "leak:libfontconfig\n";
}
