#include "model/engine/memory_text.h"

#include "core/text/locale_text.h"

#include <QObject>

#include <cmath>

namespace vlx {

QString memoryText(int64_t bytes)
{
    constexpr int64_t kilobyte = 1 << 10, megabyte = 1 << 20, gigabyte = 1 << 30;
    constexpr long long perUnit = 1024; ///< of each unit in the next
    // Rounded in the unit that it reads in, an amount just under the next unit would read as 1024 of this one.
    const auto rounded = [bytes](int64_t unit) { return std::llround(double(bytes) / double(unit)); };
    // A limit given in bytes where megabytes were meant would otherwise read "0 MB". English says "1 byte".
    if (bytes == 1)
        return QObject::tr("1 Byte");
    if (bytes < kilobyte)
        return QObject::tr("%1 Byte").arg(bytes);
    if (rounded(kilobyte) < perUnit)
        return QObject::tr("%1 KB").arg(rounded(kilobyte));
    if (rounded(megabyte) < perUnit)
        return QObject::tr("%1 MB").arg(rounded(megabyte));
    return QObject::tr("%1 GB").arg(QString::fromStdString(locale_sprintf("%.1f", double(bytes) / double(gigabyte))));
}

} // namespace vlx
