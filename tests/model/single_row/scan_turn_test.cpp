#include "model/single_row/alignment/scan_turn.h"
#include "support/row_project.h"

#include <QPainter>
#include <QRandomGenerator>

namespace vlx::test {
namespace {

/// A page of print: a headline, two columns of lines of words and a framed picture, 1000 x 1400 pixels.
QImage printedPage()
{
    QImage page(1000, 1400, QImage::Format_RGB32);
    page.fill(QColor(240, 238, 232));
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator random(5);
    painter.fillRect(40, 40, 920, 70, QColor(25, 25, 25));
    painter.fillRect(520, 160, 440, 330, QColor(90, 120, 150));
    painter.setPen(QPen(QColor(20, 20, 20), 4));
    painter.drawRect(520, 160, 440, 330);
    for (const auto& [left, top] : {std::pair(40, 160), std::pair(520, 530)})
        for (int y = top; y < 1360; y += 22)
            for (int x = left; x < left + 400;) {
                const int word = 20 + int(random.bounded(50));
                painter.fillRect(x, y, std::min(word, left + 440 - x), 10, QColor(40, 40, 40));
                x += word + 10;
            }
    return page;
}

/// The part of `page` at `area`, turned by `degrees` counterclockwise about its centre.
QImage scanOf(const QImage& page, const QRect& area, double degrees)
{
    QImage scan(area.size(), QImage::Format_RGB32);
    scan.fill(QColor(240, 238, 232));
    QPainter painter(&scan);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(area.width() / 2.0, area.height() / 2.0);
    painter.rotate(-degrees);
    painter.translate(-area.center().x() - 0.5, -area.center().y() - 0.5);
    painter.drawImage(0, 0, page);
    return scan;
}

TEST(ScanTurn, ReadsHowFarTheLinesOfAPageAreTurned)
{
    const QImage page = printedPage();
    for (const double degrees : {0.0, 0.4, -1.2, 3.0}) {
        RowProject row(std::vector<Camera>{});
        row.add(scanOf(page, {150, 100, 700, 1200}, degrees));
        ASSERT_TRUE(row.load());
        const std::optional<double> direction = singlerow::edgeDirection(*row.engine.images.workImg(0));
        ASSERT_TRUE(direction) << degrees;
        EXPECT_NEAR(*direction, degrees, 0.1 + 0.1 * std::abs(degrees)) << degrees;
    }
    // Shapes turned every way keep to no direction.
    RowProject row(std::vector<Camera>{});
    row.add(Scene().scan({0, 0, 500, 400}));
    ASSERT_TRUE(row.load());
    EXPECT_FALSE(singlerow::edgeDirection(*row.engine.images.workImg(0)));
}

TEST(ScanTurn, ADocumentNamesTheScansTurnedAgainstTheOthers)
{
    const QImage page = printedPage();
    struct Case {
        std::vector<double> turns;
        std::vector<int> named;
    };
    const Case cases[] = {
        {{0, 0, 0}, {}}, {{0.2, -0.1, 0.1}, {}}, {{0, 0, 2}, {2}}, {{-1.5, 0, 1.5}, {0, 2}}, {{1, -1}, {0, 1}},
    };
    for (const auto& [turns, named] : cases) {
        RowProject row(std::vector<Camera>{});
        const int step = 600 / int(turns.size());
        for (size_t i = 0; i < turns.size(); ++i)
            row.add(scanOf(page, {int(i) * step, 0, 1000 - 600 + step + 100, 1400}, turns[i]));
        row.engine.setPanoType(tPanoramaType::document);
        ASSERT_TRUE(row.stitch());
        EXPECT_EQ(row.engine.scansTurnedApart(), named) << ::testing::PrintToString(turns);
    }
}

} // namespace
} // namespace vlx::test
