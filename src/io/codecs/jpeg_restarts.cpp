#include "io/codecs/jpeg_restarts.h"

#include <algorithm>
#include <cstring>

namespace vlx::io {

namespace {

constexpr uint8_t kMarker = 0xFF;
constexpr uint8_t kStartOfImage = 0xD8;
constexpr uint8_t kEndOfImage = 0xD9;
constexpr uint8_t kFirstRestart = 0xD0;
constexpr int kRestartMarkers = 8;
constexpr uint8_t kStartOfScan = 0xDA;
constexpr uint8_t kBaselineFrame = 0xC0;
constexpr uint8_t kExtendedFrame = 0xC1;
constexpr uint8_t kHuffmanTables = 0xC4;
constexpr uint8_t kArithmeticConditioning = 0xCC;
constexpr uint8_t kLastFrame = 0xCF;
/// From the frame marker to its height: the length and the sample precision.
constexpr size_t kHeightInFrame = 5;
/// The length of a frame segment up to its component count, and the count.
constexpr size_t kShortestFrame = 8;

bool isRestart(uint8_t marker)
{
    return marker >= kFirstRestart && marker < kFirstRestart + kRestartMarkers;
}

/// Any frame but the two sequential Huffman-coded ones; the table markers share the range.
bool isOtherFrame(uint8_t marker)
{
    return marker >= kBaselineFrame && marker <= kLastFrame && marker != kBaselineFrame && marker != kExtendedFrame &&
           marker != kHuffmanTables && marker != kArithmeticConditioning;
}

} // namespace

JpegRestarts::JpegRestarts(ByteView file, size_t heightAt, size_t headerEnd, std::vector<size_t> starts, size_t dataEnd,
                           int rowsPerInterval)
    : file_(file), heightAt_(heightAt), headerEnd_(headerEnd), starts_(std::move(starts)), dataEnd_(dataEnd),
      rowsPerInterval_(rowsPerInterval)
{
}

std::optional<JpegRestarts> JpegRestarts::find(ByteView file, const Frame& frame)
{
    if (frame.mcuColumns <= 0 || frame.mcuRows <= 0 || frame.mcuHeight <= 0 || frame.restartInterval == 0 ||
        frame.restartInterval % unsigned(frame.mcuColumns) != 0)
        return std::nullopt;
    const int rowsPerInterval = int(frame.restartInterval / unsigned(frame.mcuColumns)) * frame.mcuHeight;

    // The segments up to the scan, each with its length.
    std::optional<size_t> heightAt;
    size_t at = 2;
    for (;;) {
        if (at + 4 > file.size() || file[at] != kMarker)
            return std::nullopt;
        const uint8_t marker = file[at + 1];
        if (marker == kMarker) { // a fill byte
            ++at;
            continue;
        }
        if (marker == kStartOfImage || isRestart(marker) || marker == kEndOfImage || isOtherFrame(marker))
            return std::nullopt;
        const size_t length = size_t(file[at + 2]) << 8 | file[at + 3];
        if (length < 2 || at + 2 + length > file.size())
            return std::nullopt;
        if (marker == kBaselineFrame || marker == kExtendedFrame) {
            if (length < kShortestFrame)
                return std::nullopt;
            heightAt = at + kHeightInFrame;
        }
        at += 2 + length;
        if (marker == kStartOfScan)
            break;
    }
    if (!heightAt)
        return std::nullopt;

    // The entropy-coded data, where a marker byte is followed by a stuffed zero unless it begins a marker.
    const size_t headerEnd = at;
    std::vector<size_t> starts{headerEnd};
    for (; at + 1 < file.size(); ++at) {
        const auto* marker = static_cast<const uint8_t*>(std::memchr(file.data() + at, kMarker, file.size() - at));
        if (!marker)
            return std::nullopt; // no end marker
        at = size_t(marker - file.data());
        if (at + 1 >= file.size())
            break;
        const uint8_t next = file[at + 1];
        if (next == 0 || next == kMarker)
            continue;
        if (next == kEndOfImage)
            break;
        const int expected = int(starts.size() - 1) % kRestartMarkers;
        if (!isRestart(next) || next - kFirstRestart != expected)
            return std::nullopt; // another scan, tables between intervals or damaged data
        starts.push_back(at + 2);
        ++at;
    }
    const int64_t mcus = int64_t(frame.mcuColumns) * frame.mcuRows;
    const int64_t intervals = (mcus + frame.restartInterval - 1) / frame.restartInterval;
    if (at + 1 >= file.size() || std::ssize(starts) != intervals)
        return std::nullopt;
    return JpegRestarts(file, *heightAt, headerEnd, std::move(starts), at, rowsPerInterval);
}

Bytes JpegRestarts::excerpt(int first, int last, int height) const
{
    const size_t begin = starts_[size_t(first)];
    // Up to the marker that precedes the next interval.
    const size_t end = last < intervals() ? starts_[size_t(last)] - 2 : dataEnd_;
    Bytes bytes;
    bytes.reserve(headerEnd_ + (end - begin) + 2);
    bytes.insert(bytes.end(), file_.begin(), file_.begin() + ptrdiff_t(headerEnd_));
    bytes[heightAt_] = uint8_t(height >> 8);
    bytes[heightAt_ + 1] = uint8_t(height);
    const size_t offset = bytes.size();
    bytes.insert(bytes.end(), file_.begin() + ptrdiff_t(begin), file_.begin() + ptrdiff_t(end));
    // The excerpt's markers count from the first again.
    for (int interval = first + 1; interval < last; ++interval)
        bytes[offset + (starts_[size_t(interval)] - begin) - 1] =
            uint8_t(kFirstRestart + (interval - first - 1) % kRestartMarkers);
    bytes.push_back(kMarker);
    bytes.push_back(kEndOfImage);
    return bytes;
}

} // namespace vlx::io
