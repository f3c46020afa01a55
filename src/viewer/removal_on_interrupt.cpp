/*
 * Deletes one armed folder from inside a signal handler and then passes the signal on. Arming
 * copies the path into a static buffer and installs the handlers; a signal finds path and flag
 * there, since a handler gets no arguments of the program's own and must not allocate memory.
 */
#include "viewer/removal_on_interrupt.h"

#include "core/platform/folder_entries.h"

#include <QFile>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>
#include <utility>

namespace quorfx {
namespace {

using vlx::removeEntriesOf;

constexpr int kSignals[] = {SIGINT, SIGTERM};

struct Removal {
    std::array<char, PATH_MAX> folder{};
    std::atomic<bool> armed = false;
    bool installed = false;
    std::array<struct sigaction, std::size(kSignals)> previous{};
};

Removal removal;

/// Removes `name` in the folder `parent`, and what a folder of that name holds down to a depth that no export makes.
/// A link goes itself; it is not followed.
void removeTree(int parent, const char* name, int depth)
{
    constexpr int kDeepest = 4;
    // The flags make this fail for a link or a plain file, which is then unlinked itself.
    const int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        ::unlinkat(parent, name, 0);
        return;
    }
    removeEntriesOf(folder, [&](const char* entry) {
        if (::unlinkat(folder, entry, 0) != 0 && depth < kDeepest)
            removeTree(folder, entry, depth + 1);
        return true;
    });
    ::close(folder);
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

void removeThenEnd(int signal)
{
    // The interrupted code may be about to read errno, so the removal must not change it.
    const int savedError = errno;
    // The exchange lets just one signal do the removal, even if the other arrives meanwhile.
    if (removal.armed.exchange(false))
        removeTree(AT_FDCWD, removal.folder.data(), 0);
    errno = savedError;
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        if (kSignals[i] != signal)
            continue;
        const struct sigaction& before = removal.previous[i];
        if (before.sa_handler != SIG_DFL)
            return before.sa_handler(signal);
        // The handler was reset on entry, so that this ends the program as the signal says once it returns.
        ::raise(signal);
    }
}

void installHandlers()
{
    // A second pass would record `removeThenEnd` as its own predecessor, and it would then call
    // itself.
    if (std::exchange(removal.installed, true))
        return;
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        struct sigaction& before = removal.previous[i];
        // A handler with SA_SIGINFO takes other arguments and cannot be called through
        // `sa_handler`, so that signal keeps its handler and triggers no removal.
        if (::sigaction(kSignals[i], nullptr, &before) != 0 || before.sa_handler == SIG_IGN ||
            (before.sa_flags & SA_SIGINFO)) {
            before.sa_handler = SIG_IGN;
            continue;
        }
        struct sigaction action = before;
        action.sa_handler = removeThenEnd;
        if (before.sa_handler == SIG_DFL)
            action.sa_flags |= SA_RESETHAND;
        ::sigaction(kSignals[i], &action, nullptr);
    }
}

} // namespace

void armRemovalOnInterrupt(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (path.isEmpty() || size_t(path.size()) >= removal.folder.size())
        return;
    // Disarmed while the path changes, so that a signal cannot act on a half copied one. Arming
    // comes last, when path and handlers are in place.
    removal.armed = false;
    std::memcpy(removal.folder.data(), path.constData(), size_t(path.size()) + 1);
    installHandlers();
    removal.armed = true;
}

void disarmRemovalOnInterrupt()
{
    removal.armed = false;
}

} // namespace quorfx
