/*
 * Lays out a help panel once as an image and copies the parts that a repaint touches onto the
 * canvas image. Painting enters through copy2QImage: while contentValid is false it calls
 * renderContent, which measures the text blocks, has startPanel allocate panel_ at the resulting
 * size and then draws into it. ButtonDown flips the state and clears contentValid, so the new size
 * exists from the next paint on; until then getWinRC still gives the old one. The state itself is
 * carried over in globalConfig.
 */
#include "ui/preview/tooltip_window.h"

#include "photo/options/global_config.h"
#include "ui/preview/info_window/info_texts.h"
#include "ui/preview/raster/labels.h"
#include "ui/widgets/appearance/dpi_scale.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QPainterPath>

namespace vlx {
namespace {

constexpr int fullWidth = 148;
constexpr int maxHeight = 640;
constexpr int collapsedSide = 22;
constexpr int arrowSide = 16;

int scaled(int pixels)
{
    return dpiRounded(pixels);
}

/// One paragraph of the panel, in white.
struct TextBlock {
    // Tries sizes downwards and keeps the last one tried, so text that is too wide even at
    // scaled(7) stays at that size. At a scale of 1 the headline has 148 - 2 * 4 = 140 pixels and
    // is tried at 11, 10, 9, 8 and 7.
    TextBlock(QString text, int pixelSize, QFont::Weight weight, int margin, Qt::Alignment alignment, int spacing)
        : text(std::move(text)), font("Tahoma", -1, weight), margin(scaled(margin)),
          flags(int(alignment) | Qt::TextWordWrap)
    {
        // Long words do not break, so a font that runs wider than the usual one is made smaller until they fit.
        for (int size = scaled(pixelSize); size >= scaled(7); --size) {
            font.setPixelSize(size);
            const QRect bounds = QFontMetrics(font).boundingRect(placeAt(0), flags, this->text);
            // Empty text takes no room, not even its spacing; renderContent reads the zero as "no
            // remark".
            height = this->text.isEmpty() ? 0 : bounds.height() + scaled(spacing);
            if (bounds.width() <= placeAt(0).width())
                break;
        }
    }

    QRect placeAt(int y) const { return {margin, y, scaled(fullWidth) - 2 * margin, scaled(maxHeight)}; }

    void draw(QPainter& painter, int y) const
    {
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(placeAt(y), flags, text);
    }

    QString text;
    QFont font;
    int margin;
    int flags;
    int height = 0;
};

/// An engraved line.
void drawRule(QPainter& painter, int y)
{
    const int margin = scaled(6), length = scaled(fullWidth) - 2 * margin;
    painter.fillRect(margin, y, length, 1, Qt::white);
    painter.fillRect(margin + 1, y + 1, length, 1, Qt::black);
}

} // namespace

TooltipWindow::TooltipWindow(QAbstractScrollArea* canvas) : collapsed(!globalConfig.overlayTooltip), canvas_(canvas) {}

trect TooltipWindow::getWinRC() const
{
    const int right = canvas_->viewport()->width();
    return {right - panel_.width(), 0, right, panel_.height()};
}

trect TooltipWindow::getMaxWinRC() const
{
    const int right = canvas_->viewport()->width();
    return {right - scaled(fullWidth), 0, right, scaled(maxHeight)};
}

void TooltipWindow::ButtonDown(trect& invalid, bool leftButton)
{
    if (!visible || !leftButton)
        return;
    captured = true;
    collapsed = !collapsed;
    globalConfig.overlayTooltip = !collapsed;
    contentValid = false;
    // The size after the toggle is not known yet, so the largest extent stands for both the old
    // and the new panel.
    invalid = getMaxWinRC();
}

void TooltipWindow::MouseMove(void* window) const
{
    if (visible)
        PanoInterface->setCursor(window, collapsed ? CursorShape::whatsThis : CursorShape::pointingHand);
}

void TooltipWindow::copy2QImage(PanoramaProject* project, QImage* image, const trect& rect)
{
    if (!visible || !project)
        return;
    if (!contentValid)
        renderContent(*project);
    // getWinRC goes by the viewport's width, so hits match the picture while `image` is as wide as
    // the viewport. With widths of 800 and 148, left is 652, and an area that begins at 700 copies
    // from panel column 48.
    const int left = image->width() - panel_.width();
    const trect area = rect.intersected({left, 0, image->width(), panel_.height()});
    if (area.isEmpty())
        return;
    prepareForPainter(*image, area);
    QPainter(image).drawImage(area.left, area.top, panel_, area.left - left, area.top, area.width(), area.height());
}

void TooltipWindow::startPanel(int width, int height, const QString& arrowName)
{
    const QColor background(0x20, 0x20, 0x20, 0x80);
    panel_ = QImage(width, std::min(height, scaled(maxHeight)), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the shape leaves its round corner unpainted.
    panel_.fill(Qt::transparent);

    // Only the bottom left corner shows as round: the others lie beyond the edges of the view.
    const int radius = scaled(5);
    QPainterPath shape;
    shape.addRoundedRect(panel_.rect().adjusted(0, -radius, radius, 0), radius, radius);
    QPainter painter(&panel_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, background);

    const QIcon arrow = QIcon::fromTheme(arrowName, QIcon(":/icons/icons/VexloIcons/png/" + arrowName + ".png"));
    // The arrow takes the bottom left corner, for which renderContent keeps scaled(collapsedSide)
    // free below the text: 3 + 16 + 3 = 22 at a scale of 1.
    arrow.paint(&painter, scaled(3), panel_.height() - scaled(3) - arrowSide, arrowSide, arrowSide);
}

void TooltipWindow::renderContent(PanoramaProject& project)
{
    contentValid = true;
    if (collapsed)
        return startPanel(scaled(collapsedSide), scaled(collapsedSide), "left_down");

    const InfoTexts texts = InfoTexts::of(project);
    const TextBlock headline(texts.headline, 11, QFont::Bold, /*margin=*/4, Qt::AlignHCenter, /*spacing=*/6);
    const TextBlock info(texts.info, 10, QFont::Normal, /*margin=*/6, Qt::AlignLeft, /*spacing=*/12);
    const TextBlock remark(texts.remark, 9, QFont::Normal, /*margin=*/10, Qt::AlignLeft, /*spacing=*/8);
    // A null image has height 0 and draws nothing, so the info text moves up without a special
    // case.
    const QImage mouse = texts.showsMouse ? QImage(":/icons/mouse_buttons.png") : QImage();

    const int headlineTop = scaled(4);
    const int pictureTop = headlineTop + headline.height;
    const int infoTop = pictureTop + mouse.height() + scaled(16);
    const int remarkTop = infoTop + info.height;
    // The height must be known before panel_ is allocated. At a scale of 1, a headline of 20, a
    // picture of 40, an info text of 60 and no remark give tops of 4, 24, 80 and 140, and a panel
    // of 162.
    startPanel(scaled(fullWidth), remarkTop + remark.height + scaled(collapsedSide), "right_up");

    // startPanel's own painter has ended by now; an image takes one active painter at a time.
    QPainter painter(&panel_);
    headline.draw(painter, headlineTop);
    drawRule(painter, pictureTop - scaled(2));
    painter.drawImage((panel_.width() - mouse.width()) / 2, pictureTop + scaled(8), mouse);
    info.draw(painter, infoTop);
    if (remark.height > 0) {
        drawRule(painter, remarkTop);
        remark.draw(painter, remarkTop + scaled(6));
    }
}

} // namespace vlx
