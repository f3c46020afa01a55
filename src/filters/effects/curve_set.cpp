/*
 * Stores, restores and applies a set of four tone curves. In each channel, curve is the table that
 * gets applied, table keeps the free-hand drawing, and points holds the nodes of the other modes.
 * Two formats share the table and point helpers: the block with 32-bit coordinates and the file
 * with single bytes. Both readers fill a copy of the set and assign it only after all checks, so a
 * failed read leaves the curves as they were.
 */
#include "filters/effects/curve_set.h"

#include "core/io/binary_writer.h"
#include "filters/effects/tone_table.h"

namespace velfx {
namespace {

using vlx::BinaryReader;
using vlx::BinaryWriter;
using vlx::tCurveMode;

constexpr uint32_t blockMagic = 0x4E4E4E4E;
constexpr size_t blockPadding = 4;
constexpr std::array<uint8_t, 3> fileMagic{'P', 'C', 'V'};

// Rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. Clamping first keeps the conversion
// in range and turns a NaN into 0.
uint8_t toByte(float value)
{
    return uint8_t(clampToUnit(value) * 255 + 0.5f);
}

void writeTable(BinaryWriter& out, const CurveChannel::Table& table)
{
    for (const float value : table)
        out.write(toByte(value));
}

void readTable(BinaryReader& in, CurveChannel::Table& table)
{
    for (float& value : table)
        value = float(in.get<uint8_t>()) / 255;
}

template <class Coordinate>
void writePoints(BinaryWriter& out, const CurveChannel& curve)
{
    out.writeAs<int32_t>(curve.points.size());
    for (const auto& [x, y] : curve.points)
        out.writeAs<Coordinate>(toByte(x), toByte(y));
}

template <class Coordinate>
void readPoints(BinaryReader& in, CurveChannel& curve)
{
    const size_t count = in.getCount(2 * sizeof(Coordinate));
    // Checked before the resize, so a damaged count never decides how much memory is requested.
    if (count < 2 || count > CurveChannel::maxPoints)
        return in.fail();

    curve.points.resize(count);
    for (auto& [x, y] : curve.points) {
        // A 32-bit coordinate can lie outside 0 to 255; 510 would give 2 and is limited to 1.
        x = clampToUnit(float(in.get<Coordinate>()) / 255);
        y = clampToUnit(float(in.get<Coordinate>()) / 255);
    }
    // Points with equal x pass; only a step backwards is refused.
    if (!std::ranges::is_sorted(curve.points, {}, &vlx::tpointf::x))
        in.fail();
}

void readCurrentBlock(BinaryReader& in, _CurveStruct& set)
{
    in.read(set.mode, set.channel);
    for (CurveChannel& curve : set.curves) {
        readTable(in, curve.table);
        readTable(in, curve.curve);
    }
    // The point lists vary in length and therefore follow the fixed-size tables of all four
    // curves.
    for (CurveChannel& curve : set.curves)
        readPoints<int32_t>(in, curve);
}

/// Old projects hold a memory image, master first, in which only addresses remain of the points.
void readOldBlock(BinaryReader& in, _CurveStruct& set)
{
    constexpr size_t pointListBytes = 24;
    // readBlock has already consumed four bytes looking for the magic number, which in this layout
    // are part of the data.
    in.seek(0);
    for (const int index : {_CurveStruct::master, 0, 1, 2}) {
        in.skip(pointListBytes);
        for (CurveChannel::Table* table : {&set.curves[index].curve, &set.curves[index].table}) {
            in.readAll(*table);
            // These are raw floats rather than bytes, so they may hold anything; clamping brings
            // them to 0 to 1, with NaN as 0.
            std::ranges::transform(*table, table->begin(), clampToUnit);
        }
    }
    // Channel comes before mode here, the reverse of the current block.
    in.read(set.channel, set.mode);
}

bool isSound(const _CurveStruct& set)
{
    return set.mode >= tCurveMode::freeHand && set.mode <= tCurveMode::lines && set.channel >= 0 &&
           set.channel <= _CurveStruct::master;
}

} // namespace

_CurveStruct::_CurveStruct()
{
    for (int index = 0; index <= master; ++index) {
        straighten(index);
        // straighten leaves the free-hand table alone, so it is filled here.
        curves[index].table = curves[index].curve;
    }
}

void _CurveStruct::apply(const _EffectRecord& record) const
{
    applyChannelCurves(record, {curves[0].curve, curves[1].curve, curves[2].curve, curves[master].curve});
}

void _CurveStruct::straighten(int index)
{
    curves[index].points = CurveChannel().points;
    curves[index].curve = tabulate<CurveChannel::entries>([](float value) { return value; });
}

void _CurveStruct::setMode(tCurveMode newMode)
{
    for (CurveChannel& curve : curves) {
        // While free-hand mode is active, the drawing is in curve and has to be saved before
        // render is called for the new mode. The member mode must keep its old value until the
        // loop ends, or the test would fail for the later curves.
        if (mode == tCurveMode::freeHand)
            curve.table = curve.curve;
        curve.render(newMode);
    }
    mode = newMode;
}

std::vector<uint8_t> _CurveStruct::block() const
{
    BinaryWriter out;
    out.write(blockMagic, mode, channel);
    for (const CurveChannel& curve : curves) {
        writeTable(out, curve.table);
        writeTable(out, curve.curve);
    }
    for (const CurveChannel& curve : curves)
        writePoints<int32_t>(out, curve);
    out.writeZeros(blockPadding);
    return out.bytes();
}

bool _CurveStruct::readBlock(std::span<const uint8_t> bytes)
{
    BinaryReader in(bytes);
    // Starting from the present set also keeps the points when an old block, which has none to
    // offer, is read.
    _CurveStruct set = *this;
    if (in.get<uint32_t>() == blockMagic)
        readCurrentBlock(in, set);
    else
        readOldBlock(in, set);

    if (!in.ok() || !isSound(set))
        return false;
    *this = std::move(set);
    return true;
}

std::vector<uint8_t> _CurveStruct::file() const
{
    BinaryWriter out;
    out.writeAll(fileMagic);
    out.writeAs<uint8_t>(mode);
    for (const CurveChannel& curve : curves) {
        if (mode == tCurveMode::freeHand)
            writeTable(out, curve.curve);
        else
            writePoints<uint8_t>(out, curve);
    }
    return out.bytes();
}

bool _CurveStruct::readFile(std::span<const uint8_t> bytes)
{
    BinaryReader in(bytes);
    if (!std::ranges::equal(in.take(fileMagic.size()), fileMagic))
        return false;

    _CurveStruct set = *this;
    const auto storedMode = tCurveMode(in.get<uint8_t>());
    for (CurveChannel& curve : set.curves) {
        if (storedMode == tCurveMode::freeHand) {
            readTable(in, curve.curve);
            // setMode saves curve to table only when the set was in free-hand mode before, so the
            // drawing is stored here for the other case.
            curve.table = curve.curve;
        } else {
            readPoints<uint8_t>(in, curve);
        }
    }
    if (!in.ok() || storedMode > tCurveMode::lines)
        return false;
    // Called on a set that still has its former mode, so a free-hand drawing in use is saved
    // before curves are rendered from the loaded points.
    set.setMode(storedMode);
    *this = std::move(set);
    return true;
}

} // namespace velfx
