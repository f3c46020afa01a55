#include "core/stream/swap_files.h"

#include "core/image/allocation.h"
#include "core/io/file_operations.h"
#include "core/stream/block_codec.h"
#include "core/stream/stream_manager.h"
#include "core/stream/swap_buffers.h"

#include <QCoreApplication>

#include <array>
#include <bit>
#include <cstring>

namespace vlx::VxRenderer {
namespace {

constexpr int blocksPerFile = 16;

/// A compressed slot begins with the length of its packets, in the machine's byte order.
using Length = uint32_t;

} // namespace

SwapFiles::SwapFiles(int blockCount, size_t largestBlockBytes, int bytesPerPixel, bool compressed)
    : slotBytes_(compressed ? sizeof(Length) + maxEncodedSize(largestBlockBytes) : largestBlockBytes),
      elementBytes_(elementBytesFor(bytesPerPixel)), compressed_(compressed),
      names_((blockCount + blocksPerFile - 1) / blocksPerFile)
{
}

SwapFiles::~SwapFiles()
{
    for (const std::wstring& name : names_)
        tDeleteFileW(name);
}

int64_t SwapFiles::slotOffset(int block) const
{
    return int64_t(slotBytes_) * (block % blocksPerFile);
}

std::wstring SwapFiles::createTmpFilename(int file) const
{
    const QString name =
        QStringLiteral("%1_%2_%3").arg(QCoreApplication::applicationPid(), 0, 16).arg(quintptr(this), 0, 16).arg(file);
    return DiskStreamImgManager::tempFilepath() + name.toStdWString();
}

std::wstring SwapFiles::fileFor(int block)
{
    const std::lock_guard lock(namesMutex_);
    std::wstring& name = names_[block / blocksPerFile];
    if (name.empty())
        name = createTmpFilename(block / blocksPerFile);
    return name;
}

std::wstring SwapFiles::existingFileFor(int block) const
{
    const std::lock_guard lock(namesMutex_);
    return names_[block / blocksPerFile];
}

bool SwapFiles::writeBlock(int block, std::span<const uint8_t> data)
{
    const RandomAccessFile file(fileFor(block));
    if (!compressed_)
        return file.writeAt(slotOffset(block), data);

    const SwapBuffers::Lease lease = SwapBuffers::take(slotBytes_);
    uint8_t* slot = lease.data();
    if (!slot)
        return false;
    const auto length = Length(encodeBlock(data, elementBytes_, slot + sizeof(Length)));
    std::memcpy(slot, &length, sizeof length);
    return file.writeAt(slotOffset(block), {slot, sizeof length + length});
}

bool SwapFiles::readBlock(int block, std::span<uint8_t> data) const
{
    const RandomAccessFile file(existingFileFor(block));
    if (!compressed_)
        return file.readAt(slotOffset(block), data);

    std::array<uint8_t, sizeof(Length)> lengthBytes;
    if (!file.readAt(slotOffset(block), lengthBytes))
        return false;
    const auto length = std::bit_cast<Length>(lengthBytes);
    if (length >= slotBytes_)
        return false;
    const SwapBuffers::Lease lease = SwapBuffers::take(slotBytes_);
    uint8_t* slot = lease.data();
    if (!slot)
        return false;
    const std::span packets(slot, length);
    return file.readAt(slotOffset(block) + sizeof length, packets) && decodeBlock(packets, elementBytes_, data);
}

} // namespace vlx::VxRenderer
