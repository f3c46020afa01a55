#include "model/engine/memory_text.h"

#include "core/text/locale_text.h"

#include <QObject>

#include <cmath>
#include <utility>

namespace vlx {

namespace {

constexpr int64_t kilobyte = 1 << 10, megabyte = 1 << 20, gigabyte = 1 << 30;

/// The unit that `bytes` read in, and their number in it; 0 for gigabytes, which read with tenths.
std::pair<int64_t, long long> unitOf(int64_t bytes)
{
    constexpr long long perUnit = 1024; ///< of each unit in the next
    // Rounded in the unit that it reads in, an amount just under the next unit would read as 1024 of this one.
    const auto rounded = [bytes](int64_t unit) { return std::llround(double(bytes) / double(unit)); };
    if (bytes < kilobyte)
        return {1, bytes};
    if (rounded(kilobyte) < perUnit)
        return {kilobyte, rounded(kilobyte)};
    if (rounded(megabyte) < perUnit)
        return {megabyte, rounded(megabyte)};
    return {gigabyte, 0};
}

} // namespace

QString memoryText(int64_t bytes)
{
    // A limit given in bytes where megabytes were meant would otherwise read "0 MB". English says "1 byte", French
    // "0 octet" and "1 octet".
    const auto [unit, count] = unitOf(bytes);
    if (unit == 1)
        return QObject::tr("%n Byte", nullptr, int(count));
    if (unit == kilobyte)
        return QObject::tr("%1 KB").arg(count);
    if (unit == megabyte)
        return QObject::tr("%1 MB").arg(count);
    return QObject::tr("%1 GB").arg(QString::fromStdString(locale_sprintf("%.1f", double(bytes) / double(gigabyte))));
}

int memoryTextCount(int64_t bytes)
{
    const auto [unit, count] = unitOf(bytes);
    return unit == gigabyte ? 2 : int(count);
}

} // namespace vlx
