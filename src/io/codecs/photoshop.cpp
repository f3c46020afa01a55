/*
 * Describes the two Photoshop formats and sends both to the same reader and writer, telling them
 * apart only by the Version passed in.
 */
#include "io/codecs/photoshop.h"

#include "io/codecs/codecs.h"

namespace vlx::io {

using photoshop::Version;

const Format kPhotoshop{
    .name = "Adobe Photoshop",
    .filter = "Adobe Photoshop (*.psd)|*.psd",
    .pixelTypes = kDepths8And16,
    .writesExif = true,
    .writesResolution = true,
    .writesLayers = true,
    .load = [](LoadJob& job) { photoshop::read(job, Version::standard); },
    .save = [](SaveJob& job) { photoshop::write(job, Version::standard); },
};

// The version is fixed by the format and not taken from the file, so read() refuses a standard
// document opened through this entry.
const Format kPhotoshopLarge{
    .name = "Photoshop Large Document",
    .filter = "Photoshop Large Document (*.psb)|*.psb",
    .pixelTypes = kDepths8And16,
    .writesExif = true,
    .writesResolution = true,
    .load = [](LoadJob& job) { photoshop::read(job, Version::large); },
    .save = [](SaveJob& job) { photoshop::write(job, Version::large); },
};

} // namespace vlx::io
