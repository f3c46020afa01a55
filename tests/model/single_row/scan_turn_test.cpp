#include "model/single_row/alignment/scan_turn.h"
#include "support/printed_page.h"
#include "support/row_project.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace vlx::test {
namespace {

/// A page filled by the even upright bars of a fence, their wood and the gaps between them grained at random.
QImage fencePage()
{
    constexpr int spacing = 22, bar = 10;
    QImage page(1000, 1400, QImage::Format_RGB32);
    std::mt19937 random(5);
    std::normal_distribution grain(0.0, 12.0);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            // Rounded bars, dark at their edges, before a paler ground.
            const int phase = x % spacing;
            const double base = phase < bar ? 60 + 80 * std::sin(std::numbers::pi * phase / bar) : 150;
            const auto channel = [&] { return std::clamp(int(std::lround(base + grain(random))), 0, 255); };
            const int red = channel(), green = channel(), blue = channel();
            page.setPixel(x, y, qRgb(red, green, blue));
        }
    return page;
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

/// A page of plain text, 1200 by 1600 pixels: lines `lead` pixels apart of words of round and slanted letters
/// `size` pixels high, some lines short, so that the edges of the letters run every way.
QImage plainTextPage(int lead, int size)
{
    QImage page(1200, 1600, QImage::Format_RGB32);
    page.fill(QColor(246, 244, 238));
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(30, 30, 30), std::max(1.0, size / 7.0)));
    QRandomGenerator random(lead * 100 + size);
    for (int y = 80; y + size < page.height() - 60; y += lead) {
        const int end = random.bounded(6) == 0 ? 300 + int(random.bounded(600)) : 1120;
        for (int x = 80; x + size < end; x += size / 2) {
            for (int letters = 2 + int(random.bounded(7)); letters > 0 && x + size < end; --letters) {
                const double width = size * (0.45 + random.bounded(0.25));
                const QRectF box(x, y + size * 0.35, width, size * 0.65);
                switch (random.bounded(4)) {
                case 0:
                    painter.drawEllipse(box);
                    break;
                case 1:
                    painter.drawArc(box, 40 * 16, 280 * 16);
                    break;
                case 2:
                    painter.drawLine(QPointF(x, y + size), QPointF(x + width, y + size * 0.35));
                    break;
                default:
                    painter.drawLine(QPointF(x + width / 2, y), QPointF(x + width / 3, y + size));
                    painter.drawArc(box, 200 * 16, 180 * 16);
                }
                x += int(width + size * 0.15);
            }
        }
    }
    return page;
}

TEST(ScanTurn, ReadsTheTurnOfPlainTextWhoseLettersHaveEdgesEveryWay)
{
    // The edges of round and slanted letters keep to no one direction; the lines that the letters stand on still move
    // alike from one band of the page to the next.
    struct Case {
        int lead, size;
        double degrees;
    };
    for (const auto& [lead, size, degrees] :
         {Case{30, 18, 0}, Case{30, 18, 1.2}, Case{30, 18, -0.8}, Case{17, 10, 0.6}, Case{17, 10, 4}}) {
        RowProject row(std::vector<Camera>{});
        row.add(scanOf(plainTextPage(lead, size), {100, 100, 900, 1300}, degrees));
        ASSERT_TRUE(row.load());
        const std::optional<double> direction = singlerow::edgeDirection(*row.engine.images.workImg(0));
        ASSERT_TRUE(direction) << lead << " " << degrees;
        EXPECT_NEAR(*direction, degrees, 0.08) << lead << " " << degrees;
    }
}

/// A page of music, 1800 by 1100 pixels: staves of five lines a pixel thick, their bar lines, and note heads on stems.
QImage musicPage()
{
    QImage page(1800, 1100, QImage::Format_RGB32);
    page.fill(QColor(236, 240, 244));
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator random(3);
    constexpr int gap = 11;
    for (int top = 80; top + 4 * gap < page.height() - 40; top += 4 * gap + 70) {
        for (int line = 0; line < 5; ++line)
            painter.fillRect(40, top + line * gap, page.width() - 80, 1, QColor(30, 30, 30));
        for (int x = 40; x < page.width() - 40; x += 240)
            painter.fillRect(x, top, 2, 4 * gap, QColor(30, 30, 30));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(15, 15, 15));
        for (int x = 70; x < page.width() - 60; x += 18 + int(random.bounded(27))) {
            const int y = top + (int(random.bounded(13)) - 2) * gap / 2;
            painter.drawEllipse(QPointF(x, y), gap / 2 + 1, gap / 2 - 1);
            painter.fillRect(x + gap / 2, y - 3 * gap, 1, 3 * gap, QColor(15, 15, 15));
        }
    }
    return page;
}

