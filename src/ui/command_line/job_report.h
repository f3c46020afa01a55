#pragma once

// What a job tells of the decisions that it took where the photographs left room for doubt. Each is one line for
// the error stream, in English as scripts read it, naming the files that it concerns.

#include <QString>

namespace vlx {
class PanoramaBase;
}

/// Names the files by the focal lengths that they say they were taken at, each of which is aligned through a lens
/// of its own. Empty where the files name one focal length or none.
QString focalLengthsLine(const vlx::PanoramaBase& panorama);
