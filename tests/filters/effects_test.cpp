/*
 * Runs the effects host as the program would and compares its output with numbers worked out by
 * hand, with its own one-pass result and with a replay from the history. The fixture owns a host
 * with its menu, while free helpers build parameter blocks and test images and flatten images to
 * bytes. Parameter values are state of the host: a test stores a block with setValues and then
 * applies the effect under the same command id. The dialog tests set up their simulated user
 * before the call that opens the dialog.
 */
#include "core/io/binary_writer.h"
#include "core/stream/stream_image.h"
#include "photo/history/img_history.h"
#include "support/file_browser.h"
#include "support/modal.h"
#include "support/mouse.h"
#include "support/scratch_folder.h"
#include "ui/effects/filter_host.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <cstring>
#include <random>

namespace vlx {
namespace {

using test::control;
using test::NextModal;
using Bytes = std::vector<uint8_t>;

// The values run on from firstEffectId without gaps, and tests rely on the order: one loops from
// brightness to unsharpMask and picks out the last two with a comparison against sharpen.
enum Effect { brightness = PFilters::firstEffectId, toneCurve, levels, balance, sharpen, unsharpMask };

template <class... Fields>
Bytes block(Fields... fields)
{
    // The C++ type of each argument matters, so 1.0f and 1.0 are not interchangeable. Two ints and
    // a float make up the 12 bytes of the brightness block.
    BinaryWriter out;
    out.write(fields...);
    return out.bytes();
}

tbaseImageData greyRow(const std::vector<uint8_t>& values)
{
    tbaseImageData image(int(values.size()), 1, tPixelType::rgba8);
    std::ranges::transform(values, image.row<Pixel8>(0), [](uint8_t v) { return Pixel8{v, v, v, 0}; });
    return image;
}

template <class P>
tbaseImageData noise(int width, int height)
{
    // The fixed seed gives two calls with the same type and size equal images, so a test can
    // compare a processed one with an untouched one. unit() runs from 0 to 1 inclusive.
    std::mt19937 dice(7);
    const auto unit = [&] { return float(dice() % 1000) / 999; };
    tbaseImageData image(width, height, P::type);
    for (int y = 0; y < height; ++y)
        for (P& pixel : std::span(image.row<P>(y), width)) {
            for (auto& component : pixel.c)
                component = typename P::Component(unit() * P::maxValue);
            // Asks for opacities from -0.1 to 0.9, so about one pixel in ten gets a value below
            // zero. It comes after the loop so that nothing written there can replace it.
            pixel.setOpacity(unit() - 0.1f);
        }
    return image;
}

Bytes bytesOf(const tbaseImageData& image)
{
    Bytes bytes;
    for (int y = 0; y < image.height(); ++y)
        bytes.insert(bytes.end(), image.getLine(y), image.getLine(y) + image.rowBytes());
    return bytes;
}

class Effects : public testing::Test {
protected:
    Bytes values(int id)
    {
        RawFilterParams params;
        host.getParams(id, &params);
        // Copies the bytes out, so a result kept by a test does not change when other values are
        // set later.
        return {params.data, params.data + params.length};
    }

    void setValues(int id, const Bytes& bytes)
    {
        // Callers name an effect by its command id, but the block carries the stored identifier:
        // the curves are 1802 in the menu and 102 here.
        const RawFilterParams params{host.GetBatchPtr(id)->id, uint32_t(bytes.size()), bytes.data()};
        host.setParams(&params);
    }

    /// The default curves with an inverted red one.
    Bytes invertingRedCurve()
    {
        constexpr int redTable = 268;
        Bytes bytes = values(toneCurve);
        // Swaps entry i with entry 255 - i. Over a table that maps each value to itself, 100 then
        // gives 155.
        std::reverse(&bytes[redTable], &bytes[redTable + 256]);
        return bytes;
    }

    static void press(QWidget& dialog, QDialogButtonBox::StandardButton button)
    {
        control<QDialogButtonBox>(dialog, "buttonBox").button(button)->click();
    }