/// A price list, 1800 by 1100 pixels: three columns of names and prices in thin strokes, each name led to its price by
/// a row of dots a pixel or two across.
QImage priceList()
{
    QImage page(1800, 1100, QImage::Format_RGB32);
    page.fill(QColor(238, 242, 246));
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator random(4);
    const auto strokes = [&](int left, int right, int y) {
        for (int x = left; x < right; x += 7)
            painter.fillRect(x, y - 10, 1, 10, QColor(20, 20, 20));
    };
    for (int column = 0; column < 3; ++column) {
        const int left = 40 + column * 600;
        for (int y = 60; y < page.height() - 40; y += 34) {
            strokes(left, left + 30 + int(random.bounded(70)), y);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(60, 60, 60));
            for (int x = left + 150; x < left + 500; x += 12)
                painter.drawEllipse(QPointF(x, y - 2), 1.0, 1.0);
            strokes(left + 510, left + 550, y);
        }
    }
    return page;
}

TEST(ScanTurn, ReadsTheTurnOfThinRulingsAndOfDottedLeadersInFull)
{
    // Lines a pixel thick keep to the rows of the reduced copy but at their steps, and dots keep to a few directions
    // of their own; neither may shrink a turn of a degree to a quarter of one nor turn a straight list by degrees.
    struct Case {
        QImage (*page)();
        double degrees;
    };
    for (const auto& [page, degrees] : {Case{musicPage, -0.78}, Case{musicPage, 0.92}, Case{musicPage, -0.21},
                                        Case{musicPage, 0}, Case{priceList, 0}, Case{priceList, 0.6}}) {
        RowProject row(std::vector<Camera>{});
        row.add(scanOf(page(), {500, 20, 800, 1060}, degrees));
        ASSERT_TRUE(row.load());
        const std::optional<double> direction = singlerow::edgeDirection(*row.engine.images.workImg(0));
        ASSERT_TRUE(direction) << degrees;
        EXPECT_NEAR(*direction, degrees, 0.08) << (page == musicPage ? "music " : "prices ") << degrees;
    }
}

