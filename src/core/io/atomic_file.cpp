/*
 * Reads and replaces whole files: readFile() returns all the bytes or nothing, and replaceFile()
 * writes through QSaveFile, which puts new contents in place only on commit().
 */
#include "core/io/atomic_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vlx {

std::optional<std::vector<uint8_t>> readFile(const std::wstring& path, int64_t sizeLimit)
{
    QFile file(QString::fromStdWString(path));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;

    const qint64 size = file.size();
    // Tested before the allocation, so an oversized file costs no memory; exactly sizeLimit bytes
    // still pass.
    if (size > sizeLimit)
        return std::nullopt;
    std::vector<uint8_t> bytes(size);
    // An empty file gives an empty vector, not nullopt, while a short read gives nullopt.
    if (size > 0 && file.read(reinterpret_cast<char*>(bytes.data()), size) != size)
        return std::nullopt;
    return bytes;
}

bool replaceFile(const std::wstring& path, std::span<const uint8_t> bytes)
{
    return replaceFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool replaceFile(const std::wstring& path, std::string_view text)
{
    QSaveFile file(QString::fromStdWString(path));
    const auto size = qint64(text.size());
    // commit() does not notice a write that fails only when the buffer is flushed.
    return file.open(QIODevice::WriteOnly) && file.write(text.data(), size) == size && file.flush() && file.commit();
}

} // namespace vlx
