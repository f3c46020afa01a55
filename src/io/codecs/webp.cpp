/*
 * Loads a WebP file through libwebp's demuxer, handing over the metadata first and then the first
 * frame as 8-bit RGBA rows. The demuxer works on the job's bytes without copying them, so they
 * must stay in place during the load.
 */
#include "io/adapter/load_job.h"
#include "io/codecs/codecs.h"

#include <webp/decode.h>
#include <webp/demux.h>

namespace vlx::io {

namespace {

// An absent chunk gives an empty view. The view outlives the iterator, because it points into the
// file's bytes.
ByteView chunk(const WebPDemuxer* container, const char* name)
{
    WebPChunkIterator found;
    if (!WebPDemuxGetChunk(container, name, 1, &found))
        return {};
    const ByteView bytes(found.chunk.bytes, found.chunk.size);
    WebPDemuxReleaseChunkIterator(&found);
    return bytes;
}

void load(LoadJob& job)
{
    const std::string_view head = asText(job.bytes());
    // The RIFF size field lies between the two marks. The length is tested before substr(), which
    // throws when it starts past the end.
    job.requireSignature(head.starts_with("RIFF") && head.size() >= 12 && head.substr(8, 4) == "WEBP", "no WebP file");
    const WebPData data{job.bytes().data(), job.bytes().size()};
    const std::unique_ptr<WebPDemuxer, decltype(&WebPDemuxDelete)> container(WebPDemux(&data), WebPDemuxDelete);
    WebPIterator frame; // the first of an animation, or the only one
    require(container && WebPDemuxGetFrame(container.get(), 1, &frame), "no WebP file");
    // Declared after the container, so the frame is released before the demuxer it came from.
    const std::unique_ptr<WebPIterator, decltype(&WebPDemuxReleaseIterator)> owner(&frame, WebPDemuxReleaseIterator);

    job.setProfile(chunk(container.get(), "ICCP"));
    job.setExif(chunk(container.get(), "EXIF"));
    job.setXmp(chunk(container.get(), "XMP "));
    if (!job.begin(frame.width, frame.height, tPixelType::rgba8))
        return;

    const SampleLayout layout{.hasAlpha = true};
    const size_t rowBytes = layout.rowBytes(job.width());
    Bytes samples(rowBytes * job.height());
    require(
        WebPDecodeRGBAInto(frame.fragment.bytes, frame.fragment.size, samples.data(), samples.size(), int(rowBytes)),
        "damaged WebP data");
    for (int y = 0; y < job.height(); ++y)
        job.putRow(y, samples.data() + y * rowBytes, layout);
}

} // namespace

const Format kWebp{.name = "WebP", .filter = "WebP (*.webp)|*.webp", .load = load};

} // namespace vlx::io
