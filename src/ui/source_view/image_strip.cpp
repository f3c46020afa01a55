/*
 * Shows source images as a one-row table of icons and reports the column that becomes current.
 * fill() must come first: it stores the panorama and creates the cells that redraw() then paints
 * one at a time. A change of the current cell emits imageChosen() unless showCurrent() has
 * silenced it. The panorama is kept as a pointer and has to outlive later redraws.
 */
#include "ui/source_view/image_strip.h"

#include "model/engine/panorama_base.h"
#include "ui/preview/raster/editor_colors.h"
#include "ui/source_view/thumb_image.h"
#include "ui/source_view/working_copy.h"
#include "ui/widgets/appearance/dpi_scale.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace {

QFont captionFont()
{
    QFont font("Tahoma", -1, QFont::Bold);
    // The pixel size replaces the unset point size of -1; at a scale of 1.5, 16.5 rounds to 17
    // pixels.
    font.setPixelSize(qRound(11 * getDpiScale()));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

/// White with a dark relief, so that it can be read on any picture.
void drawEmbossed(QPainter& painter, const QRect& box, Qt::Alignment alignment, const QString& text)
{
    // The order matters: the white layer without offset comes last and covers the middle of the
    // relief.
    constexpr std::pair<QPoint, QRgb> layers[] = {
        {{-1, 0}, 0x909090}, {{0, -1}, 0x909090}, {{0, 1}, 0x606060}, {{1, 0}, 0x000000}, {{0, 0}, 0xFFFFFF}};
    for (const auto& [offset, color] : layers) {
        painter.setPen(QColor(color));
        painter.drawText(box.translated(offset), int(alignment), text);
    }
}

void setUpHeader(QHeaderView* header, int sectionSize)
{
    header->hide();
    header->setMinimumSectionSize(sectionSize);
    header->setDefaultSectionSize(sectionSize);
}

} // namespace

ImageStrip::ImageStrip(QWidget* parent) : QTableWidget(1, 0, parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollMode(ScrollPerPixel);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setIconSize({80, 76});
    setUpHeader(horizontalHeader(), 88);
    setUpHeader(verticalHeader(), 84);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The signal also fires for changes made in code, hence the flag; step() leaves it unset, so
    // its moves count as choices.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int, int column) {
        if (!quiet_)
            emit imageChosen(column);
    });
}

QSize ImageStrip::sizeHint() const
{
    // Room for one cell, the frame and the scroll bar: a cell of 88 by 84, a frame of 1 and a bar
    // 17 high give 90 by 103. The fixed vertical policy holds the strip to that height.
    const QSize cell(horizontalHeader()->defaultSectionSize(), verticalHeader()->defaultSectionSize());
    return cell + QSize(2 * frameWidth(), 2 * frameWidth() + horizontalScrollBar()->sizeHint().height());
}

void ImageStrip::fill(const vlx::PanoramaBase& panorama, uint32_t background, bool markMasks)
{
    panorama_ = &panorama;
    // QColor makes the value opaque: 0x202020 becomes 0xFF202020.
    background_ = QColor(background).rgb();
    markMasks_ = markMasks;

    QPalette colors = palette();
    colors.setColor(QPalette::Base, background_);
    colors.setColor(QPalette::Highlight, vlx::EditorColors::selected_item);
    setPalette(colors);

    setColumnCount(panorama.images.size());
    for (int i = 0; i < columnCount(); ++i) {
        const QFileInfo file(QString::fromStdWString(vlx::editedImage(panorama, i).reader().filename()));
        // The table owns the item and deletes the one it replaces. It must exist before redraw(),
        // which sets its icon.
        setItem(0, i, new QTableWidgetItem);
        item(0, i)->setToolTip(QString("#%1 (%2)").arg(i + 1).arg(file.fileName()));
        // A render gives up the work images, while the thumbnails stay.
        vlx::PanoImage* work = panorama.images.workImg(i);
        redraw(i, work && work->hasMemory() ? work : panorama.images.thumbnail(i));
    }
    updateGeometry(); // the cells may have been enlarged since the layout last asked
}

void ImageStrip::redraw(int index, vlx::PanoImage* picture)
{
    QImage thumbnail(iconSize(), QImage::Format_ARGB32);
    createThumbImage(panorama_->colorManagement.get(), picture, thumbnail, background_);

    QPainter painter(&thumbnail);
    painter.setFont(captionFont());
    // The left edge moves in by the surplus of width over height: at 80 by 76 that is 4 + 1, so
    // the captions span columns 5 to 78.
    const QRect box = thumbnail.rect().adjusted(std::max(0, thumbnail.width() - thumbnail.height()) + 1, 1, -1, -1);
    drawEmbossed(painter, box, Qt::AlignLeft, QString::number(index + 1));
    if (markMasks_ && panorama_->images[index]->mask.get())
        drawEmbossed(painter, box, Qt::AlignRight, "*");
    painter.end();
    item(0, index)->setIcon(QPixmap::fromImage(thumbnail));
}

void ImageStrip::showCurrent(int index)
{
    // The signal arrives during setCurrentCell(), so the flag need only hold until this function
    // returns.
    const QScopedValueRollback quiet(quiet_, true);
    setCurrentCell(0, index, QItemSelectionModel::ClearAndSelect);
}

void ImageStrip::step(int offset)
{
    // Without a current cell the column is -1, so a step of 1 picks the first image and a step of
    // -1 does nothing.
    if (const int index = currentColumn() + offset; index >= 0 && index < columnCount())
        setCurrentCell(0, index);
}
