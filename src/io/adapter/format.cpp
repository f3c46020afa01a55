/*
 * Translates the numeric selectors of the plug-in interface into calls on a format's function
 * pointers. Questions about the format itself are answered without a record; the rest goes through
 * a second switch that needs one. Loading and saving wrap the record in a job object, which the
 * codec then drives. Failures travel as exceptions up to the outermost function, which swallows
 * them, so an answer is written only when the work has returned normally.
 */
#include "io/adapter/format.h"

#include "core/stream/stream_manager.h"
#include "io/adapter/load_job.h"
#include "io/adapter/save_job.h"

#include <cerrno>
#include <cstdlib>

namespace vlx::io {

namespace {

// Writes exactly sizeof(Answer) bytes, so the type named at each call must be the one the host
// reserved for that selector.
template <typename Answer>
void reply(void* slot, Answer answer)
{
    *static_cast<Answer*>(slot) = answer;
}

_FormatProperties propertiesOf(const Format& format)
{
    _FormatProperties properties{};
    properties.canLoad = properties.parallelLoad = format.load != nullptr;
    properties.canSave = format.save != nullptr;
    properties.pixelTypes = format.pixelTypes;
    properties.writesExif = format.writesExif;
    properties.writesResolution = format.writesResolution;
    properties.savesRowsOnce = format.save != nullptr && format.savesRowsOnce;
    return properties;
}

int32_t load(const Format& format, _FormatRecord& record)
{
    if (!format.load)
        return 0;
    LoadJob job(record, format.readsInParts);
    try {
        format.load(job);
    } catch (const CodecError&) {
        // What the codec saw as damage may be a file that another program was writing meanwhile.
        job.requireUnchanged();
        if (job.recognised())
            return kReadError;
        throw;
    }
    // Comes before the metadata, so nothing from a file that changed meanwhile is handed over as a
    // profile or Exif.
    job.requireUnchanged();
    job.deliverMetadata();
    return 1;
}

bool readXmp(const Format& format, const _FormatRecord& record)
{
    if (!format.load || !record.xmpOut || record.xmpMaxSize < 1)
        return false;
    // Loading writes size and resolution into its record; the copy keeps them out of the host's.
    _FormatRecord query = record;
    query.infoOnly = 1;
    LoadJob job(query, format.readsInParts);
    format.load(job);

    // Trailing padding may go; a packet that is still too long would be useless in part.
    std::string_view packet = job.xmp();
    packet = packet.substr(0, packet.find('\0'));
    // The terminator needs a byte of its own: a limit of 100 holds 99 characters. Cutting the
    // closing marker is tried only when the packet is too long, and where there is no marker the
    // packet stays whole and fails the test below.
    if (packet.size() >= size_t(record.xmpMaxSize))
        packet = packet.substr(0, packet.rfind("<?xpacket end"));
    packet = packet.substr(0, packet.find_last_not_of(" \n") + 1);
    if (packet.empty() || packet.size() >= size_t(record.xmpMaxSize))
        return false;
    (*record.xmpOut)[packet.copy(*record.xmpOut, packet.size())] = '\0';
    return true;
}

bool save(const Format& format, void (*writer)(SaveJob&), _FormatRecord& record)
{
    if (!writer)
        return false;
    // Called for its effect alone, so that the error taken in the handler below belongs to this
    // save.
    OutputFile::takeSystemError();
    try {
        SaveJob job(record, format.pixelTypes);
        writer(job);
        // Reached only if the writer did not throw, so a half-written result is not committed.
        job.file().commit();
        return true;
    } catch (...) {
        record.systemError = OutputFile::takeSystemError();
        throw;
    }
}

bool transcode(void (*step)(_FormatRecord&), _FormatRecord& record)
{
    if (step)
        step(record);
    return step != nullptr;
}

void serveWithRecord(const Format& format, int selector, _FormatRecord& record, void* answer)
{
    switch (selector) {
    case IO_PROPERTIES:
        // This answer goes into the record, and `answer` is left untouched.
        record.properties = propertiesOf(format);
        return;
    case IO_SHOW_OPTIONS:
        return reply<IOAnswer>(answer, format.editOptions && format.editOptions(record));
    case IO_LOAD:
        return reply<int32_t>(answer, load(format, record));
    case IO_READ_XMP:
        return reply<int32_t>(answer, readXmp(format, record));
    case IO_SAVE:
        return reply<IOAnswer>(answer, save(format, format.save, record));
    case IO_SAVE_MULTIPAGE:
        return reply<IOAnswer>(answer, save(format, format.savePages, record));
    case IO_SAVE_ONE_BIT:
        return reply<IOAnswer>(answer, save(format, format.saveOneBit, record));
    case IO_JPEG_TO_MEMORY:
        return reply<int32_t>(answer, transcode(format.encodeToMemory, record));
    case IO_JPEG_FROM_MEMORY:
        return reply<int32_t>(answer, transcode(format.decodeFromMemory, record));
    case IO_FREE_MEMORY:
        // Only a format that encodes to memory hands out such a buffer, and it comes from malloc.
        if (format.encodeToMemory)
            std::free(record.buffer);
        return;
    }
}

} // namespace

int64_t memoryLimitOf(const _FormatRecord& record)
{
    return record.memoryLimitProc ? record.memoryLimitProc() : VxRenderer::DiskStreamImgManager::memoryLimit();
}

void serve(const Format& format, int selector, _FormatRecord* record, void* answer) noexcept
{
    try {
        switch (selector) {
        case IO_GET_NAME:
            return reply(answer, format.name);
        case IO_GET_FILTER:
            return reply(answer, format.filter);
        case IO_IS_RAW:
            return reply<IOAnswer>(answer, format.isRaw);
        case IO_MULTILAYER:
            return reply<IOAnswer>(answer, format.writesLayers);
        case IO_HAS_OPTIONS:
            return reply<IOAnswer>(answer, format.editOptions != nullptr);
        default:
            if (record)
                serveWithRecord(format, selector, *record, answer);
        }
    } catch (const std::bad_alloc&) {
        // The host can then say that it was memory, not the file.
        if (record && selector == IO_LOAD)
            record->systemError = ENOMEM;
    } catch (...) {
        // The answer stays zero, which is how the interface says "failed".
    }
}

} // namespace vlx::io
