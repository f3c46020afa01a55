#pragma once

#include "ui/projection/projection_source.h"

#include <QFontMetrics>
#include <QImage>
#include <QStringList>

class QFont;

/// A scrolled grid of square cells that share the width of the view, within limits.
class OverviewGrid {
public:
    explicit OverviewGrid(int cellCount) : cellCount_(cellCount) {}

    void setViewSize(QSize size);
    int columns() const;
    QSize contentSize() const;

    QPoint scrollPosition() const { return scroll_; }
    /// Stops at the edges of the content.
    void scrollTo(QPoint position);

    /// In the view, without the margin around it.
    QRect frameRect(int cell) const;
    QRect pictureRect(int cell) const;
    /// The cell whose picture lies at a point of the view, or -1.
    int cellAt(QPoint point) const;

private:
    int cellSide() const;

    int cellCount_;
    QSize view_;
    QPoint scroll_;
};

struct ProjectionThumbnail {
    QString caption;
    QImage picture;
    QImage fitted; ///< `picture` at the size at which it was drawn last
};

/// The panorama over the graticule of each projection, in the order of the projection box.
std::vector<ProjectionThumbnail> renderProjectionThumbnails(const ProjectionSource& source,
                                                            const vlx::ProgressCallback& progress);

/// A thumbnail's caption in one line of `width` pixels or, where it is longer, in two broken between words; only
/// what fits in neither way is cut short.
QStringList captionLines(const QString& caption, const QFontMetrics& metrics, int width);

/// Draws the visible thumbnails into all of `view`. The cell `hovered` gets a frame in `highlight`.
void drawOverview(QImage& view, const OverviewGrid& grid, std::vector<ProjectionThumbnail>& thumbnails, int hovered,
                  const QColor& highlight, QFont font);
