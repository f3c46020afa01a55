#include "io/adapter/output_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

namespace vlx::io {

OutputFile::OutputFile(const QString& target) : target_(target)
{
    const QFileInfo existing(target);
    if (existing.exists()) {
        require(existing.isFile() && existing.isWritable(), "the target cannot be replaced");
        target_ = existing.canonicalFilePath(); // write through a link, do not replace it
    }
    const QString name = ".vexlora-" + QString::number(QRandomGenerator::global()->generate64(), 16);
    file_.setFileName(QFileInfo(target_).dir().filePath(name));
    require(!target.isEmpty() && file_.open(QIODevice::ReadWrite | QIODevice::NewOnly), "cannot create the file");
    if (existing.exists())
        file_.setPermissions(existing.permissions());
}

OutputFile::~OutputFile()
{
    if (committed_)
        return;
    file_.close();
    QFile::remove(file_.fileName());
}

void OutputFile::write(ByteView bytes)
{
    const auto size = static_cast<qint64>(bytes.size());
    failed_ = failed_ || (size > 0 && file_.write(asText(bytes).data(), size) != size);
    require(!failed_, "cannot write");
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
    require(!failed_, "cannot write");
}

void OutputFile::commit()
{
    require(!failed_ && file_.flush(), "cannot write");
    file_.close();
    require(file_.error() == QFile::NoError, "cannot close the file");
    committed_ = std::rename(file_.fileName().toUtf8(), target_.toUtf8()) == 0;
    require(committed_, "cannot replace the target");
}

} // namespace vlx::io
