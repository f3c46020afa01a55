// Connects libtiff to the adapter's files.

#include "io/codecs/tiff_file.h"

#include <cstdio>

namespace vlx::io {

namespace {

/// libtiff's own seeking and reading on mapped bytes.
struct MemoryInput {
    ByteView bytes;
    uint64_t position = 0;

    tmsize_t read(void* target, tmsize_t count)
    {
        // A seek may have gone past the end, where this gives an empty rest and a read of 0 bytes.
        // With 100 bytes and position 90, a request for 20 copies 10.
        const ByteView rest = bytes.subspan(std::min<uint64_t>(position, bytes.size()));
        const ByteView part = rest.first(std::min<size_t>(count, rest.size()));
        std::ranges::copy(part, static_cast<uint8_t*>(target));
        position += part.size();
        return tmsize_t(part.size());
    }
    tmsize_t write(const void*, tmsize_t) { return -1; }
    bool seek(uint64_t target)
    {
        position = target;
        return true;
    }
    uint64_t pos() const { return position; }
    uint64_t size() const { return bytes.size(); }
};

/// A file too large to be held whole, read through its load job.
struct JobInput {
    const LoadJob* job;
    uint64_t position = 0;

    tmsize_t read(void* target, tmsize_t count)
    {
        try {
            // A negative count becomes an empty target instead of a huge size.
            const size_t done =
                job->readAt(position, {static_cast<uint8_t*>(target), size_t(std::max<tmsize_t>(count, 0))});
            position += done;
            return tmsize_t(done);
        } catch (const CodecError&) {
            return -1; // nothing may be thrown through libtiff
        }
    }
    tmsize_t write(const void*, tmsize_t) { return -1; }
    bool seek(uint64_t target)
    {
        position = target;
        return true;
    }
    uint64_t pos() const { return position; }
    uint64_t size() const { return job->fileSize(); }
};

// Refers to the caller's file, which must outlive the TIFF handle. Reading is needed too, because
// libtiff goes back to earlier directories to link a new one to them.
struct FileOutput {
    QFile& file;

    tmsize_t read(void* target, tmsize_t count) { return file.read(static_cast<char*>(target), count); }
    /// Flushes, because a later seek would hide the failure of a buffered write from libtiff.
    tmsize_t write(const void* source, tmsize_t count)
    {
        if (file.write(static_cast<const char*>(source), count) == count && file.flush())
            return count;
        OutputFile::keepSystemError();
        return -1;
    }
    bool seek(uint64_t target) { return file.seek(qint64(target)); }
    uint64_t pos() const { return file.pos(); }
    uint64_t size() const { return file.size(); }
};

template <class Stream>
Stream& streamOf(thandle_t handle)
{
    return *static_cast<Stream*>(handle);
}

// Offsets are unsigned, but a step backwards still works because the sum wraps: position 100 plus
// an offset of -10 gives 90.
template <class Stream>
toff_t seekStream(thandle_t handle, toff_t offset, int origin)
{
    Stream& stream = streamOf<Stream>(handle);
    const uint64_t target = offset + (origin == SEEK_CUR ? stream.pos() : origin == SEEK_END ? stream.size() : 0);
    return stream.seek(target) ? target : toff_t(-1);
}

// Puts a copy of the stream on the heap, because libtiff keeps a bare pointer to it and calls back
// until the handle is closed.
template <class Stream>
TiffHandle open(const Stream& source, const char* mode, TIFFMapFileProc map)
{
    const std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(TIFFOpenOptionsAlloc(),
                                                                                   TIFFOpenOptionsFree);
    require(options != nullptr, "out of memory");
    // A result other than 0 tells libtiff that the message is dealt with, so the global handlers,
    // which would print it, are not called. These handlers apply to this handle alone.
    const auto keepQuiet = [](TIFF*, void*, const char*, const char*, va_list) { return 1; };
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), keepQuiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), keepQuiet, nullptr);

    auto stream = std::make_unique<Stream>(source);
    TIFF* tiff = TIFFClientOpenExt(
        "image", mode, stream.get(),
        [](thandle_t handle, void* data, tmsize_t size) { return streamOf<Stream>(handle).read(data, size); },
        [](thandle_t handle, void* data, tmsize_t size) { return streamOf<Stream>(handle).write(data, size); },
        seekStream<Stream>,
        [](thandle_t handle) {
            delete &streamOf<Stream>(handle);
            return 0;
        },
        [](thandle_t handle) { return streamOf<Stream>(handle).size(); }, map, /*unmap=*/nullptr, options.get());
    // When opening fails, libtiff does not call the close function, so the unique_ptr still owns
    // the stream and frees it as the exception leaves. Releasing it any earlier would leak it.
    require(tiff, "no TIFF file");
    (void)stream.release(); // closing the handle deletes it
    return {tiff, TIFFClose};
}

} // namespace

TiffHandle openTiff(ByteView bytes)
{
    // Offering the bytes as a mapped file lets libtiff use them in place. They belong to the
    // caller, so there is nothing to unmap, but they must stay valid until the handle is closed.
    return open(MemoryInput{bytes}, "r", [](thandle_t handle, void** start, toff_t* size) {
        const ByteView mapped = streamOf<MemoryInput>(handle).bytes;
        *start = const_cast<uint8_t*>(mapped.data());
        *size = mapped.size();
        return 1;
    });
}

// The job must outlive the handle either way, since the handle refers to the job or to its bytes.
TiffHandle openTiff(const LoadJob& job)
{
    if (job.holdsWholeFile())
        return openTiff(job.bytes());
    return open(JobInput{&job}, "r", /*map=*/nullptr);
}

TiffHandle createTiff(OutputFile& file, bool big)
{
    // The "l" asks for little-endian and the "8" for BigTIFF. TiffWriter::appendDirectory()
    // encodes its directories to match both, so a change of mode has to be made there as well.
    return open(FileOutput{file.device()}, big ? "w8l" : "wl", /*map=*/nullptr);
}

} // namespace vlx::io
