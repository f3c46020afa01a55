#pragma once

#include <QDir>
#include <QImage>
#include <QSaveFile>

/// A folder of PNG files and the resource index that lists them.
class PictureBundle {
public:
    explicit PictureBundle(const QString& folder) : folder_(folder) {}

    /// `name` is the resource path without the leading ":/".
    void add(const QString& name, const QImage& picture)
    {
        names_.append(name);
        if (!folder_.mkpath(QFileInfo(name).path()) || !picture.save(folder_.filePath(name))) {
            qWarning("Cannot write %s", qPrintable(name));
            complete_ = false;
        }
    }

    /// Fails if a picture could not be written.
    bool writeIndex(const QString& name)
    {
        names_.sort();
        QSaveFile index(folder_.filePath(name));
        const QString xml =
            "<RCC><qresource>\n<file>" + names_.join("</file>\n<file>") + "</file>\n</qresource></RCC>\n";
        return complete_ && index.open(QIODevice::WriteOnly) && index.write(xml.toUtf8()) > 0 && index.commit();
    }

private:
    QDir folder_;
    QStringList names_;
    bool complete_ = true;
};
