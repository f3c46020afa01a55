/*
 * Fills, extends and compares the owned bytes of a profile.
 */
#include "color/color_profile.h"

#include <algorithm>

namespace vlx {

void ColorProfile::setProfile(const uint8_t* bytes, uint32_t count)
{
    // The new vector is complete before the old bytes go, which lets `bytes` point into `data`.
    data = bytes ? std::vector<uint8_t>(bytes, bytes + count) : std::vector<uint8_t>();
}

void ColorProfile::addToProfile(const uint8_t* bytes, uint32_t count)
{
    if (bytes)
        data.insert(data.end(), bytes, bytes + count);
}

bool ColorProfile::compare(const uint8_t* bytes, int count) const
{
    if (!bytes || empty())
        return !bytes && empty();
    return static_cast<int64_t>(length()) == count && std::equal(data.begin(), data.end(), bytes);
}

} // namespace vlx
