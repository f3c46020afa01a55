/*
 * Loads a picture in two steps: identifyOrComplain() has to accept the reader before readPicture()
 * decodes it, and of the two only the former calls the error box.
 */
#include "model/layers/picture_file.h"

#include "core/interface/pano_interface.h"
#include "photo/pano_image.h"

#include <QObject>

namespace vlx {

bool identifyOrComplain(ImageReader& reader)
{
    if (reader.identify())
        return true;
    complain(
        QObject::tr("Fehler beim Laden als Bild von %ls !").replace("%ls", QString::fromStdWString(reader.filename())));
    return false;
}

std::unique_ptr<PanoImage> readPicture(const ImageReader& reader, InternalCMS& cms)
{
    try {
        auto picture = std::make_unique<PanoImage>(reader);
        // On failure the unique_ptr frees the partly read picture, so the caller gets either a
        // decoded image or null.
        if (picture->readFromFile(&cms, nullptr, &picture->profile, nullptr, false))
            return picture;
    } catch (const std::bad_alloc&) {
        // Reported like any other failure to decode.
    }
    return nullptr;
}

void complain(const QString& text)
{
    PanoInterface->messageProcs.messageBoxError(text.toStdWString(), QObject::tr("Fehler").toStdWString());
}

} // namespace vlx
