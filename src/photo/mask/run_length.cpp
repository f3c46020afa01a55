/*
 * Packs bytes into packets of repeats or literals and unpacks them again. Both directions work by
 * cutting the finished part off the front of their spans until nothing is left or a packet fails.
 */
#include "photo/mask/run_length.h"

#include <algorithm>

namespace vlx {
namespace {

constexpr uint8_t repeatFlag = 0x80;
// The low seven bits of a header hold the run less one, so 0x7F stands for 128.
constexpr size_t longestRun = 128;

/// A repeat packet pays from three equal bytes on.
bool startsRepeat(std::span<const uint8_t> data)
{
    return data.size() >= 3 && data[0] == data[1] && data[1] == data[2];
}

} // namespace

std::vector<uint8_t> rleCompress(std::span<const uint8_t> data)
{
    std::vector<uint8_t> encoded;
    while (!data.empty()) {
        const size_t limit = std::min(data.size(), longestRun);
        size_t run = 1;
        if (startsRepeat(data)) {
            while (run < limit && data[run] == data[0])
                ++run;
            encoded.push_back(static_cast<uint8_t>(repeatFlag | (run - 1)));
            encoded.push_back(data[0]);
        } else {
            // A mere pair stays among the literals; three equal bytes end them. 5, 5, 5, 7 becomes
            // 0x82, 5, 0x00, 7.
            while (run < limit && !startsRepeat(data.subspan(run)))
                ++run;
            encoded.push_back(static_cast<uint8_t>(run - 1));
            encoded.insert(encoded.end(), data.data(), data.data() + run);
        }
        data = data.subspan(run);
    }
    return encoded;
}

bool rleDecompress(std::span<const uint8_t> encoded, std::span<uint8_t> target)
{
    while (!target.empty() && !encoded.empty()) {
        const bool repeats = (encoded[0] & repeatFlag) != 0;
        const size_t run = (encoded[0] & ~repeatFlag) + 1u;
        const size_t packetSize = 1 + (repeats ? 1 : run);
        // Must come before encoded[1] or the literals are read, as the header may be the last
        // byte.
        if (run > target.size() || packetSize > encoded.size())
            break;
        if (repeats)
            std::fill_n(target.begin(), run, encoded[1]);
        else
            std::copy_n(encoded.begin() + 1, run, target.begin());
        encoded = encoded.subspan(packetSize);
        target = target.subspan(run);
    }
    // An empty target counts as filled, and surplus encoded bytes are ignored.
    return target.empty();
}

} // namespace vlx