    QMenu menu;
    // Declared after the menu because it is given the menu's address: members are built in this
    // order and destroyed in the reverse one.
    PFilters host{&menu, &menu, [](int) {}};
};

TEST_F(Effects, TheLibraryOffersSixWithTheirStoredIdentifiers)
{
    // Stored identifier and parameter length of each effect, in the order of the command ids.
    const std::vector<std::pair<int, size_t>> expected{{6, 12}, {102, 2144}, {101, 104}, {100, 44}, {13, 4}, {12, 8}};
    ASSERT_EQ(host.effectCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(std::pair(host.GetBatchPtr(1801 + i)->id, values(1801 + i).size()), expected[i]);
        // The separator at position 4 pushes the last two effects one place down, to 5 and 6.
        EXPECT_EQ(menu.actions()[i < 4 ? i : i + 1]->data(), 1801 + i);
    }
    EXPECT_TRUE(menu.actions()[4]->isSeparator());
    // This size is not the parameter length, which is 8 for the same effect in the table above.
    EXPECT_EQ(host.GetBatchPtr(unsharpMask)->size, 176);
    EXPECT_FALSE(host.HasParameters(1800));
}

TEST_F(Effects, GiveHandWorkedAnswers)
{
    // Keeps the first three entries of each group neutral and sets the fourth. gamma is declared
    // double so that a caller's plain 1 is written with the same type as the 1.0 values before it.
    const auto masterLevels = [](int inLow, int inHi, int outLow, double gamma) {
        return block(0, 0, 0, inLow, 255, 255, 255, inHi, 0, 0, 0, outLow, 255, 255, 255, 255, 1.0, 1.0, 1.0, gamma);
    };
    // grey and red need equal lengths, since one index serves both. Levels from 50..200 onto
    // 100..255 take 100 to 100 + 50 * 155 / 150 = 152, and 0 to 48, because inputs below the low
    // end follow the same line instead of stopping at 100. Sharpening with 0 adds a quarter of the
    // differences to the left and right neighbours, 100 + 40 / 4 = 110; with 2 it adds them whole,
    // giving 140.
    const struct {
        Effect effect;
        Bytes values, grey, red;
    } cases[] = {
        {brightness, block(50, 0, 1.0f), {100}, {150}},
        {brightness, block(0, 32, 1.0f), {100}, {91}},
        {brightness, block(0, 0, 2.0f), {64}, {128}},
        {brightness, block(0, 0, -1.0f), {64}, {64}},
        {toneCurve, invertingRedCurve(), {0, 100}, {255, 155}},
        {levels, masterLevels(50, 200, 100, 1), {0, 30, 50, 100, 200}, {48, 79, 100, 152, 255}},
        {levels, masterLevels(0, 255, 0, 0), {64}, {64}},
        {balance, block(0, 0, 0, 100), {0, 64, 128, 192, 255}, {0, 127, 255, 253, 255}},
        {balance, block(0, 0, 0, 50, 0, 0, 0, 0, 0, true), {100}, {100}},
        {sharpen, block(0), {80, 100, 80}, {75, 110, 75}},
        {sharpen, block(2), {80, 100, 80}, {60, 140, 60}},
        {sharpen, block(3), {80, 100, 80}, {80, 100, 80}},
        {unsharpMask, block(2.0f, 0), {100, 100, 100, 150, 150}, {100, 96, 75, 154, 150}},
        {unsharpMask, block(0.5f, 0), {100, 150}, {100, 150}},
        {unsharpMask, block(1e9f, 0), {90, 90}, {90, 90}},
    };
    for (const auto& c : cases) {
        tbaseImageData image = greyRow(c.grey);
        setValues(c.effect, c.values);
        host.applyFilter(nullptr, image, nullptr, c.effect);
        for (int x = 0; x < image.width(); ++x) {
            EXPECT_EQ(image.row<Pixel8>(0)[x][channel::red], c.red[x]) << "case " << &c - cases;
            // Just the red curve was inverted, so blue has to come through unchanged.
            if (c.effect == toneCurve) {
                EXPECT_EQ(image.row<Pixel8>(0)[x][channel::blue], c.grey[x]);
            }
        }
    }
}

TEST_F(Effects, BandsEqualOnePassKeepAlphaAndAreReplayedFromTheHistory)
{
    const InterfaceOverride restoreTable;
    host.serve(*PanoInterface);
    const std::map<Effect, Bytes> settings{{brightness, block(20, 30, 1.4f)},
                                           {toneCurve, invertingRedCurve()},
                                           {levels, block(30, 10, 5, 20)},
                                           {balance, block(40, -30, 10, 5)},
                                           {sharpen, block(1)},
                                           {unsharpMask, block(30.0f, 2)}};
    // The argument is passed for its type alone; the fold at the end of the test calls this once
    // for each pixel format.
    const auto check = [&]<class P>(P) {
        for (const auto& [id, bytes] : settings) {
            const Bytes defaults = values(id);
            setValues(id, bytes);
            tbaseImageData banded = noise<P>(12, 90), replayed = noise<P>(12, 90);
            Bytes onePass(bytesOf(banded).size());
            // Writes to a separate buffer, so banded still holds the source when applyFilter works
            // on it in place.
            host.Effect(id, {.image = &banded, .destination = onePass.data()});

            ImgHistory history;
            host.applyFilter(nullptr, banded, &history, id);
            EXPECT_TRUE(bytesOf(banded) == onePass) << id;
            // Rules out an effect that merely copies its input, which would satisfy the comparison
            // above.
            EXPECT_FALSE(bytesOf(banded) == bytesOf(replayed)) << id;
            for (int x = 0; x < 12; ++x) {
                // replayed has not been processed yet, so it still shows what banded held before
                // the effect.
                const P before = replayed.row<P>(40)[x], after = banded.row<P>(40)[x];
                // An empty pixel stays empty to the bit, whatever the float values that it holds.
                // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
                EXPECT_TRUE(before.isEmpty() ? std::memcmp(&after, &before, sizeof(P)) == 0
                                             : float(after[3]) == float(before[3]))
                    << id;
            }

            // With the defaults back in the host, the replay can match only if the values come
            // from the history. The last check shows that replaying leaves the host's own values
            // alone.
            setValues(id, defaults);
            ASSERT_TRUE(history.apply(&replayed, nullptr, 1));
            EXPECT_TRUE(bytesOf(replayed) == onePass) << id;
            EXPECT_EQ(values(id), defaults) << id;
        }
    };
    std::apply([&](auto... pixel) { (check(pixel), ...); }, std::tuple<Pixel8, Pixel16, PixelHalf, PixelFloat>());
}

TEST_F(Effects, OddFloatValuesStayDarkAndEveryRowIsReleased)
{
    for (int id = brightness; id <= unsharpMask; ++id) {
        VxRenderer::StreamImage image(3, 1, tPixelType::rgbaFloat);
        const float odd = id >= sharpen ? 0 : NAN;
        // The row lock is a temporary that ends with this statement, so the row is free again
        // before the filter runs.
        std::ranges::copy(std::array<PixelFloat, 3>{{{-1, odd, 0, 1}, {50, 50, 50, 1}, {0, 0, 0, 1}}},
                          LockedRow<PixelFloat>(image, 0).data());
        host.applyFilter(nullptr, image, nullptr, id);
        EXPECT_EQ(image.sanityCheck(), 0);
        EXPECT_EQ(LockedRow<const PixelFloat>(image, 0)[0], (PixelFloat{0, 0, 0, 1})) << id;
    }
}

TEST_F(Effects, DamagedCurveBlocksChangeNothing)
{
    constexpr int mode = 4, firstCount = 2060, firstX = 2064;
    const Bytes defaults = values(toneCurve), sound = invertingRedCurve();
    std::vector<Bytes> damaged{{sound.begin(), sound.end() - 8}, Bytes(100, 1), Bytes(8296, 0x7F)};
    // Each entry spoils one byte of a fresh copy. 0x7F at firstCount + 3, the highest byte of a
    // little-endian int, makes the count enormous.
    for (const auto& [offset, value] : {std::pair{mode, 3}, {firstCount, 1}, {firstCount + 3, 0x7F}}) {
        damaged.push_back(sound);
        damaged.back()[offset] = uint8_t(value);
    }
    damaged.push_back(sound);
    // Exchanges one byte between two values that lie 8 bytes apart.
    std::swap(damaged.back()[firstX], damaged.back()[firstX + 8]);

    for (const Bytes& bytes : damaged) {
        setValues(toneCurve, bytes);
        // A refused block leaves the defaults standing, so each round starts from the same state.
        EXPECT_EQ(values(toneCurve), defaults);
    }
}

TEST_F(Effects, ThePreviewFollowsTheSliderAndOnlyApplyKeepsTheValues)
{
    tbaseImageData image = noise<Pixel8>(900, 700);
    // One colour all over makes the sampled pixel independent of where dragging and resizing move
    // the view. The first component is blue and the third red.
    for (int y = 0; y < image.height(); ++y)
        std::fill_n(image.row<Pixel8>(y), image.width(), Pixel8{10, 50, 100, 3});
    const Bytes pixels = bytesOf(image), defaults = values(brightness);

    // Cancel has to come first: after Apply the host keeps 50, and a later Cancel would no longer
    // find the defaults.
    for (const auto button : {QDialogButtonBox::Cancel, QDialogButtonBox::Apply}) {
        const NextModal<QDialog> user([&](QDialog& dialog) {
            const auto colourOf = [&](const char* view) {
                return control<QWidget>(dialog, view).grab().toImage().pixel(30, 30);
            };
            control<QSlider>(dialog, "brightBar").setValue(50);
            test::Mouse(&control<QWidget>(dialog, "after")).drag({5, 5}, {40, 20});
            dialog.resize(dialog.size() + QSize(30, 20));
            // The preview may lag behind the slider, hence the wait. Adding 50 to red 100, green
            // 50 and blue 10 gives 150, 100 and 60.
            EXPECT_TRUE(QTest::qWaitFor([&] { return colourOf("after") == qRgb(150, 100, 60); }));
            EXPECT_EQ(colourOf("before"), qRgb(100, 50, 10));
            press(dialog, button);
        });
        EXPECT_EQ(host.Parameters(brightness, {&image}), button == QDialogButtonBox::Apply);
        EXPECT_EQ(values(brightness), button == QDialogButtonBox::Apply ? block(50, 0, 1.0f) : defaults);
    }
    EXPECT_TRUE(bytesOf(image) == pixels);
}

TEST_F(Effects, ACurveFileBringsBackItsCurvesAndADamagedOneIsRefused)
{
    // The simulated user works on the widgets of a QFileDialog, which a native dialog would not
    // offer.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const test::ScratchFolder folder;
    const QString path = folder.qfile("Kurve 1.pcv");
    const tbaseImageData image = greyRow({1, 2, 3});
    const auto pickFile = [&](QDialog& dialog, const char* button, const QString& name = {}) {
        // Registered before the click, because the file dialog opens while click() is still
        // running.
        const NextModal<QFileDialog> picker(
            [&](QFileDialog& files) { test::chooseFiles(files, {name.isEmpty() ? path : name}); });
        control<QPushButton>(dialog, button).click();
    };

    const NextModal<QDialog> user([&](QDialog& dialog) {
        auto& modeBox = control<QComboBox>(dialog, "modeBox");
        // A name without its type gets it, or loading would not list the file.
        pickFile(dialog, "saveButton", folder.qfile("Kurve 1"));
        EXPECT_EQ(QFileInfo(path).size(), 36);
        // Moves away from the saved mode, so that the return to 1 must come from the file.
        modeBox.setCurrentIndex(2);
        pickFile(dialog, "openButton");
        EXPECT_EQ(modeBox.currentIndex(), 1);

        modeBox.setCurrentIndex(2);
        // Cuts the 36 bytes to 30. The box must then stay at 2, which shows that a failed load
        // changes nothing.
        QFile::resize(path, 30);
        const NextModal<QMessageBox> complaint([](QMessageBox& box) { box.accept(); });
        pickFile(dialog, "openButton");
        EXPECT_EQ(modeBox.currentIndex(), 2);
        press(dialog, QDialogButtonBox::Cancel);
    });
    host.Parameters(toneCurve, {&image});
}

} // namespace
} // namespace vlx
