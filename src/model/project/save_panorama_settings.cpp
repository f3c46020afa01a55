/*
 * Stores the save settings as one block of a project file and reads them back, so read() and
 * write() must keep the same fields in the same order and widths.
 */
#include "model/project/save_panorama_settings.h"

#include "core/io/binary_writer.h"
#include "core/io/stored_string.h"
#include "core/text/utf8.h"

#include <cmath>

namespace vlx {

bool SavePanoramaSettings::read(BinaryReader& in)
{
    in.read(ldrFormatID, hdrFormatID, ldrColorDepth, hdrColorDepth, ldrColorspace, hdrColorspace);
    in.readAs<int32_t>(keepExif);
    // Casting a NaN or a magnitude of 2^31 or more to int32_t is undefined, so such values leave
    // dpi as it was.
    if (float storedDpi = 0; in.read(storedDpi) && std::abs(storedDpi) < 0x1p31f)
        dpi = static_cast<int32_t>(storedDpi);

    for (std::wstring* name : {&ldrFileName, &hdrFileName, &html5FileName})
        if (const std::string text = readString(in); in.ok())
            *name = fromUtf8(text);
    return in.ok();
}

void SavePanoramaSettings::write(BinaryWriter& out) const
{
    out.write(ldrFormatID, hdrFormatID, ldrColorDepth, hdrColorDepth, ldrColorspace, hdrColorspace);
    out.writeAs<int32_t>(keepExif);
    out.writeAs<float>(dpi);
    for (const std::wstring* name : {&ldrFileName, &hdrFileName, &html5FileName})
        writeString(out, toUtf8(*name));
}

} // namespace vlx
