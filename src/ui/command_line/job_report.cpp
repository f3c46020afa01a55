#include "ui/command_line/job_report.h"

#include "model/engine/focal_length_groups.h"
#include "model/engine/panorama_base.h"
#include "ui/services/folders.h"

#include <QStringList>

using namespace vlx;

QString focalLengthsLine(const PanoramaBase& panorama)
{
    const std::vector<FocalLengthGroup> groups = focalLengthGroups(panorama.images);
    if (groups.size() < 2)
        return {};
    QStringList lenses;
    for (const FocalLengthGroup& group : groups) {
        QStringList names;
        for (const int image : group.images)
            names << QString::fromStdWString(ExtractFileName(GetImageFilePath(&panorama, image)));
        lenses << QString("%1 mm: %2").arg(group.focalLength, 0, 'g', 4).arg(names.join(", "));
    }
    return "Warning: the images have unequal focal lengths, each aligned through a lens of its own: " +
           lenses.join("; ");
}
