#pragma once

#include <QLayout>

#include <memory>
#include <vector>

/// Stacks items inwards from the four edges and gives the rest to one centre item. Top and bottom items take the
/// full width. Contents margins are ignored.
class CLayout : public QLayout {
public:
    enum Position { Left, Top, Bottom, Right, Centre };

    explicit CLayout(QWidget* parent, int margin = 0, int spacing = -1);
    explicit CLayout(int spacing = -1);

    void addWidget(QWidget* widget, Position position);

    /// Takes ownership of `item`.
    void add(QLayoutItem* item, Position position);

    void addItem(QLayoutItem* item) override { add(item, Left); }
    int count() const override { return int(entries_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
    bool hasHeightForWidth() const override { return false; }
    QSize minimumSize() const override { return calculateSize(MinimumSize); }
    QSize sizeHint() const override { return calculateSize(SizeHint); }
    void setGeometry(const QRect& rect) override;

private:
    enum SizeType { MinimumSize, SizeHint };

    struct Entry {
        std::unique_ptr<QLayoutItem> item;
        Position position;
    };

    QSize calculateSize(SizeType type) const;

    std::vector<Entry> entries_;
};
