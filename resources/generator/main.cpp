// Renders the program's bitmap resources at build time, so that the project keeps only their drawings.
// Usage: vexlora_artwork ARTWORK_FOLDER OUTPUT_FOLDER

#include "hotspot_symbols.h"
#include "picture_bundle.h"
#include "sprite_sheets.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace {

/// The pictures in these folders have a companion of twice the size.
bool hasDoubleSize(const QString& name)
{
    return name.startsWith("projectWizard/") || name.startsWith("taskTypes/");
}

QImage rasterize(QSvgRenderer& drawing, int scale)
{
    QImage picture(drawing.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter);
    return picture;
}

/// "a/b.svg" becomes the resource ":/a/b.png", in the size that the drawing states.
void addDrawings(PictureBundle& bundle, const QDir& artwork)
{
    for (QDirIterator files(artwork.path(), {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QSvgRenderer drawing(files.next());
        const QString name = artwork.relativeFilePath(files.filePath()).chopped(4);
        bundle.add(name + ".png", rasterize(drawing, 1));
        if (hasDoubleSize(name))
            bundle.add(name + "@2x.png", rasterize(drawing, 2));
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "minimal");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3)
        return EXIT_FAILURE;

    PictureBundle bundle(arguments[2]);
    addDrawings(bundle, arguments[1]);
    addHotspotSymbols(bundle);
    addSpriteSheets(bundle);
    return bundle.writeIndex("pictures.qrc") ? EXIT_SUCCESS : EXIT_FAILURE;
}
