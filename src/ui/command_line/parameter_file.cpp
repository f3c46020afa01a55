#include "ui/command_line/parameter_file.h"

#include <QMap>
#include <QObject>

#include <cerrno>
#include <fcntl.h>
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

ParameterFile failure(ParameterFile::Problem problem, const QString& systemReason = {})
{
    return {.text = {}, .problem = problem, .systemReason = systemReason};
}

ParameterFile unreadable(int error = errno)
{
    return failure(ParameterFile::Problem::unreadable,
                   QString::fromLocal8Bit(std::generic_category().message(error).c_str()));
}

ParameterFile readWhole(const QString& path)
{
    // Without O_NONBLOCK, opening a named pipe waits until some program opens it for writing, which may be never.
    const Descriptor file(::open(path.toUtf8().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file < 0 || ::fstat(file, &status) != 0)
        return unreadable();
    if (S_ISDIR(status.st_mode))
        return unreadable(EISDIR);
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
    return {.text = QString::fromUtf8(bytes), .problem = ParameterFile::Problem::none, .systemReason = {}};
}

} // namespace

ParameterFile readParameterFile(const QString& path)
{
    // The arguments are parsed before and after the program has started, but a pipe gives its text only once.
    static QMap<QString, ParameterFile> drainedPipes;
    if (const auto drained = drainedPipes.constFind(path); drained != drainedPipes.cend())
        return *drained;
    ParameterFile file = readWhole(path);
    struct stat status {};
    if (::stat(path.toUtf8().constData(), &status) == 0 && !S_ISREG(status.st_mode))
        drainedPipes.insert(path, file);
    return file;
}

QString parameterFileError(const QString& path, const ParameterFile& file)
{
    QString reason;
    switch (file.problem) {
    case ParameterFile::Problem::none:
        return {};
    case ParameterFile::Problem::unreadable:
        reason = file.systemReason;
        break;
    case ParameterFile::Problem::tooLong:
        reason = QObject::tr("sie ist länger als %1 Byte").arg(longestParameterFile);
        break;
    case ParameterFile::Problem::noWriter:
        reason = QObject::tr("kein Programm schreibt in diese Pipe");
        break;
    }
    return QObject::tr("Fehler: Die Parameterdatei %1 kann nicht gelesen werden: %2").arg(path, reason);
}
