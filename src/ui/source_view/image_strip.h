#pragma once

#include <QTableWidget>

namespace vlx {
class PanoImage;
class PanoramaBase;
} // namespace vlx

/// The numbered thumbnails of all source images in a row, of which the user picks one.
class ImageStrip : public QTableWidget {
    Q_OBJECT

public:
    explicit ImageStrip(QWidget* parent = nullptr);

    /// Shows the work images of `panorama`, which is borrowed, or their thumbnails where a render has given the work
    /// images up, on `background` (0xRRGGBB). With `markMasks`, an asterisk tells which have a mask.
    void fill(const vlx::PanoramaBase& panorama, uint32_t background, bool markMasks = false);
    /// Draws the thumbnail of image `index` again, from `picture`.
    void redraw(int index, vlx::PanoImage* picture);
    /// Moves the highlight, or with -1 removes it, without reporting a choice.
    void showCurrent(int index);
    /// Picks the image `offset` places on, if there is one.
    void step(int offset);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void imageChosen(int index);

private:
    const vlx::PanoramaBase* panorama_ = nullptr;
    uint32_t background_ = 0;
    bool markMasks_ = false;
    bool quiet_ = false;
};
