#include "ui/control_points/record_table.h"

#include <QHeaderView>

RecordTable::RecordTable(QWidget* parent, const QStringList& headings) : QTableView(parent)
{
    rows_.setHorizontalHeaderLabels(headings);
    setModel(&rows_);
    setEditTriggers(NoEditTriggers);
    setAlternatingRowColors(true);
    setSelectionBehavior(SelectRows);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    // The selection stays prominent while the user works in the image panels.
    setStyleSheet(QString("QTableView { selection-background-color: %1; selection-color: white; }")
                      .arg(palette().color(QPalette::Active, QPalette::Highlight).name()));

    const int rowHeight = std::max(16, fontMetrics().height() + 2);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(rowHeight);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setStretchLastSection(true);
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &RecordTable::refill);
}

int RecordTable::sortColumn() const
{
    return horizontalHeader()->sortIndicatorSection();
}

double RecordTable::sortSign() const
{
    // Inverted on purpose: a header starts out descending on its first column, and its first click on another one
    // asks for ascending. So the tables open in natural order, and one click brings the worst deviations to the top.
    return horizontalHeader()->sortIndicatorOrder() == Qt::DescendingOrder ? 1 : -1;
}

void RecordTable::fitColumns()
{
    resizeColumnsToContents();
    // Sizing to contents leaves the stretched last column as narrow as its texts, until the next resize of the view.
    QHeaderView& header = *horizontalHeader();
    const int last = header.count() - 1;
    if (const int spare = viewport()->width() - header.length(); last >= 0 && spare > 0)
        header.resizeSection(last, header.sectionSize(last) + spare);
}

QStandardItem& RecordTable::cell(int row, int column)
{
    return *rows_.itemFromIndex(rows_.index(row, column));
}

QString RecordTable::deviationText(double deviation, bool known)
{
    return known ? QLocale().toString(deviation, 'f', 2) + '%' : "-";
}
