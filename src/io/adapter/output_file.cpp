#include "io/adapter/output_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <utility>

namespace vlx::io {
namespace {

// In the static reserve of thread storage: this module is loaded at run time, and the leak checker of the sanitized
// builds misreads the storage that is allocated for such modules on demand, and crashes at exit now and then.
[[gnu::tls_model("initial-exec")]] thread_local int systemError = 0;

/// Throws unless `succeeded`, keeping the system's reason.
void requireDone(bool succeeded, const char* problem)
{
    if (!succeeded)
        OutputFile::keepSystemError();
    require(succeeded, problem);
}

/// A temporary file is private to its owner; an output should follow the user's file mask.
QFile::Permissions permissionsOfNewFile(const QString& path)
{
    QSaveFile trial(path);
    requireDone(trial.open(QIODevice::WriteOnly), "cannot create the file");
    return trial.permissions();
}

} // namespace

void OutputFile::keepSystemError()
{
    // The first failure is the cause; what fails after it follows from it.
    if (systemError == 0)
        systemError = errno;
}

int OutputFile::takeSystemError()
{
    return std::exchange(systemError, 0);
}

OutputFile::OutputFile(const QString& target) : target_(target)
{
    const QFileInfo existing(target);
    if (existing.exists()) {
        require(existing.isFile() && existing.isWritable(), "the target cannot be replaced");
        target_ = existing.canonicalFilePath(); // write through a link, do not replace it
    }
    file_.setFileTemplate(QFileInfo(target_).absoluteDir().filePath(".vexlora-XXXXXX"));
    requireDone(!target.isEmpty() && file_.open(), "cannot create the file");
    file_.setPermissions(existing.exists() ? existing.permissions() : permissionsOfNewFile(target_));
}

void OutputFile::write(ByteView bytes)
{
    const auto size = static_cast<qint64>(bytes.size());
    failed_ = failed_ || (size > 0 && file_.write(asText(bytes).data(), size) != size);
    requireDone(!failed_, "cannot write");
}

void OutputFile::overwrite(int64_t where, ByteView bytes)
{
    const int64_t end = position();
    seek(where);
    write(bytes);
    seek(end);
}

void OutputFile::append(OutputFile& other)
{
    constexpr int kChunkSize = 1 << 20;
    const int64_t size = other.position();
    other.seek(0);
    while (other.position() < size) {
        const QByteArray chunk = other.file_.read(kChunkSize);
        require(!chunk.isEmpty(), "cannot read the scratch file");
        write(asBytes({chunk.data(), size_t(chunk.size())}));
    }
}

void OutputFile::seek(int64_t where)
{
    failed_ = failed_ || !file_.seek(where);
    requireDone(!failed_, "cannot write");
}

void OutputFile::commit()
{
    requireDone(!failed_ && file_.flush(), "cannot write");
    requireDone(std::rename(file_.fileName().toUtf8(), target_.toUtf8()) == 0, "cannot replace the target");
    file_.setAutoRemove(false);
}

} // namespace vlx::io
