#pragma once

// What reading and writing Photoshop documents share. Everything in them is big-endian.

#include <cstdint>

namespace vlx::io {

class LoadJob;
class SaveJob;

namespace photoshop {

/// The large document differs only in having wider fields for some lengths.
enum class Version : uint16_t { standard = 1, large = 2 };

enum ColorMode : uint16_t { greyMode = 1, rgbMode = 3 };
enum Compression : uint16_t { uncompressed = 0, runLength = 1 };
enum Resource : uint16_t { resolutionResource = 1005, profileResource = 1039, exifResource = 1058, xmpResource = 1060 };

inline constexpr char kFileSignature[] = "8BPS";
inline constexpr char kBlockSignature[] = "8BIM";
/// The layers of a 16-bit document lie in a block of their own.
inline constexpr char kDeepLayersKey[] = "Lr16";

/// Reads the merged image.
void read(LoadJob& job, Version version);
void write(SaveJob& job, Version version);

} // namespace photoshop
} // namespace vlx::io
