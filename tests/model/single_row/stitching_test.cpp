#include "geometry/photometric/exposure_correction.h"
#include "model/project/editor_helper.h"
#include "model/single_row/work_image_edges.h"
#include "support/heap_peak.h"
#include "support/row_project.h"
#include "support/test_images.h"

#include <QPainter>
#include <QRandomGenerator>

namespace vlx::test {
namespace {

using Mode = tPanoEditMode;
using Step = ProcessingStep;

/// The overlap of `image` with its left neighbour before any columns were cut.
int fullOverlap(const RowProject& row, int image)
{
    return row.info(image).overlapWidth + row.info(image - 1).cropRight + row.info(image).cropLeft;
}

/// The part of `page` at `area`, a little brighter or darker than the page, and grainy.
QImage grainyScan(const QImage& page, const QRect& area, QRandomGenerator& random)
{
    QImage scan = page.copy(area);
    const double gain = 0.93 + 0.12 * random.generateDouble(), lift = -6 + 12 * random.generateDouble();
    for (int y = 0; y < scan.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(scan.scanLine(y));
        for (int x = 0; x < scan.width(); ++x) {
            const auto value = [&](int channel) {
                return std::clamp(int(channel * gain + lift + random.bounded(-4, 5)), 0, 255);
            };
            line[x] = qRgb(value(qRed(line[x])), value(qGreen(line[x])), value(qBlue(line[x])));
        }
    }
    return scan;
}

/// grainyScan() of `area` of `page` turned by `degrees` counterclockwise about the area's middle, as a page laid a
/// little askew on the glass; what lies beyond the page shows the scanner's lid.
QImage turnedScan(const QImage& page, const QRect& area, double degrees, QRandomGenerator& random)
{
    QImage turned(page.size(), QImage::Format_RGB32);
    turned.fill(QColor(236, 236, 236));
    QPainter painter(&turned);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF middle = QRectF(area).center();
    painter.translate(middle);
    painter.rotate(-degrees);
    painter.translate(-middle);
    painter.drawImage(0, 0, page);
    painter.end();
    return grainyScan(turned, area, random);
}

/// `scan` lit unevenly, as by a scanner's lamp: its brightness falls from its left edge to its right one by `falloff`,
/// a fraction, and rises so where that is negative.
QImage litAcross(QImage scan, double falloff)
{
    for (int y = 0; y < scan.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(scan.scanLine(y));
        for (int x = 0; x < scan.width(); ++x) {
            const double light = 1 - falloff * (x / double(scan.width() - 1) - (falloff < 0 ? 1 : 0));
            const auto lit = [light](int channel) { return std::clamp(int(channel * light + 0.5), 0, 255); };
            line[x] = qRgb(lit(qRed(line[x])), lit(qGreen(line[x])), lit(qBlue(line[x])));
        }
    }
    return scan;
}

/// `scan` lit by a lamp above the glass at `lamp`, as a share of the scan's width and height from its middle: its
/// brightness falls with the square of the distance from there, by `falloff` a scan's height away.
QImage litByLamp(QImage scan, QPointF lamp, double falloff)
{
    for (int y = 0; y < scan.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(scan.scanLine(y));
        for (int x = 0; x < scan.width(); ++x) {
            const QPointF from = QPointF(x / double(scan.width()) - 0.5, y / double(scan.height()) - 0.5) - lamp;
            const double light = 1 - falloff * QPointF::dotProduct(from, from);
            const auto lit = [light](int channel) { return std::clamp(int(channel * light + 0.5), 0, 255); };
            line[x] = qRgb(lit(qRed(line[x])), lit(qGreen(line[x])), lit(qBlue(line[x])));
        }
    }
    return scan;
}

/// `scan` with the shadow of the scanner's lid along its foot, or along its right side, `depth` pixels deep.
QImage withLidShadow(QImage scan, int depth, bool alongRight = false)
{
    const QRect band = alongRight ? QRect(scan.width() - depth, 0, depth, scan.height())
                                  : QRect(0, scan.height() - depth, scan.width(), depth);
    QPainter(&scan).fillRect(band, QColor(34, 34, 36));
    return scan;
}

/// Paints `number` in figures of seven bars, each 18 by 32 pixels, from `corner` on.
void paintFigures(QPainter& painter, QPoint corner, int number)
{
    // The seven bars of a figure, and those lit for each figure.
    const QRect bars[] = {{0, 0, 18, 3},  {15, 0, 3, 16}, {15, 16, 3, 16}, {0, 29, 18, 3},
                          {0, 16, 3, 16}, {0, 0, 3, 16},  {0, 15, 18, 3}};
    const int lit[] = {0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
                       0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111};
    const QString figures = QString::number(number);
    for (int i = 0; i < figures.size(); ++i)
        for (int bar = 0; bar < 7; ++bar)
            if (lit[figures[i].digitValue()] & (1 << bar))
                painter.fillRect(bars[bar].translated(corner + QPoint(26 * i, 0)), QColor(40, 40, 40));
}

/// A month in seven columns of boxes, a period of 220 pixels, with its day numbers at the top left and the boxes
/// after the 31st empty, on a page of 1600 by 1150 pixels.
QImage calendarPage()
{
    QImage page(1600, 1150, QImage::Format_RGB32);
    page.fill(QColor(248, 248, 248));
    QPainter painter(&page);
    for (int week = 0; week < 5; ++week)
        for (int weekday = 0; weekday < 7; ++weekday) {
            const QPoint corner(40 + weekday * 220, 140 + week * 195);
            painter.setPen(QPen(QColor(120, 120, 120), 2));
            painter.drawRect(QRect(corner, QSize(210, 185)));
            if (const int day = week * 7 + weekday + 1; day <= 31)
                paintFigures(painter, corner + QPoint(10, 12), day);
        }
    painter.end();
    return page;
}

/// A year planner: twelve months down in rows of 31 empty boxes 50 pixels wide, the weekends shaded alike in every
/// month so that the page repeats a week on, 350 pixels, but for the day numbers above the boxes; 1720 by 1150 pixels.
QImage plannerPage()
{
    QImage page(1720, 1150, QImage::Format_RGB32);
    page.fill(QColor(250, 250, 250));
    QPainter painter(&page);
    constexpr int left = 100, top = 110, boxWidth = 50, rowHeight = 41;
    for (int day = 0; day < 31; ++day) {
        const QRect column(left + day * boxWidth, top, boxWidth, 24 * rowHeight);
        if (day % 7 >= 5)
            painter.fillRect(column, QColor(200, 204, 226));
        // Small figures, a tenth as tall as a row.
        painter.save();
        painter.translate(column.topLeft() + QPoint(4, -20));
        painter.scale(0.3, 0.3);
        paintFigures(painter, {}, day + 1);
        painter.restore();
    }
    painter.setPen(QColor(140, 140, 140));
    for (int row = 0; row <= 24; ++row)
        painter.drawLine(left, top + row * rowHeight, left + 31 * boxWidth, top + row * rowHeight);
    for (int day = 0; day <= 31; ++day)
        painter.drawLine(left + day * boxWidth, top, left + day * boxWidth, top + 24 * rowHeight);
    painter.end();
    return page;
}

/// A month's rota: a box for each day and each of 20 people, 70 by 44 pixels, the weekends shaded, and only a few
/// shifts marked in them, so that a row of boxes looks like the next but for a mark here and there; 2000 by 1040
/// pixels.
QImage sparseRotaPage()
{
    QImage page(2000, 1040, QImage::Format_RGB32);
    page.fill(QColor(246, 246, 244));
    QPainter painter(&page);
    constexpr int left = 40, top = 90, boxWidth = 70, rowHeight = 44, days = 27, people = 20;
    for (int day = 0; day < days; ++day) {
        if (day % 7 >= 5)
            painter.fillRect(left + day * boxWidth, top, boxWidth, people * rowHeight, QColor(214, 226, 210));
        painter.save();
        painter.translate(left + day * boxWidth + 14, top - 36);
        painter.scale(0.6, 0.6);
        paintFigures(painter, {}, day + 1);
        painter.restore();
    }
    painter.setPen(QColor(130, 130, 130));
    for (int row = 0; row <= people; ++row)
        painter.drawLine(left, top + row * rowHeight, left + days * boxWidth, top + row * rowHeight);
    for (int day = 0; day <= days; ++day)
        painter.drawLine(left + day * boxWidth, top, left + day * boxWidth, top + people * rowHeight);
    QRandomGenerator random(17);
    for (int mark = 0; mark < 16; ++mark) {
        const QPoint box(left + random.bounded(days) * boxWidth, top + random.bounded(people) * rowHeight);
        painter.fillRect(QRect(box + QPoint(28, 14), QSize(14, 16)), QColor(30, 30, 120));
    }
    painter.end();
    return page;
}

/// Squared paper of 40-pixel boxes in faint lines, written on only near its left edge.
QImage squaredPage()
{
    QImage page(1600, 1150, QImage::Format_RGB32);
    page.fill(QColor(247, 246, 244));
    QPainter painter(&page);
    painter.setPen(QColor(226, 214, 204));
    for (int x = 20; x < page.width(); x += 40)
        painter.drawLine(x, 0, x, page.height());
    for (int y = 20; y < page.height(); y += 40)
        painter.drawLine(0, y, page.width(), y);
    QRandomGenerator random(5);
    painter.setPen(QPen(QColor(150, 40, 30), 3));
    QPoint pen(120, 500);
    for (int stroke = 0; stroke < 40; ++stroke) {
        const QPoint next(std::clamp(pen.x() + random.bounded(-40, 41), 60, 420),
                          std::clamp(pen.y() + random.bounded(-40, 41), 300, 800));
        painter.drawLine(pen, next);
        pen = next;
    }
    painter.end();
    return page;
}

/// Whether the window would offer the panorama mode for the document that `row` aligned.
bool asksToSwitch(const singlerow::PanoramaSingleRow& row)
{
    return !row.imagesOutOfRow().empty() || !row.scansTurnedApart().empty() || !row.scansScaledApart().empty();
}

std::vector<int> geometryOf(const RowProject& row)
{
    std::vector<int> numbers;
    for (const InputImage* image : row.engine.images) {
        const PanoImage& work = *image->workImage;
        numbers.insert(numbers.end(), {work.width(), work.info.overlapWidth, work.info.offsetY, work.info.cropLeft});
    }
    return numbers;
}

TEST(SingleRowStitch, FindsTheShiftsBetweenTheViews)
{
    std::vector<Camera> cameras = row(normalLens, 5, 0);
    const double yaws[] = {0, 26, 43, 73, 98}, pitches[] = {0, 0.6, -0.4, 0, 1};
    for (size_t i = 0; i < cameras.size(); ++i)
        std::tie(cameras[i].yaw, cameras[i].pitch) = std::pair(yaws[i], pitches[i]);
    RowProject row(cameras);
    ASSERT_TRUE(row.stitch());
    EXPECT_EQ(row.engine.status.processingStep, Step::exposureCorrected);

    const double pixelsPerDegree = toRadians(normalLens.focalDistance());
    for (int i = 1; i < 5; ++i) {
        const int width = singlerow::uncroppedWidth(*row.engine.images.workImg(i - 1));
        EXPECT_NEAR(width - fullOverlap(row, i), (yaws[i] - yaws[i - 1]) * pixelsPerDegree, 2) << i;
        EXPECT_NEAR(row.info(i).offsetY, (pitches[i - 1] - pitches[i]) * pixelsPerDegree, 2) << i;
        EXPECT_LE(row.info(i).overlapWidth, width / 2) << i;
    }
    EXPECT_NEAR(row.engine.hFov(), 98 + normalLens.hfov, 0.5);
}

TEST(SingleRowStitch, AWideAngleRowKnowsItsAngleBeforeAndAfterARender)
{
    RowProject row(test::row({.width = 300, .height = 200, .hfov = 90}, 3, 55));
    ASSERT_TRUE(row.stitch());
    EXPECT_NEAR(row.engine.hFov(), 2 * 55 + 90, 1.5);
    ASSERT_FALSE(row.render().isNull());
    EXPECT_NEAR(row.engine.hFov(), toDegrees(row.engine.renderedImage->width() / 150.0), 0.5);
}

TEST(SingleRowStitch, SearchesEvenWithoutVerticalPlay)
{
    RowProject row(test::row(normalLens, 2, 26));
    row.engine.options.pairSearch.maxOffset = 0;
    EXPECT_TRUE(row.stitch());
    EXPECT_NEAR(row.info(1).posX, toRadians(26) * normalLens.focalDistance(), 2);
}

TEST(SingleRowStitch, SearchesNeighboursWithinTheLimitsOfItsOptions)
{
    // Two scans of 400 x 200 pixels that share 300 columns, the second 30 rows lower: an overlap of 75 % and an
    // offset of 15 %. The preferences stay as they are.
    struct Case {
        PairSearchLimits limits;
        bool found;
    };
    const Case cases[] = {
        {{}, false},
        {{.maxOffset = 20}, true},
        {{.maxOverlap = 60, .maxOffset = 20}, false},
        {{.minOverlap = 80, .maxOverlap = 95, .maxOffset = 20}, false},
    };
    for (const auto& [limits, found] : cases) {
        RowProject row(std::vector<Camera>{});
        row.add(Scene().scan({0, 0, 400, 200}));
        row.add(Scene().scan({100, 30, 400, 200}));
        row.engine.setPanoType(tPanoramaType::document);
        row.engine.options.pairSearch = limits;
        ASSERT_TRUE(row.stitch());
        const std::pair shift(fullOverlap(row, 1), row.info(1).offsetY);
        EXPECT_EQ(shift == std::pair(300, 30), found) << limits.minOverlap << " " << limits.maxOverlap << " "
                                                      << limits.maxOffset << ": " << shift.first << " " << shift.second;
    }
}

TEST(SingleRowStitch, RefusesLimitsThatNoSearchCanKeepAndLeavesTheShifts)
{
    for (const PairSearchLimits& limits : {PairSearchLimits{.minOverlap = 50, .maxOverlap = 40},
                                           PairSearchLimits{.maxOverlap = 120}, PairSearchLimits{.maxOffset = -1}}) {
        RowProject row(test::row(normalLens, 2, 26));
        row.engine.options.pairSearch = limits;
        EXPECT_FALSE(row.stitch()) << limits.minOverlap << " " << limits.maxOverlap << " " << limits.maxOffset;
        EXPECT_LT(row.engine.status.processingStep, Step::aligned);
        EXPECT_EQ(row.info(1).overlapWidth, 0);
    }
}

TEST(SingleRowStitch, FindsTheFocalLengthByFeaturesOrByTrial)
{
    for (const bool oddOneOut : {false, true}) {
        std::vector<Camera> cameras = row(normalLens, 4, 22);
        cameras[0].height -= oddOneOut ? 2 : 0;
        RowProject row(cameras);
        row.config.focalMode = FocalMode::automatic;
        ASSERT_TRUE(row.stitch());
        EXPECT_NEAR(row.config.focalLength, 50, 2.5) << oddOneOut;
        EXPECT_EQ(row.config.focalMode, oddOneOut ? FocalMode::fixed : FocalMode::automatic);
    }
}

TEST(SingleRowStitch, AsksBeforeItTrustsASmallOverlapWithTheFocalLength)
{
    std::vector<Camera> cameras = row(normalLens, 2, 34);
    cameras[0].height -= 2;
    for (const auto answer : {buttonNo, buttonYes}) {
        RowProject row(cameras);
        row.config.focalMode = FocalMode::estimated;
        const InterfaceOverride restore;
        int questions = 0;
        PanoInterface->messageProcs.messageBoxQuestion = [&](const std::wstring&, const std::wstring&) {
            ++questions;
            return answer;
        };
        ASSERT_TRUE(row.stitch());
        EXPECT_EQ(questions, 1);
        EXPECT_EQ(row.config.focalMode, answer == buttonYes ? FocalMode::fixed : FocalMode::estimated);
    }
}

TEST(SingleRowStitch, FitsTheLensToImagesThatWereTurnedUpright)
{
    Camera onItsSide = normalLens;
    onItsSide.roll = 90;
    RowProject row(test::row(onItsSide, 4, 16));
    row.config.focalMode = FocalMode::automatic;
    ASSERT_TRUE(row.load() && row.engine.Rotate(90, /*selectedOnly=*/false) && row.engine.Stitch(false));
    EXPECT_EQ(row.config.focalMode, FocalMode::automatic);
    EXPECT_NEAR(row.config.focalLength, 50, 2.5);
}

TEST(SingleRowStitch, MatchesADarkImageToItsNeighbour)
{
    std::vector<Camera> cameras = row(normalLens, 2, 26);
    RowProject even(cameras);
    ASSERT_TRUE(even.stitch());
    const QImage truth = even.render();

    cameras[1].exposure = -1;
    RowProject row(cameras);
    ASSERT_TRUE(row.stitch());
    EXPECT_NEAR(row.engine.images[1]->projection.exposure->imageExposure(), 0.54, 0.03);
    row.engine.cropRect = even.engine.cropRect;
    EXPECT_GT(meanDifference(row.render(), truth), 12);
    row.config.expMatch = true;
    EXPECT_LT(meanDifference(row.render(), truth), 4);
}

TEST(SingleRowStitch, EveryEditModeLeadsBackToTheSamePanorama)
{
    RowProject row(test::row(normalLens, 3, 17));
    ASSERT_TRUE(row.stitch());
    ASSERT_GT(row.info(1).cropLeft, 0);
    const std::vector<int> geometry = geometryOf(row);
    const QImage first = row.render();

    for (const Mode mode :
         {Mode::focalLength, Mode::alignment, Mode::details, Mode::blendTransitions, Mode::exposure}) {
        for (const bool released : {true, false}) {
            SCOPED_TRACE(testing::Message() << "mode " << int(mode) << (released ? " after a render" : ""));
            ASSERT_EQ(row.engine.images.workImg(0)->hasMemory(), !released);
            ASSERT_TRUE(row.project.edit()->enterEditMode(mode, 1));
            row.project.edit()->EditOV(0);
            row.project.edit()->backup.reset();
            row.project.edit()->enterEditMode(Mode::none, 0);
            ASSERT_TRUE(row.engine.Stitch(false) && row.engine.restoreCropped());
            EXPECT_EQ(geometryOf(row), geometry);
        }
        EXPECT_LT(meanDifference(row.render(), first), 0.2) << int(mode);
    }
}

TEST(SingleRowStitch, ResetTakesBackHandWorkInEveryOverlap)
{
    RowProject row;
    ASSERT_TRUE(row.stitch());
    PanoramaEditorHelper& editor = *row.project.edit();
    singlerow::Overlap& overlap = *row.engine.overlaps[0];
    const QImage before = toQImage(*overlap.right);

    for (const Mode mode : {Mode::details, Mode::blendTransitions}) {
        ASSERT_TRUE(editor.enterEditMode(mode, 0));
        if (mode == Mode::details) {
            for (_tileoffset& tile : overlap.tiles)
                tile.offset.y += 9;
        } else {
            overlap.blendStart = overlap.width - 30;
            overlap.manual_overlap_blend();
        }
        editor.EditOV(1);
        const QRect leftHalf(0, 0, before.width() / 2, before.height());
        EXPECT_NE(toQImage(*overlap.right).copy(leftHalf), before.copy(leftHalf));
        editor.backup.reset();
        editor.enterEditMode(Mode::none, 0);
        EXPECT_LT(meanDifference(toQImage(*overlap.right), before), 0.1) << int(mode);
        EXPECT_EQ(overlap.blendStart, 0);
    }
}

TEST(SingleRowStitch, LimitsAWideOverlapAndGivesItBack)
{
    RowProject row(std::vector<Camera>{});
    row.add(Scene().scan({0, 0, 400, 200}));
    row.add(Scene().scan({100, 0, 500, 200}));
    row.engine.setPanoType(tPanoramaType::document);
    ASSERT_TRUE(row.stitch());
    EXPECT_EQ(geometryOf(row), (std::vector{300, 0, 0, 0, /**/ 400, 100, 0, 100}));

    ASSERT_TRUE(row.engine.restoreGAligned() && row.engine.restoreGAligned(0));
    EXPECT_EQ(geometryOf(row), (std::vector{400, 0, 0, 0, /**/ 500, 300, 0, 0}));
    EXPECT_EQ(meanDifference(toQImage(*row.engine.images.workImg(1)), QImage(row.folder.qfile("added1.png"))), 0);
    EXPECT_FALSE(row.engine.restoreGAligned(1));
}

TEST(SingleRowStitch, ADocumentTellsWhenItsScansLieAboveOneAnotherOrOutOfOrder)
{
    constexpr QSize scanSize(300, 260);
    // Where a scan reaches past the sheet, the lid of the scanner shows: blank, and alike wherever it is placed.
    const auto scanOf = [](const QRect& sheet, const QRect& area) {
        QImage scan = Scene().scan(area);
        QPainter painter(&scan);
        painter.setClipRegion(QRegion(scan.rect()).subtracted(sheet.translated(-area.topLeft())));
        painter.fillRect(scan.rect(), QColor(236, 236, 236));
        painter.end();
        return scan;
    };
    struct Case {
        const char* layout;
        std::vector<QPoint> corners;
        std::vector<int> outOfRow;
        QRect sheet = QRect(-1000, -1000, 3000, 3000);
    };
    const std::vector<Case> cases{
        {"one row", {{0, 10}, {210, 0}, {420, 17}}, {}},
        {"one row on a sheet", {{0, 0}, {170, 6}, {340, 2}}, {}, QRect(20, 15, 600, 240)},
        // The second scan of a row below lies right of its left neighbour, but off the row all the same.
        {"two rows", {{0, 0}, {210, 5}, {8, 190}, {215, 195}}, {0, 2, 3}},
        {"three rows", {{0, 0}, {210, 5}, {4, 190}, {212, 192}, {8, 380}, {215, 385}}, {0, 2, 3, 4, 5}},
        {"a row and one scan beneath", {{0, 0}, {210, 5}, {215, 195}}, {1, 2}},
        {"one column", {{0, 0}, {6, 190}}, {0, 1}},
        {"one row from right to left", {{420, 17}, {210, 0}, {0, 10}}, {0, 1, 2}},
        // The second scan overlaps neither the first nor the row that the first begins, but the third.
        {"one row in no order", {{0, 10}, {420, 17}, {210, 0}}, {0, 1, 2}},
        // Each scan fits right of its left neighbour no worse than beside an earlier one, but the first two do not
        // overlap.
        {"one row with the last scan first", {{630, 4}, {0, 10}, {210, 0}, {420, 17}}, {0, 1, 2, 3}},
        {"two rows that nearly coincide, round a sheet",
         {{0, 0}, {200, 0}, {200, 28}, {0, 28}},
         {0, 1, 2, 3},
         QRect(15, 10, 470, 270)},
    };
    for (const auto& [layout, corners, outOfRow, sheet] : cases) {
        RowProject row(std::vector<Camera>{});
        for (const QPoint corner : corners)
            row.add(scanOf(sheet, {corner, scanSize}));
        row.engine.setPanoType(tPanoramaType::document);
        ASSERT_TRUE(row.stitch()) << layout;
        EXPECT_EQ(row.engine.imagesOutOfRow(), outOfRow) << layout;
    }
}

TEST(SingleRowStitch, ADocumentWhosePrintRepeatsFindsTheTrueShifts)
{
    // A table turned on its side: a column of figures every 45 pixels, which the search's reduced copies show as a
    // pattern that fits as well a column or two off. The figures differ, so only one place is right.
    QImage page(1700, 640, QImage::Format_RGB32);
    page.fill(QColor(245, 245, 245));
    QPainter painter(&page);
    painter.setPen(QColor(90, 90, 90));
    for (int x = 20; x < 1680; x += 45)
        painter.drawLine(x, 20, x, 620);
    for (int y = 20; y < 630; y += 120)
        painter.drawLine(20, y, 1680, y);
    // Four lines of five figures to a cell, each figure drawn with some of the strokes of a 5 x 7 box: alike at a
    // glance, different up close.
    QRandomGenerator random(3);
    const QRect strokes[] = {{0, 0, 5, 1}, {0, 3, 5, 1}, {0, 6, 5, 1}, {0, 0, 1, 7}, {4, 0, 1, 7}};
    for (int x = 20; x < 1640; x += 45)
        for (int y = 20; y < 600; y += 120)
            for (int line = 0; line < 4; ++line)
                for (int figure = 0; figure < 5; ++figure)
                    for (const QRect& stroke : strokes)
                        if (random.bounded(2))
                            painter.fillRect(stroke.translated(x + 6 + 7 * figure, y + 16 + 26 * line),
                                             QColor(30, 30, 30));
    painter.end();

    struct Case {
        int scanWidth;
        std::vector<QPoint> corners;
    };
    const std::vector<Case> cases{
        {700, {{0, 0}, {250, 6}, {500, 2}, {750, 9}, {1000, 4}}}, // 64 % overlap
        {700, {{0, 3}, {160, 0}, {330, 8}, {490, 1}}},            // 77 %
        {600, {{0, 0}, {390, 5}, {770, 0}, {1100, 7}}},           // 35 to 45 %
        {900, {{0, 0}, {90, 6}, {180, 2}, {270, 9}, {360, 4}}},   // 90 %, beyond the search's limits
    };
    for (const auto& [scanWidth, corners] : cases) {
        RowProject row(std::vector<Camera>{});
        for (const QPoint corner : corners)
            row.add(grainyScan(page, QRect(corner, QSize(scanWidth, 600)), random));
        row.engine.setPanoType(tPanoramaType::document);
        ASSERT_TRUE(row.stitch()) << scanWidth;
        for (size_t i = 1; i < corners.size(); ++i) {
            const QPoint shift = corners[i] - corners[i - 1];
            EXPECT_NEAR(fullOverlap(row, int(i)), scanWidth - shift.x(), 1) << scanWidth << " " << i;
            EXPECT_NEAR(row.info(int(i)).offsetY, shift.y(), 1) << scanWidth << " " << i;
        }
        EXPECT_EQ(row.engine.imagesOutOfRow(), std::vector<int>{}) << scanWidth;
    }
}

TEST(SingleRowStitch, ADocumentOfFinePrintThatRepeatsAsksWhereItsScansCameInAnotherOrder)
{
    // A spreadsheet turned on its side: a column every 22 pixels, finer than the search's reduced copies show, so
    // that two scans fit them about as well wherever they meet. Four figures of some of the strokes of a 5 x 7 box
    // to a cell.
    QImage page(1000, 460, QImage::Format_RGB32);
    page.fill(QColor(250, 250, 250));
    QPainter painter(&page);
    QRandomGenerator random(7);
    const QRect strokes[] = {{0, 0, 5, 1}, {0, 3, 5, 1}, {0, 6, 5, 1}, {0, 0, 1, 7}, {4, 0, 1, 7}};
    for (int x = 10; x < 968; x += 22) {
        painter.fillRect(x, 10, 22, 440, (x / 22) % 2 ? QColor(236, 244, 236) : QColor(250, 250, 250));
        painter.fillRect(x, 10, 1, 440, QColor(170, 170, 170));
        for (int y = 10; y < 380; y += 70)
            for (int figure = 0; figure < 4; ++figure)
                for (const QRect& stroke : strokes)
                    if (random.bounded(2))
                        painter.fillRect(stroke.translated(x + 8, y + 8 + 14 * figure), QColor(20, 20, 20));
    }
    for (int y = 10; y < 450; y += 70)
        painter.fillRect(10, y, 980, 1, QColor(170, 170, 170));
    painter.end();

    struct Case {
        const char* layout;
        int scanWidth;
        std::vector<QPoint> corners;
        std::vector<int> outOfRow;
    };
    const std::vector<Case> cases{
        {"in order", 400, {{0, 0}, {180, 6}, {360, 2}, {540, 9}}, {}},
        {"overlapping by 90 %", 500, {{0, 0}, {50, 6}, {100, 2}, {150, 9}, {200, 1}}, {}},
        {"the last scan first", 400, {{540, 9}, {0, 0}, {180, 6}, {360, 2}}, {0, 1, 2, 3}},
        {"the last scan first, five scans", 360, {{600, 3}, {0, 0}, {150, 6}, {300, 2}, {450, 9}}, {0, 1, 2, 3, 4}},
    };
    for (const auto& [layout, scanWidth, corners, outOfRow] : cases) {
        RowProject row(std::vector<Camera>{});
        for (const QPoint corner : corners)
            row.add(grainyScan(page, QRect(corner, QSize(scanWidth, 440)), random));
        row.engine.setPanoType(tPanoramaType::document);
        ASSERT_TRUE(row.stitch()) << layout;
        EXPECT_EQ(row.engine.imagesOutOfRow(), outOfRow) << layout;
        for (size_t i = 1; i < corners.size() && outOfRow.empty(); ++i) {
            const QPoint shift = corners[i] - corners[i - 1];
            EXPECT_NEAR(fullOverlap(row, int(i)), scanWidth - shift.x(), 1) << layout << " " << i;
            EXPECT_NEAR(row.info(int(i)).offsetY, shift.y(), 1) << layout << " " << i;
        }
    }
}

TEST(SingleRowStitch, ACalendarWhoseScansMeetAtEmptyBoxesIsLaidRightOrAsks)
{
    // Where the last two scans of the calendar meet, a narrow strip of empty boxes a column off fits the
    // reduced copies better than the true overlap, whose numbers they sample at another phase; which one wins
    // depends on where the pixels fall.
    const QImage page = calendarPage();

    // Five scans 615 pixels wide overlapping by 60 %, the last one a little off its even step, each with its own grain.
    constexpr int scanWidth = 615;
    struct Case {
        int grain;
        int lastScanShift;
    };
    const Case cases[] = {{1, -2}, {1, 0}, {2, -2}, {4, 0}, {11, -2}};
    for (const auto& [grain, lastScanShift] : cases) {
        SCOPED_TRACE(testing::Message() << "grain " << grain << ", the last scan " << lastScanShift << " px off");
        QRandomGenerator random{quint32(grain)};
        const std::vector<int> lefts{0, 246, 492, 738, 985 + lastScanShift};
        RowProject row(std::vector<Camera>{});
        for (const int left : lefts)
            row.add(grainyScan(page, QRect(left, 0, scanWidth, page.height()), random));
        row.engine.setPanoType(tPanoramaType::document);
        ASSERT_TRUE(row.stitch());
        bool laidRight = true;
        for (size_t i = 1; i < lefts.size(); ++i)
            laidRight = laidRight && std::abs(fullOverlap(row, int(i)) - (scanWidth - lefts[i] + lefts[i - 1])) <= 1;
        // A question where a column is laid twice, none where the page is right.
        EXPECT_EQ(row.engine.imagesOutOfRow().empty(), laidRight);
    }
}

/// A page scanned in parts for document mode: where each scan was cut from it and how it was laid and lit.
struct DocumentCase {
    const char* page;
    QImage image;
    int scanWidth;
    std::vector<QPoint> corners;
    bool placesTold; ///< the scans show where they meet, so that each lies where it was cut from the page
    bool asks;
    std::vector<double> turns = {};    ///< of each scan against the page, in degrees, where they lie askew
    std::vector<double> falloffs = {}; ///< of each scan's light across it, where it is lit unevenly
    std::vector<QPointF> lamps = {};   ///< above each scan, where a lamp lights it rather than a light across it
    std::vector<int> lidShadows = {};  ///< how deep the lid's shadow lies along the foot of each scan
    bool lidAlongRight = false;        ///< whether that shadow lies along each scan's right side instead
};

const std::vector<DocumentCase>& documentCases()
{
    static const std::vector<DocumentCase> cases{
        {"a calendar in four scans", calendarPage(), 640, {{0, 0}, {320, 0}, {640, 0}, {960, 0}}, true, false},
        {"a calendar in five scans",
         calendarPage(),
         615,
         {{0, 0}, {246, 0}, {492, 0}, {739, 0}, {985, 0}},
         true,
         false},
        {"squared paper whose right scans hold only the grid",
         squaredPage(),
         560,
         {{0, 4}, {260, 0}, {520, 6}, {780, 2}, {1040, 0}},
         false,
         true},
        // Turned by a tenth or two of a degree, each scan samples the grid's thin lines at its own phase and they
        // drift apart by a pixel or two along a seam, so that a narrow strip of empty boxes fits as well as the true
        // overlap.
        {"a calendar in four scans laid a little askew",
         calendarPage(),
         640,
         {{0, 0}, {320, 0}, {640, 0}, {960, 0}},
         true,
         false,
         {0.12, -0.06, 0.16, -0.1}},
        // Turned by a few hundredths of a degree, a place a week on agrees about as closely as the true one, which
        // shares less than half as much; only the day numbers above the boxes tell them apart.
        {"a year planner in two scans laid a hair askew",
         plannerPage(),
         1000,
         {{0, 0}, {700, 2}},
         true,
         false,
         {0.03, 0.04}},
        // Laid straight but each darker towards the other, the true overlap agrees less than half as well as a strip
        // of empty boxes that ends on the ruling between two boxes; only the day numbers tell them apart.
        {"a calendar in two scans lit unevenly meeting on the empty right of its boxes",
         calendarPage(),
         900,
         {{25, 0}, {340, 3}},
         true,
         false,
         {},
         {0.03, -0.03}},
        // Lit three times as unevenly, the wide true overlap agrees worse than a place a week or two on, which shares
        // a narrower strip of the light's fall, however alike the print.
        {"a year planner in two scans lit unevenly, each darker towards the other",
         plannerPage(),
         1100,
         {{0, 0}, {560, 2}},
         true,
         false,
         {},
         {0.09, -0.09}},
        {"a year planner in three scans lit unevenly",
         plannerPage(),
         900,
         {{0, 0}, {400, 2}, {800, 0}},
         true,
         false,
         {},
         {0.09, -0.09, 0.09}},
        {"a calendar in three scans lit unevenly",
         calendarPage(),
         900,
         {{0, 0}, {350, 0}, {700, 0}},
         true,
         false,
         {},
         {0.09, -0.09, 0.09}},
        // A lamp above the glass lights each scan's top more than its foot: the true place lays a row of print over
        // rows as bright, and a place a row of boxes off lays the brighter rows of one over the like rows of the
        // other, so that it fits as well until the light is taken out.
        {"a sparse rota in four scans lit from above",
         sparseRotaPage(),
         1200,
         {{0, 0}, {264, 7}, {528, 0}, {792, 8}},
         true,
         false,
         {},
         {0.15, 0.15, 0.15, 0.15},
         {{-0.4, -0.7}, {0.3, -0.5}, {0.6, -0.8}, {-0.1, -0.4}}},
        // The lid's shadow along the foot of every scan fits itself wherever the print lies, the better the deeper.
        {"a calendar in three scans lit unevenly with the lid's shadow along their foot",
         calendarPage(),
         900,
         {{0, 0}, {350, 6}, {700, 0}},
         true,
         false,
         {},
         {0.08, -0.08, 0.08},
         {},
         {40, 22, 30}},
        {"a sparse rota in four scans lit unevenly with the lid's shadow along their foot",
         sparseRotaPage(),
         1200,
         {{0, 0}, {264, 7}, {528, 0}, {792, 8}},
         true,
         false,
         {},
         {0.08, -0.08, 0.08, -0.08},
         {},
         {40, 22, 30, 18}},
        // Along the right side the shadows of two scans meet where one is laid over the other: the scans lie right,
        // and their fits side by side or one over the other must not take them for a pile.
        {"a sparse rota in three scans lit unevenly with the lid's shadow along their right side",
         sparseRotaPage(),
         900,
         {{0, 0}, {550, 6}, {1100, 3}},
         true,
         false,
         {},
         {0.1, 0.1, 0.1},
         {},
         {45, 38, 50},
         true},
        // A flatbed lights its glass evenly: the lid's shadow is all that sets the scans' light apart, and it fits
        // itself as well as where the light falls across them.
        {"a calendar in two scans lit evenly with the lid's shadow along their foot",
         calendarPage(),
         900,
         {{0, 0}, {350, 6}},
         true,
         false,
         {},
         {},
         {},
         {40, 22}},
        // A book too thick for the lid to close leaves a shadow across more than an eighth of each scan.
        {"a sparse rota in two scans lit unevenly with a deep shadow of the lid along their foot",
         sparseRotaPage(),
         1200,
         {{0, 0}, {264, 7}},
         true,
         false,
         {},
         {0.08, -0.08},
         {},
         {190, 160}},
    };
    return cases;
}

/// Lays the pages of the cases from `first` up to `last` in document mode and checks where their scans lie and
/// whether it asks. The grain of every earlier case is drawn too, so each case gets the same grain whichever test
/// lays it.
void layDocuments(size_t first, size_t last)
{
    const std::vector<DocumentCase>& cases = documentCases();
    QRandomGenerator random(11);
    for (size_t c = 0; c < last; ++c) {
        const auto& [kind, page, scanWidth, corners, placesTold, asks, turns, falloffs, lamps, lidShadows,
                     lidAlongRight] = cases[c];
        if (c < first) {
            for (size_t i = 0; i < corners.size(); ++i) {
                const QRect area(corners[i], QSize(scanWidth, page.height() - 10));
                (void)(turns.empty() ? grainyScan(page, area, random) : turnedScan(page, area, turns[i], random));
            }
            continue;
        }
        SCOPED_TRACE(kind);
        RowProject row(std::vector<Camera>{});
        for (size_t i = 0; i < corners.size(); ++i) {
            const QRect area(corners[i], QSize(scanWidth, page.height() - 10));
            const QImage scan =
                turns.empty() ? grainyScan(page, area, random) : turnedScan(page, area, turns[i], random);
            const QImage lit = !lamps.empty()      ? litByLamp(scan, lamps[i], falloffs[i])
                               : !falloffs.empty() ? litAcross(scan, falloffs[i])
                                                   : scan;
            row.add(lidShadows.empty() ? lit : withLidShadow(lit, lidShadows[i], lidAlongRight));
        }
        row.engine.setPanoType(tPanoramaType::document);
        ASSERT_TRUE(row.stitch());
        for (size_t i = 1; i < corners.size() && placesTold; ++i) {
            const QPoint shift = corners[i] - corners[i - 1];
            EXPECT_NEAR(fullOverlap(row, int(i)), scanWidth - shift.x(), 1) << i;
            EXPECT_NEAR(row.info(int(i)).offsetY, shift.y(), 1) << i;
        }
        EXPECT_EQ(asksToSwitch(row.engine), asks);
    }
}

TEST(SingleRowStitch, ADocumentIsLaidByWhatItsScansShowWhereTheyMeetAndAsksWhereThatIsAGridAlone)
{
    // Where scans meet on a calendar, a narrow strip of empty boxes fits as well as the true overlap, but only the
    // true one holds the day numbers; where they meet on squared paper, the grid fits as well a box further on.
    layDocuments(0, 4);
}

TEST(SingleRowStitch, ADocumentAHairAskewOrLitAcrossIsLaidByWhatItsScansShowWhereTheyMeet)
{
    layDocuments(4, 7);
}

TEST(SingleRowStitch, ADocumentLitUnevenlyIsLaidByWhatItsScansShowWhereTheyMeet)
{
    layDocuments(7, 9);
}

TEST(SingleRowStitch, ADocumentLitFromAboveOrShadowedByTheLidIsLaidByWhatItsScansShowWhereTheyMeet)
{
    layDocuments(9, 11);
}

TEST(SingleRowStitch, ADocumentShadowedByTheLidAlongItsFootOrRightSideIsLaidByWhatItsScansShowWhereTheyMeet)
{
    layDocuments(11, 13);
}

TEST(SingleRowStitch, ADocumentLitEvenlyOrDeeplyShadowedByTheLidIsLaidByWhatItsScansShowWhereTheyMeet)
{
    layDocuments(13, documentCases().size());
}

TEST(SingleRowStitch, AReplacedImageTakesTheOldOnesPlace)
{
    std::vector<Camera> cameras = row(normalLens, 3, 17);
    RowProject row(cameras);
    ASSERT_TRUE(row.stitch());
    const std::vector<int> geometry = geometryOf(row);
    const QImage before = row.render();

    row.engine.images[0]->selected = true;
    EXPECT_EQ(row.engine.replaceImages(writePhotographs(row.folder, {smallRow()[0]}, Scene(), "other")),
              replaceSizeDiffers);
    cameras[0].exposure = -2;
    EXPECT_EQ(row.engine.replaceImages(writePhotographs(row.folder, {cameras[0]}, Scene(), "dark")), 1);
    ASSERT_TRUE(row.engine.Stitch(false));
    EXPECT_EQ(geometryOf(row), geometry);

    const QImage after = row.render();
    const QRect left(0, 0, 100, 250), right(before.width() - 100, 0, 100, 250);
    EXPECT_GT(meanDifference(after.copy(left), before.copy(left)), 20);
    EXPECT_LT(meanDifference(after.copy(right), before.copy(right)), 1);
}

TEST(SingleRowStitch, AReplacedImageLeavesNoTraceInItsNeighbour)
{
    std::vector<Camera> cameras = row(normalLens, 2, 26);
    cameras[0].exposure = -2;
    for (const bool whileAligning : {false, true}) {
        RowProject row(cameras);
        ASSERT_TRUE(row.stitch() && (!whileAligning || row.engine.restoreGAligned()));
        const QImage darkened = toQImage(*row.engine.images.workImg(1));

        row.engine.images[0]->selected = true;
        ASSERT_EQ(row.engine.replaceImages(writePhotographs(row.folder, test::row(normalLens, 1, 0), Scene(), "new")),
                  1);
        ASSERT_TRUE(row.engine.Stitch(false));
        const QRect edge(5, 50, 30, 200);
        EXPECT_GT(meanDifference(toQImage(*row.engine.images.workImg(1)).copy(edge), darkened.copy(edge)), 20)
            << whileAligning;
        EXPECT_FALSE(row.engine.overlaps[0]->inManualBlend());
    }
}

TEST(SingleRowStitch, ACancelOrAFullDiskLeavesTheImagesAsLoaded)
{
    RowProject row;
    ASSERT_TRUE(row.load());
    const PanoImage loaded(row.engine.images.workImg(1));
    for (const Step cancelAt : {Step::empty, Step::matched, Step::blended}) {
        const InterfaceOverride restore;
        std::wstring message;
        PanoInterface->progressProcs.progMsgBoxError = [&](const std::wstring& text, const std::wstring&) {
            message = text;
            return buttonOk;
        };
        if (cancelAt == Step::empty)
            PanoInterface->panoTempPath = [&] { return row.folder.file("nowhere/"); };
        else
            PanoInterface->progressProcs.canceled = [&] { return row.engine.status.processingStep >= cancelAt; };
        row.config.focalMode = FocalMode::fixed;

        EXPECT_FALSE(row.engine.Stitch(/*is360=*/true));
        // Only the full disk is news to the user.
        EXPECT_EQ(message.find(L"temporärer") != message.npos, cancelAt == Step::empty) << message;
        EXPECT_EQ(row.engine.status.processingStep, Step::imagesLoaded);
        ASSERT_EQ(row.engine.images.size(), 3);
        EXPECT_TRUE(samePixels(*row.engine.images.workImg(1), loaded));
    }
}

TEST(SingleRowStitch, RunningOutOfMemoryStopsWithAMessageAndLeavesTheImagesToStitchAgain)
{
    // The memory runs out at a later stage the higher the ceiling. It ended the program before.
    if (!HeapPeak::measures())
        GTEST_SKIP() << "this build does not count its heap";
    for (const tPanoramaType type : {tPanoramaType::singleRow, tPanoramaType::document}) {
        SCOPED_TRACE(testing::Message() << "type " << int(type));
        const auto loaded = [type] {
            auto row = std::make_unique<RowProject>(test::row(normalLens, 4, 26));
            row->engine.setPanoType(type);
            EXPECT_TRUE(row->load());
            return row;
        };
        const std::unique_ptr<RowProject> clean = loaded();
        ASSERT_TRUE(clean->engine.Stitch(/*is360=*/false));

        const std::unique_ptr<RowProject> row = loaded();
        const _panoconfig settings = row->config;
        const PanoImage asLoaded(row->engine.images.workImg(1));
        int failures = 0;
        for (int64_t ceiling = 64 << 10;; ceiling = ceiling * 3 / 2) {
            SCOPED_TRACE(testing::Message() << (ceiling >> 10) << " KB");
            const InterfaceOverride restore;
            std::wstring message;
            PanoInterface->progressProcs.progMsgBoxError = [&](const std::wstring& text, const std::wstring&) {
                message = text;
                return buttonOk;
            };
            bool stitched = false;
            {
                const HeapCeiling limit(ceiling);
                stitched = row->engine.Stitch(/*is360=*/false);
            }
            if (stitched)
                break;
            ++failures;
            EXPECT_EQ(message, PanoramaBase::alignmentOutOfMemoryText().toStdWString());
            EXPECT_EQ(row->engine.status.processingStep, Step::imagesLoaded);
            EXPECT_TRUE(samePixels(*row->engine.images.workImg(1), asLoaded));
            // As after a cancel, the settings go back to the defaults.
            row->config = settings;
            ASSERT_TRUE(row->engine.Stitch(/*is360=*/false));
            EXPECT_EQ(geometryOf(*row), geometryOf(*clean));
            row->engine.reset();
            row->config = settings;
            ASSERT_LT(ceiling, int64_t(1) << 30);
        }
        EXPECT_GT(failures, 2);
    }
}

} // namespace
} // namespace vlx::test
