#include "model/single_row/alignment/scan_turn.h"
#include "support/printed_page.h"
#include "support/row_project.h"

namespace vlx::test {
namespace {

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

TEST(ScanTurn, ADocumentNamesAScanFedAQuarterTurnedAndNoneOutOfOrder)
{
    const QImage page = printedPage();
    const auto quarterTurned = [](const QImage& scan) { return scan.transformed(QTransform().rotate(90)); };
    struct Case {
        const char* layout;
        std::vector<QImage> scans;
        std::vector<int> turned;
        std::vector<int> outOfRow;
    };
    const QImage left = scanOf(page, {0, 0, 400, 1400}, 0), middle = scanOf(page, {300, 0, 400, 1400}, 0),
                 right = scanOf(page, {600, 0, 400, 1400}, 0);
    const Case cases[] = {
        {"the last turned", {left, middle, quarterTurned(right)}, {2}, {}},
        {"the middle turned", {left, quarterTurned(middle), right}, {1}, {}},
        // A scan of the foot of the page lies the other way, but fits as it is.
        {"a scan beneath",
         {scanOf(page, {0, 0, 550, 1000}, 0), scanOf(page, {450, 0, 550, 1000}, 0),
          scanOf(page, {0, 900, 1000, 500}, 0)},
         {},
         {0, 2}},
    };
    for (const auto& [layout, scans, turned, outOfRow] : cases) {
        RowProject row(std::vector<Camera>{});
        for (const QImage& scan : scans)
            row.add(scan);
        row.engine.setPanoType(tPanoramaType::document);
        ASSERT_TRUE(row.stitch()) << layout;
        EXPECT_EQ(row.engine.scansTurnedApart(), turned) << layout;
        EXPECT_EQ(row.engine.imagesOutOfRow(), outOfRow) << layout;
    }
}

} // namespace
} // namespace vlx::test
