#include "support/printed_page.h"
#include "support/row_project.h"

namespace vlx::test {
namespace {

TEST(ScanScale, ADocumentNamesTheScansAtOtherScalesAndNoneOutOfOrder)
{
    // Scans that overlap by two thirds each hold much of the one before their left neighbour too; at other scales their
    // true overlaps fitted less well than that, and the whole row was named as given out of order.
    const QImage page = printedPage();
    const struct {
        const char* scanning;
        std::vector<double> scales;
        std::vector<int> named;
    } cases[] = {
        {"all on the glass", {1, 1, 1, 1}, {}},
        {"one off the glass", {1, 1, 1.012, 1}, {2}},
        {"two off the glass", {1, 1.01, 0.99, 1}, {1, 2}},
    };
    for (const auto& [scanning, scales, named] : cases) {
        RowProject row(std::vector<Camera>{});
        for (size_t i = 0; i < scales.size(); ++i)
            row.add(scanOf(page, {int(i) * 160, 0, 520, 1400}, 0, scales[i]));
        row.engine.setPanoType(tPanoramaType::document);
        ASSERT_TRUE(row.stitch()) << scanning;
        EXPECT_EQ(row.engine.scansScaledApart(), named) << scanning;
        EXPECT_EQ(row.engine.imagesOutOfRow(), std::vector<int>{}) << scanning;
    }
}

} // namespace
} // namespace vlx::test
