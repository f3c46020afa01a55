/// Linked into every program of a thread-sanitizer build. Qt is not instrumented and its mutexes and semaphores
/// wait on futexes of their own, so the sanitizer cannot see how Qt orders its threads: the workers with which
/// QImage scales smoothly, and the thread pool that runs them, look to it like races. Our own threads and locks
/// stay checked; a report that shows a frame of ours beside one of Qt's is hidden too, which is the price of this.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions()
{
    return "race:libQt5Core.so\nrace:libQt5Gui.so\n";
}
