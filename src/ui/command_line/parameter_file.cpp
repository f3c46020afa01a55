#include "ui/command_line/parameter_file.h"

#include <QObject>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

/// A command line is far shorter. Reading on could fill the memory, from /dev/zero for one.
constexpr qint64 longestParameterFile = 1 << 20;

/// A program that writes the parameters into a named pipe is started beside ours; it opens the pipe at once.
constexpr int writerPatienceMilliseconds = 1000;

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    operator int() const { return descriptor_; }

private:
    int descriptor_;
};

ParameterFile failure(ParameterFile::Problem problem, int systemError = 0)
{
    return {.text = {}, .problem = problem, .systemError = systemError};
}

/// The common reasons get words of ours, as the system's follow its own language and the program may speak another.
ParameterFile unreadable(int error = errno)
{
    using enum ParameterFile::Problem;
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return failure(missing);
    case EISDIR:
        return failure(folder);
    case EACCES:
    case EPERM:
        return failure(forbidden);
    case ELOOP:
        return failure(linkLoop);
    default:
        return failure(unreadable, error);
    }
}

/// `once` tells whether the file is of a kind that gives its text only once, as far as it was opened.
ParameterFile readWhole(const QString& path, bool& once)
{
    once = false;
    // Without O_NONBLOCK, opening a named pipe waits until some program opens it for writing, which may be never.
    const Descriptor file(::open(path.toUtf8().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file < 0 || ::fstat(file, &status) != 0)
        return unreadable();
    if (S_ISDIR(status.st_mode))
        return unreadable(EISDIR);
    // A terminal waits for new input, and a pipe is empty when read again.
    once = S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode);
    const bool namedPipe = S_ISFIFO(status.st_mode);
    if (namedPipe) {
        // Either data comes, or a writer comes and goes; after that, reads wait for the writer that is there.
        pollfd waiting{.fd = file, .events = POLLIN, .revents = 0};
        while (::poll(&waiting, 1, writerPatienceMilliseconds) < 0 && errno == EINTR) {
        }
    }
    if (::fcntl(file, F_SETFL, ::fcntl(file, F_GETFL) & ~O_NONBLOCK) != 0)
        return unreadable();

    QByteArray bytes;
    char buffer[65536];
    while (bytes.size() <= longestParameterFile) {
        const ssize_t got = ::read(file, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return unreadable();
        if (got == 0)
            break;
        bytes.append(buffer, int(got));
    }
    if (bytes.size() > longestParameterFile)
        return failure(ParameterFile::Problem::tooLong);
    // A pipe without a writer reads as empty, as does one whose writer wrote nothing.
    if (namedPipe && bytes.isEmpty())
        return failure(ParameterFile::Problem::noWriter);
    return {.text = QString::fromUtf8(bytes), .problem = ParameterFile::Problem::none, .systemError = 0};
}

} // namespace

ParameterFile readParameterFile(const QString& path)
{
    // The arguments are parsed before and after the program has started. What is kept is the text or why there is
    // none, and the sentence is made when it is asked for, in the language chosen by then. The file, not its name, is
    // remembered: "/dev/stdin" and "/dev/fd/0" are one pipe, and the same "/dev/fd/N" may later be another.
    static std::map<FileIdentity, ParameterFile> readOnce;
    const std::optional<FileIdentity> identity = identityOf(path);
    if (!identity)
        return unreadable();
    if (const auto kept = readOnce.find(*identity); kept != readOnce.end())
        return kept->second;
    bool once = false;
    ParameterFile file = readWhole(path, once);
    if (once)
        readOnce.emplace(*identity, file);
    return file;
}

std::optional<FileIdentity> identityOf(const QString& path)
{
    struct stat status {};
    if (::stat(path.toUtf8().constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{.device = status.st_dev, .node = status.st_ino, .kind = status.st_mode & S_IFMT};
}

QString parameterFileError(const QString& path, const ParameterFile& file)
{
    using enum ParameterFile::Problem;
    QString reason;
    switch (file.problem) {
    case none:
        return {};
    case missing:
        reason = QObject::tr("es gibt sie nicht");
        break;
    case folder:
        reason = QObject::tr("sie ist ein Ordner");
        break;
    case forbidden:
        reason = QObject::tr("das Lesen ist nicht erlaubt");
        break;
    case linkLoop:
        reason = QObject::tr("ihre symbolischen Links führen im Kreis");
        break;
    case tooLong:
        reason = QObject::tr("sie ist länger als %1 Byte").arg(longestParameterFile);
        break;
    case noWriter:
        reason = QObject::tr("kein Programm schreibt in diese Pipe");
        break;
    case unreadable:
        reason = QString::fromLocal8Bit(std::generic_category().message(file.systemError).c_str());
        break;
    }
    return QObject::tr("Fehler: Die Parameterdatei %1 kann nicht gelesen werden: %2").arg(path, reason);
}
