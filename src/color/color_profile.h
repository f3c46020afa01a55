#pragma once

#include <cstdint>
#include <vector>

namespace vlx {

/// An owned copy of an ICC profile's bytes. An empty profile means "untagged" and counts as sRGB.
class ColorProfile {
public:
    /// Holds a copy of the bytes; null or no bytes leave the profile empty. `bytes` may point into this profile.
    void setProfile(const uint8_t* bytes, uint32_t count);
    /// Appends to the held bytes, for profiles that a file delivers in pieces.
    void addToProfile(const uint8_t* bytes, uint32_t count);
    void copy(const ColorProfile& other) { *this = other; }
    void free() { data = {}; }

    bool empty() const { return data.empty(); }
    uint32_t length() const { return static_cast<uint32_t>(data.size()); }
    /// Null when the profile is empty.
    const uint8_t* profileData() const { return data.empty() ? nullptr : data.data(); }

    /// True when the bytes are the held ones. Null equals the empty profile whatever `count` says.
    bool compare(const uint8_t* bytes, int count) const;
    bool operator==(const ColorProfile&) const = default;

private:
    std::vector<uint8_t> data;
};

} // namespace vlx
