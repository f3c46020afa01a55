#include "core/platform/swap_folders.h"

#include "core/platform/folder_entries.h"
#include "core/text/utf8.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

namespace vlx {
namespace {

constexpr size_t kMostFolders = 8;
constexpr size_t kMostPathBytes = 4096;
constexpr size_t kNameBytes = 32;

/// What the signal handler needs, prepared beforehand: it may only call the system.
struct SignalCleanup {
    std::array<std::array<char, kMostPathBytes>, kMostFolders> folders{};
    std::atomic<size_t> folderCount = 0;        ///< entries below it are complete and never change
    std::array<char, kNameBytes> swapPrefix{};  ///< "<ID>_"
    std::array<char, kNameBytes> imagePrefix{}; ///< "pan<ID>_", the working images of the documents
    std::array<char, kNameBytes> lockName{};    ///< ".<ID>.lock"
};

SignalCleanup cleanup;
std::atomic<bool> handlersInstalled = false;
/// Set by the first claim; 0 until then. Guarded by foldersMutex for writing. Its low 32 bits are the process ID, so
/// that a forked child does not go on with its parent's.
std::atomic<uint64_t> chosenIdentifier = 0;

uint64_t identifierOfThisProcess()
{
    const uint64_t chosen = chosenIdentifier.load();
    return uint32_t(chosen) == uint32_t(::getpid()) ? chosen : 0;
}

/// Folder, with separator, and the descriptor of its lock file; guarded by foldersMutex.
std::mutex foldersMutex;
std::map<std::string, int> claims;

QString processName(quint64 id)
{
    return QString::number(id, 16);
}

QString lockFileName(const QString& processName)
{
    return '.' + processName + QStringLiteral(".lock");
}

/// One getdents64 record.
bool startsWith(const char* name, const std::array<char, kNameBytes>& prefix)
{
    return std::strncmp(name, prefix.data(), std::strlen(prefix.data())) == 0;
}

/// Skips one or more characters of `digits` and answers where they end; nullptr where there is none.
const char* skipRun(const char* text, const char* digits)
{
    const size_t length = std::strspn(text, digits);
    return length > 0 ? text + length : nullptr;
}

/// Whether `name` is one of this program's swap files, "<ID>_<image>_<file>" as removeLeftOverSwapFiles() reads it:
/// other names that only begin with the ID may be anybody's.
bool isOwnSwapFile(const char* name)
{
    if (!startsWith(name, cleanup.swapPrefix))
        return false;
    const char* image = skipRun(name + std::strlen(cleanup.swapPrefix.data()), "0123456789abcdef");
    if (!image || *image != '_')
        return false;
    const char* end = skipRun(image + 1, "0123456789");
    return end && *end == '\0';
}

/// Deletes this program's swap files and working images in `folder`, and with `andLock` its lock file, with system
/// calls only.
void removeOwnFilesIn(const char* folder, bool andLock)
{
    const int directory = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return;
    removeEntriesOf(directory, [&](const char* name) {
        const bool own = isOwnSwapFile(name) || startsWith(name, cleanup.imagePrefix);
        return own && ::unlinkat(directory, name, 0) == 0;
    });
    if (andLock)
        ::unlinkat(directory, cleanup.lockName.data(), 0);
    ::close(directory);
}

void endAfterCleanup(int signal)
{
    const int savedError = errno;
    const size_t count = cleanup.folderCount.load(std::memory_order_acquire);
    for (size_t i = 0; i < count; ++i)
        removeOwnFilesIn(cleanup.folders[i].data(), /*andLock=*/true);
    errno = savedError;
    // The handler was reset on entry, so that this ends the program as the signal says once the handler returns.
    ::raise(signal);
}

void installHandlers()
{
    if (handlersInstalled.exchange(true))
        return;
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction previous {};
        if (::sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = endAfterCleanup;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

/// Replaces the whole of `target`: a forked child finds its parent's names there, which may be longer than its own.
void copyName(std::array<char, kNameBytes>& target, const QString& name)
{
    const QByteArray bytes = name.toLatin1();
    std::array<char, kNameBytes> replacement{};
    std::memcpy(replacement.data(), bytes.constData(), std::min<size_t>(bytes.size(), kNameBytes - 1));
    target = replacement;
}

} // namespace

void claimSwapFolder(const std::wstring& folder)
{
    std::string path = toUtf8(folder);
    if (path.empty())
        return;
    if (path.back() != '/')
        path += '/';
    const std::lock_guard lock(foldersMutex);
    if (claims.contains(path))
        return;

    const auto tryLock = [&](uint64_t id) {
        const std::string lockPath = path + lockFileName(processName(id)).toStdString();
        const int descriptor = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
        if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            ::close(descriptor);
            return -2;
        }
        return descriptor;
    };
    int descriptor = -1;
    if (const uint64_t chosen = identifierOfThisProcess()) {
        // Another program with this ID, in another process namespace, works here too.
        descriptor = tryLock(chosen);
        if (descriptor == -2)
            return;
    } else {
        // A program with the same process ID in another process namespace may work here already; two programs with
        // one ID would write into each other's files. Numbers beyond every process ID are free for such a second one.
        uint64_t id = uint64_t(::getpid());
        for (uint64_t other = 1; (descriptor = tryLock(id)) == -2; ++other)
            id = other << 32 | uint64_t(::getpid());
        chosenIdentifier.store(id);
        const QString self = processName(id);
        copyName(cleanup.swapPrefix, self + '_');
        copyName(cleanup.imagePrefix, "pan" + self + '_');
        copyName(cleanup.lockName, lockFileName(self));
    }
    claims.emplace(path, descriptor);
    // Files with this program's ID that are here before it has made any are those of an ended program that had the
    // same ID, as programs in containers often have; nobody else would ever delete them.
    if (descriptor >= 0)
        removeOwnFilesIn(path.c_str(), /*andLock=*/false);

    const size_t count = cleanup.folderCount.load();
    const auto known = [&](const auto& folder) { return path == folder.data(); };
    if (count < kMostFolders && path.size() < kMostPathBytes &&
        std::none_of(cleanup.folders.begin(), cleanup.folders.begin() + count, known)) {
        std::memcpy(cleanup.folders[count].data(), path.c_str(), path.size() + 1);
        cleanup.folderCount.store(count + 1, std::memory_order_release);
    }
    installHandlers();
}

int removeLeftOverSwapFiles(const std::wstring& folder)
{
    // Swap files "<ID>_<image>_<file>" and working images "pan<ID>_...".
    static const QRegularExpression ownedName(QStringLiteral("^(?:([0-9a-f]+)_[0-9a-f]+_[0-9]+$|pan([0-9a-f]+)_)"));
    static const QRegularExpression lockFile(QStringLiteral("^\\.([0-9a-f]+)\\.lock$"));
    QDir directory(QString::fromStdWString(folder));
    const QString self = processName(runIdentifier());

    // The locks of ended programs are held until their files are gone, so that a newcomer with a reused ID waits.
    std::map<QString, int> ended; ///< program, descriptor of its lock or -1
    std::map<QString, bool> running;
    const auto hasEnded = [&](const QString& program) {
        if (const auto known = running.find(program); known != running.end())
            return !known->second;
        bool valid = false;
        const quint64 id = program.toULongLong(&valid, 16);
        bool runs = !valid || id == 0 || program == self;
        int lock = -1;
        if (!runs) {
            lock = ::open(QFile::encodeName(directory.filePath(lockFileName(program))).constData(),
                          O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            if (lock >= 0)
                runs = ::flock(lock, LOCK_EX | LOCK_NB) != 0;
            else if (id <= quint64(std::numeric_limits<pid_t>::max()))
                runs = ::kill(pid_t(id), 0) == 0 || errno != ESRCH;
            else
                runs = true; // beyond the process IDs, only a lock tells
        }
        if (runs && lock >= 0)
            ::close(lock);
        if (!runs)
            ended.emplace(program, lock);
        running.emplace(program, runs);
        return !runs;
    };

    int removed = 0;
    for (const QString& name : directory.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted)) {
        if (const QRegularExpressionMatch lock = lockFile.match(name); lock.hasMatch())
            hasEnded(lock.captured(1)); // goes below with the others
        const QRegularExpressionMatch match = ownedName.match(name);
        if (match.hasMatch() && hasEnded(match.captured(match.lastCapturedIndex())) && directory.remove(name))
            ++removed;
    }
    for (const auto& [program, lock] : ended) {
        if (lock < 0)
            continue;
        directory.remove(lockFileName(program));
        ::close(lock);
    }
    return removed;
}

uint64_t runIdentifier()
{
    const uint64_t chosen = identifierOfThisProcess();
    return chosen != 0 ? chosen : uint64_t(::getpid());
}

void releaseSwapFolders()
{
    const std::lock_guard lock(foldersMutex);
    for (const auto& [path, descriptor] : claims) {
        const std::string lockPath = path + cleanup.lockName.data();
        ::unlink(lockPath.c_str());
        if (descriptor >= 0)
            ::close(descriptor);
    }
    claims.clear();
}

} // namespace vlx
