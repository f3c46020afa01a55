#include "io/adapter/load_job.h"
#include "io/codecs/codecs.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace vlx::io {

namespace {

void load(LoadJob& job)
{
    constexpr uint8_t kTrailer = ';';
    job.requireSignature(job.startsWith("GIF87a") || job.startsWith("GIF89a"), "no GIF file");
    // Qt delivers a file that was cut short as if it were whole.
    const std::string_view contents = asText(job.bytes());
    require(contents.size() <= INT_MAX && contents[contents.find_last_not_of('\0')] == kTrailer, "damaged GIF data");

    QByteArray bytes = QByteArray::fromRawData(contents.data(), int(contents.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "gif");
    const QSize size = reader.size();
    if (!job.begin(size.width(), size.height(), tPixelType::rgba8))
        return;
    const QImage frame = reader.read().convertToFormat(QImage::Format_RGBA8888);
    require(frame.size() == size, "damaged GIF data");
    for (int y = 0; y < job.height(); ++y)
        job.putRow(y, frame.constScanLine(y), {.hasAlpha = true});
}

} // namespace

const Format kGif{.name = "Graphics Interchange Format (GIF)", .filter = "GIF (*.gif)|*.gif", .load = load};

} // namespace vlx::io
