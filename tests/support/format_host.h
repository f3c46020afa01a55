#pragma once

#include "formats/host/image_formats.h"
#include "support/scratch_folder.h"

#include <QCoreApplication>

#include <utility>

namespace vlx::test {

/// Publishes a format host with the real plug-ins as `Formats` for its lifetime.
class FormatHost {
public:
    FormatHost() : previous_(std::exchange(Formats, &host_)) {}
    ~FormatHost() { Formats = previous_; }

    /// Where the plug-ins keep their options.
    const ScratchFolder dataFolder;

private:
    ImageFormats host_{(QCoreApplication::applicationDirPath() + '/').toStdWString(), dataFolder.path()};
    ImageFormats* previous_;
};

} // namespace vlx::test
