/*
 * Regroups a model's links by image and shows each group below a bold heading row. showLinks()
 * copies the links into linksByImage_, and refill() rebuilds all rows from that copy, so a header
 * click needs no model. A link's row carries its image pair in its first cell, from where a double
 * click reads it for linkOpened().
 */
#include "ui/control_points/link_table.h"

#include "photo/options/global_config.h"
#include "ui/control_points/deviation_color.h"
#include "ui/control_points/keypoint_editor_mgr.h"
#include "ui/widgets/language/formatted.h"

#include <QScrollBar>

namespace {

enum Column { imagesColumn, countColumn, deviationColumn, columnCount };

/// The first cell of a link's row holds its two images as a QPoint.
constexpr int imagesRole = Qt::UserRole;

} // namespace

LinkTable::LinkTable(QWidget* parent)
    : RecordTable(parent, {tr("Verknüpfungen"), tr("Kontrollpunkte"), tr("Abweichung")})
{
    // This only keeps the user from selecting; refill() still highlights a row through the
    // selection model.
    setSelectionMode(NoSelection);
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // Heading rows hold no pair, so a double click on them does nothing.
        if (const QVariant images = index.siblingAtColumn(imagesColumn).data(imagesRole); images.isValid())
            emit linkOpened(images.toPoint().x(), images.toPoint().y());
    });
}

void LinkTable::showLinks(const vlx::KeypointEditorMgr& model, int imageCount, ImagePair current)
{
    current_ = current;
    linksByImage_.assign(imageCount, {});
    for (int edge = 0; edge < model.numEdges(); ++edge) {
        const vlx::_kp_edge_info link = model.getEdgeInfo(edge);
        const auto [first, second] = link.image;
        // A link of images 2 and 5 is entered under 2 with other image 5, and under 5 with other
        // image 2. Both must be below imageCount, as they are used as indices unchecked.
        linksByImage_[first].push_back({second, link.keypointCount, link.deviation});
        if (second != first)
            linksByImage_[second].push_back({first, link.keypointCount, link.deviation});
    }
    refill();
}

std::optional<LinkTable::ImagePair> LinkTable::firstLink(int image, int otherImage) const
{
    // Within an image the links lie in the order last sorted, so the answer can depend on the
    // header. With links 0-2 and 1-3, (-1, -1) gives (0, 2) and (3, -1) gives (3, 1).
    for (int i = 0; i < std::ssize(linksByImage_); ++i)
        for (const _link_record& link : linksByImage_[i])
            if ((image < 0 || image == i) && (otherImage < 0 || otherImage == link.otherImage))
                return ImagePair(i, link.otherImage);
    return std::nullopt;
}

void LinkTable::refill()
{
    const int scrolled = verticalScrollBar()->value();
    clearSpans();
    rows_.setRowCount(0);
    int currentRow = -1;
    for (int image = 0; image < std::ssize(linksByImage_); ++image) {
        addHeading(image);
        // Sorts within one image's group, so the headings stay in image order.
        sortByHeader(linksByImage_[image], [](const _link_record& link, int column) {
            return std::array{double(link.otherImage), double(link.keypointCount), link.deviation}[column];
        });
        for (const _link_record& link : linksByImage_[image]) {
            if (current_ == ImagePair(image, link.otherImage))
                currentRow = rows_.rowCount();
            addLink(image, link);
        }
    }
    fitColumns();
    // A scroll bar clamps values to its range, which fits the new rows only after a layout;
    // without this the old position could be lost.
    doItemsLayout();
    verticalScrollBar()->setValue(scrolled);
    // If current_ is not listed, currentRow is still -1, the index is invalid and no row is
    // highlighted.
    selectionModel()->setCurrentIndex(rows_.index(currentRow, imagesColumn),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void LinkTable::addHeading(int image)
{
    auto* heading = new QStandardItem(formatted(tr("Verknüpfungen Bild %d"), image + 1));
    QFont bold = font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setBackground(vlx::globalConfig.darkTheme ? Qt::darkGray : Qt::gray);
    heading->setSelectable(false);
    rows_.appendRow(heading);
    // The item knows its row only once it has been appended.
    setSpan(heading->row(), 0, 1, columnCount);
}

void LinkTable::addLink(int image, const _link_record& link)
{
    auto* images = new QStandardItem(QString("  %1 <-> %2").arg(image + 1).arg(link.otherImage + 1));
    images->setData(QPoint(image, link.otherImage), imagesRole);
    // A deviation of 0 appears as a number in the default colour, a negative one as a dash.
    auto* deviation = new QStandardItem(deviationText(link.deviation, link.deviation >= 0));
    if (link.deviation > 0)
        deviation->setForeground(QColor(vlx::getRMSERColor(link.deviation)));
    rows_.appendRow({images, new QStandardItem(QString::number(link.keypointCount)), deviation});
}