TEST(ScanTurn, ADocumentNamesTheScansTurnedAgainstTheOthers)
{
    const QImage page = printedPage();
    struct Case {
        std::vector<double> turns;
        std::vector<int> named;
    };
    const Case cases[] = {
        {{0, 0, 0}, {}},  {{0.2, -0.1, 0.1}, {}},   {{-0.24, 0.1, 0.24}, {}},
        {{0, 0, 2}, {2}}, {{-1.5, 0, 1.5}, {0, 2}}, {{1, -1}, {0, 1}},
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

/// A newspaper page of 1800 by 1150 pixels: a headline over six even columns of thin lines of words, and a picture
/// over the last two, so that a place a column off agrees nearly as well as the true one.
QImage newspaperPage()
{
    QImage page(1800, 1150, QImage::Format_RGB32);
    page.fill(QColor(236, 236, 236));
    QPainter painter(&page);
    QRandomGenerator random(8);
    painter.fillRect(260, 30, 1280, 70, QColor(20, 20, 20));
    painter.fillRect(40, 140, 700, 36, QColor(30, 30, 30));
    painter.fillRect(1280, 210, 460, 300, QColor(100, 110, 120));
    for (int column = 0; column < 6; ++column) {
        const int left = 40 + column * 290;
        for (int y = column >= 4 ? 530 : 230; y < 1120; y += 30)
            for (int x = left; x < left + 260;) {
                const int word = std::min(15 + int(random.bounded(55)), left + 260 - x);
                painter.fillRect(x, y - 2, word, 5, QColor(60, 60, 60));
                x += word + 9;
            }
    }
    return page;
}

TEST(ScanTurn, ADocumentOfPrintInColumnsTurnedAboutHalfADegreeApartIsLaidWithoutAQuestion)
{
    // Turned against one another, the scans' lines agree poorly everywhere, at the true place as a column off; where
    // the true place still stands out, the scans meet there.
    const QImage page = newspaperPage();
    struct Case {
        std::vector<double> turns; ///< of each scan against the page, in degrees
        int width;
    };
    for (const auto& [turns, width] : {Case{{0.25, -0.25, 0.2}, 800}, Case{{-0.2, 0.3}, 1050}}) {
        RowProject row(std::vector<Camera>{});
        const int step = (page.width() - width) / int(turns.size() - 1);
        for (size_t i = 0; i < turns.size(); ++i)
            row.add(scanOf(page, {int(i) * step, 0, width, page.height() - 10}, turns[i]));
        row.engine.setPanoType(tPanoramaType::document);
        ASSERT_TRUE(row.stitch());
        for (int i = 1; i < int(turns.size()); ++i)
            EXPECT_NEAR(row.engine.images.workImg(i)->info.overlapWidth + row.info(i - 1).cropRight +
                            row.info(i).cropLeft,
                        width - step, 4)
                << ::testing::PrintToString(turns) << i;
        EXPECT_EQ(row.engine.imagesOutOfRow(), std::vector<int>{}) << ::testing::PrintToString(turns);
    }
}

/// A chart of absences, 2400 pixels wide and 140 + 40 * `rows` high (1100 for 24 rows): a title and names down the
/// left, and a grid of 31 day columns by `rows` rows ruled in thin grey lines, a few of its boxes crossed out, so that
/// a place a box or a row off agrees nearly as well as the true one.
QImage absenceChart(int rows = 24)
{
    constexpr int left = 240, top = 110, column = 68, rowHeight = 40, days = 31;
    QImage page(2400, top + rows * rowHeight + 30, QImage::Format_RGB32);
    page.fill(QColor(244, 246, 247));
    QPainter painter(&page);
    QRandomGenerator random(11);
    painter.fillRect(40, 30, 420, 34, QColor(30, 30, 30));
    for (int day = 0; day < days; ++day)
        painter.fillRect(left + day * column + 10, 84, 10 + 12 * (day >= 9), 16, QColor(40, 40, 40));
    for (int r = 0; r < rows; ++r) {
        const int y = top + r * rowHeight;
        painter.fillRect(40, y + 14, 60 + int(random.bounded(110)), 14, QColor(30, 30, 30));
        for (int day = 0; day < days; ++day)
            if (random.bounded(100) < 6)
                painter.fillRect(left + day * column + 12, y + 16, column - 24, 6, QColor(160, 40, 40));
    }
    for (int r = 0; r <= rows; ++r)
        painter.fillRect(30, top + r * rowHeight, left + days * column - 30, 1, QColor(140, 140, 140));
    for (int day = 0; day <= days; ++day)
        painter.fillRect(left + day * column, top, 1, rows * rowHeight, QColor(140, 140, 140));
    return page;
}

TEST(ScanTurn, AChartScannedALittleAskewOnEitherSideReadsAboutStraightAndIsLaidWithoutAQuestion)
{
    // No page lies exactly straight on the glass. The grid's thin lines, which the turn shifts by a pixel or two over
    // the overlap, must not read as scans turned apart, nor leave the true place looking no better than a box off.
    struct Case {
        std::vector<double> turns; ///< of each scan against the page, in degrees
        int width, step;
    };
    const QImage page = absenceChart();
    for (const auto& [turns, width, step] : {Case{{-0.14, 0.09}, 1788, 612}, Case{{-0.14, 0.09, -0.05}, 1300, 550}}) {
        RowProject row(std::vector<Camera>{});
        for (size_t i = 0; i < turns.size(); ++i)
            row.add(scanOf(page, {int(i) * step, 20, width, 1050}, turns[i]));
        row.engine.setPanoType(tPanoramaType::document);
        ASSERT_TRUE(row.stitch());
        for (size_t i = 0; i < turns.size(); ++i) {
            const std::optional<double> direction = singlerow::edgeDirection(*row.engine.images.workImg(int(i)));
            ASSERT_TRUE(direction) << i;
            EXPECT_NEAR(*direction, turns[i], 0.15) << ::testing::PrintToString(turns) << i;
        }
        for (int i = 1; i < int(turns.size()); ++i)
            EXPECT_NEAR(row.engine.images.workImg(i)->info.overlapWidth + row.info(i - 1).cropRight +
                            row.info(i).cropLeft,
                        width - step, 4)
                << ::testing::PrintToString(turns) << i;
        EXPECT_EQ(row.engine.scansTurnedApart(), std::vector<int>{}) << ::testing::PrintToString(turns);
        EXPECT_EQ(row.engine.imagesOutOfRow(), std::vector<int>{}) << ::testing::PrintToString(turns);
    }
}

TEST(ScanTurn, TallScansTurnedAFewTenthsOfADegreeApartAreLaidWithoutAQuestion)
{
    // Down a chart 2540 pixels high, scans turned 0.4 degrees apart drift apart by a dozen pixels from the middle of
    // their overlap to its ends, far beyond the reach of each tile about the place and of those about the middle.
    const QImage page = absenceChart(60);
    constexpr int width = 1500, step = 900;
    RowProject row(std::vector<Camera>{});
    row.add(scanOf(page, {0, 20, width, page.height() - 50}, 0.2));
    row.add(scanOf(page, {step, 20, width, page.height() - 50}, -0.2));
    row.engine.setPanoType(tPanoramaType::document);
    ASSERT_TRUE(row.stitch());
    // Each scan is turned about its middle, so its corner lies up to 9 pixels from where the turn about the other's
    // middle puts it.
    EXPECT_NEAR(row.engine.images.workImg(1)->info.overlapWidth + row.info(0).cropRight + row.info(1).cropLeft,
                width - step, 10);
    EXPECT_EQ(row.engine.scansTurnedApart(), std::vector<int>{});
    EXPECT_EQ(row.engine.imagesOutOfRow(), std::vector<int>{});
}

/// Stitches `scans` as a document and checks the scans that it names as turned and as out of their row.
void expectDocumentNames(const std::vector<QImage>& scans, const std::vector<int>& turned,
                         const std::vector<int>& outOfRow)
{
    RowProject row(std::vector<Camera>{});
    for (const QImage& scan : scans)
        row.add(scan);
    row.engine.setPanoType(tPanoramaType::document);
    ASSERT_TRUE(row.stitch());
    EXPECT_EQ(row.engine.scansTurnedApart(), turned);
    EXPECT_EQ(row.engine.imagesOutOfRow(), outOfRow);
}

QImage quarterTurned(const QImage& scan)
{
    return scan.transformed(QTransform().rotate(90));
}

// Each layout stitches a document of its own; apart, they keep within the time a test may take under the sanitisers.
TEST(ScanTurn, ADocumentNamesTheLastScanFedAQuarterTurnedAndNoneOutOfOrder)
{
    const QImage page = printedPage();
    expectDocumentNames({scanOf(page, {0, 0, 400, 1400}, 0), scanOf(page, {300, 0, 400, 1400}, 0),
                         quarterTurned(scanOf(page, {600, 0, 400, 1400}, 0))},
                        {2}, {});
}

TEST(ScanTurn, ADocumentNamesTheMiddleScanFedAQuarterTurnedAndNoneOutOfOrder)
{
    const QImage page = printedPage();
    expectDocumentNames({scanOf(page, {0, 0, 400, 1400}, 0), quarterTurned(scanOf(page, {300, 0, 400, 1400}, 0)),
                         scanOf(page, {600, 0, 400, 1400}, 0)},
                        {1}, {});
}

/// A letter of 1000 x 1400 pixels: short lines of words down the left of the sheet, the rest of it blank paper.
QImage letterPage(int seed)
{
    constexpr int lineEnd = 480;
    QImage page(1000, 1400, QImage::Format_RGB32);
    page.fill(QColor(240, 238, 232));
    QPainter painter(&page);
    QRandomGenerator random(seed);
    for (int y = 100; y < 1340; y += random.bounded(10) == 0 ? 44 : 20)
        for (int x = 60; x < lineEnd;) {
            const int word = 20 + int(random.bounded(50));
            painter.fillRect(x, y, word, 8, QColor(40, 40, 40));
            x += word + 9;
        }
    return page;
}

// Where scans overlap far, each lies right of several before it as well as of its neighbour; the row is laid right
// where the fits agree, and a shift to a neighbour found at a wrong place may fit as well as the true one on a page of
// much blank paper. Then the row comes out longer than the page and shows lines twice: the document asks rather than
// lay it down, and a row laid right asks nothing.
TEST(ScanTurn, ADocumentOfScansThatOverlapFarAsksExactlyWhereItsRowComesOutLongerThanThePage)
{
    struct Case {
        const char* page;
        QImage sheet;
        int scans;
        int scanWidth; ///< half of the page's 1400 pixels or less: neighbours share 78 to 80 % of a scan
    };
    const auto onItsSide = [](const QImage& page) { return page.transformed(QTransform().rotate(90)); };
    const QImage printed = onItsSide(printedPage()), letter1 = onItsSide(letterPage(1)),
                 letter6 = onItsSide(letterPage(6));
    const Case cases[] = {
        {"print", printed, 6, 700},    {"letter 1", letter1, 5, 744}, {"letter 1", letter1, 6, 666},
        {"letter 6", letter6, 5, 744}, {"letter 6", letter6, 6, 666},
    };
    for (const auto& [name, sheet, scans, scanWidth] : cases) {
        SCOPED_TRACE(testing::Message() << name << ", " << scans << " scans");
        const int step = (sheet.width() - scanWidth) / (scans - 1);
        RowProject row(std::vector<Camera>{});
        for (int i = 0; i < scans; ++i)
            row.add(scanOf(sheet, {i * step, (i * 7) % 11, scanWidth, 980}, 0));
        row.engine.setPanoType(tPanoramaType::document);
        ASSERT_TRUE(row.stitch());
        int laidLength = 0;
        for (int i = 0; i < scans; ++i) {
            const PanoImage& scan = *row.engine.images.workImg(i);
            laidLength += scan.width() - (i > 0 ? scan.info.overlapWidth : 0);
        }
        const bool laidRight = std::abs(laidLength - sheet.width()) < 10;
        EXPECT_EQ(row.engine.imagesOutOfRow().empty(), laidRight) << laidLength;
    }
}

/// `scan` seen through a fence of dark upright bars, spaced as lines of print are.
QImage behindBars(QImage scan)
{
    constexpr int spacing = 18, bar = 7;
    for (int y = 0; y < scan.height(); ++y)
        for (int x = 0; x < scan.width(); x += spacing)
            for (int k = x; k < std::min(x + bar, scan.width()); ++k) {
                const QColor colour = scan.pixelColor(k, y);
                scan.setPixelColor(k, y, QColor(colour.red() / 3, colour.green() / 3, colour.blue() / 3));
            }
    return scan;
}

TEST(ScanTurn, ReadsWhichWayTheLinesOfPrintRun)
{
    const QImage page = printedPage();
    const std::pair<QImage, int> cases[] = {
        {scanOf(page, {0, 0, 600, 1000}, 0), 1},
        {scanOf(page, {400, 300, 600, 1000}, 0), 1},
        {quarterTurned(scanOf(page, {0, 0, 600, 1000}, 0)), -1},
        {quarterTurned(scanOf(page, {400, 300, 600, 1000}, 0)), -1},
        // Shapes of every size and direction have no lines.
        {Scene().scan({0, 0, 600, 400}), 0},
        {quarterTurned(Scene().scan({0, 0, 600, 400})), 0},
        {Scene(/*seed=*/3).scan({0, 0, 1000, 600}), 0},
        // Bars as evenly spaced as lines, but even along their length too, as no print is.
        {behindBars(Scene().scan({0, 0, 600, 1000})), 0},
        {quarterTurned(behindBars(Scene().scan({0, 0, 600, 1000}))), 0},
    };
    for (size_t k = 0; k < std::size(cases); ++k) {
        RowProject row(std::vector<Camera>{});
        row.add(cases[k].first);
        ASSERT_TRUE(row.load());
        EXPECT_EQ(singlerow::printDirection(*row.engine.images.workImg(0)), cases[k].second) << k;
    }
}

TEST(ScanTurn, OfTwoScansFedEachTheirOwnWayTheOneWhosePrintRunsUpAndDownIsNamed)
{
    // One lies each way, so no majority tells how the page lies; its lines of print do, whichever scan comes first.
    const QImage page = printedPage();
    expectDocumentNames({scanOf(page, {0, 0, 600, 1000}, 0), quarterTurned(scanOf(page, {400, 0, 600, 1000}, 0))}, {1},
                        {});
    expectDocumentNames({quarterTurned(scanOf(page, {0, 0, 600, 1000}, 0)), scanOf(page, {400, 0, 600, 1000}, 0)}, {0},
                        {});
}

TEST(ScanTurn, OfTwoScansOfAPictureFedEachTheirOwnWayBothAreNamedAsEitherMayBeTurned)
{
    RowProject row(std::vector<Camera>{});
    row.add(quarterTurned(Scene().scan({0, 0, 600, 1000})));
    row.add(Scene().scan({400, 0, 600, 1000}));
    row.engine.setPanoType(tPanoramaType::document);
    ASSERT_TRUE(row.stitch());
    EXPECT_EQ(row.engine.scansTurnedApart(), std::vector<int>{1});
    EXPECT_EQ(row.engine.scansTurnedOrInstead(), std::vector<int>{0});
}

TEST(ScanTurn, OfFourScansOfAPictureTwoFedEachWayBothPairsAreNamedWhole)
{
    // Either the first two lie turned or the last two; each alternative holds both scans of its way.
    RowProject row(std::vector<Camera>{});
    for (const int left : {0, 300, 600, 900})
        row.add(left < 600 ? quarterTurned(Scene().scan({left, 0, 400, 1000})) : Scene().scan({left, 0, 400, 1000}));
    row.engine.setPanoType(tPanoramaType::document);
    ASSERT_TRUE(row.stitch());
    EXPECT_EQ(row.engine.scansTurnedApart(), (std::vector<int>{2, 3}));
    EXPECT_EQ(row.engine.scansTurnedOrInstead(), (std::vector<int>{0, 1}));
}

TEST(ScanTurn, OfTwoScansOfAFenceFedEachTheirOwnWayBothAreNamedAsEitherMayBeTurned)
{
    // The bars repeat as lines of print do; taken for print, they would name the upright scan alone.
    const QImage fence = behindBars(Scene().scan({0, 0, 1000, 1000}));
    for (const bool firstTurned : {true, false}) {
        RowProject row(std::vector<Camera>{});
        const QImage top = fence.copy(0, 0, 600, 1000), bottom = fence.copy(400, 0, 600, 1000);
        row.add(firstTurned ? quarterTurned(top) : top);
        row.add(firstTurned ? bottom : quarterTurned(bottom));
        row.engine.setPanoType(tPanoramaType::document);
        ASSERT_TRUE(row.stitch());
        std::vector<int> named = row.engine.scansTurnedApart();
        named.insert(named.end(), row.engine.scansTurnedOrInstead().begin(), row.engine.scansTurnedOrInstead().end());
        std::ranges::sort(named);
        EXPECT_EQ(named, (std::vector<int>{0, 1})) << firstTurned;
    }
}

TEST(ScanTurn, AScanOfTheFootOfThePageLiesTheOtherWayButIsNotNamedAsTurned)
{
    // It fits as it is, below both scans of the head, which lie beside one another: none of them lies in one row.
    const QImage page = printedPage();
    expectDocumentNames({scanOf(page, {0, 0, 550, 1000}, 0), scanOf(page, {450, 0, 550, 1000}, 0),
                         scanOf(page, {0, 900, 1000, 500}, 0)},
                        {}, {0, 1, 2});
    // Below a single scan of its head, cut narrower or wider than the foot, where a row would lay it beside.
    expectDocumentNames({scanOf(page, {0, 0, 600, 1000}, 0), scanOf(page, {0, 900, 1000, 500}, 0)}, {}, {0, 1});
    expectDocumentNames({scanOf(page, {0, 0, 1000, 800}, 0), scanOf(page, {200, 700, 600, 700}, 0)}, {}, {0, 1});
}

TEST(ScanTurn, OfFourScansTwoFedEachWayNoScanTurnedALittleIsNamedOnBothSides)
{
    // The second one is also turned by two degrees: it lies as the first does, and is named with it alone.
    const QImage fence = fencePage();
    RowProject row(std::vector<Camera>{});
    for (const int left : {0, 200, 400, 600}) {
        const QImage scan = scanOf(fence, {left, 0, 400, 1000}, left == 200 ? 2 : 0);
        row.add(left < 400 ? quarterTurned(scan) : scan);
    }
    row.engine.setPanoType(tPanoramaType::document);
    ASSERT_TRUE(row.stitch());
    EXPECT_EQ(row.engine.scansTurnedApart(), (std::vector<int>{2, 3}));
    EXPECT_EQ(row.engine.scansTurnedOrInstead(), (std::vector<int>{0, 1}));
}

} // namespace
} // namespace vlx::test
