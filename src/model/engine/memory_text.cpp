#include "model/engine/memory_text.h"

#include "core/text/locale_text.h"

#include <QObject>

#include <cmath>

namespace vlx {

QString memoryText(int64_t bytes)
{
    constexpr double kilobyte = 1 << 10, megabyte = 1 << 20, gigabyte = 1 << 30;
    // A limit given in bytes where megabytes were meant would otherwise read "0 MB".
    if (double(bytes) < kilobyte)
        return QObject::tr("%1 Byte").arg(bytes);
    if (double(bytes) < megabyte)
        return QObject::tr("%1 KB").arg(std::llround(double(bytes) / kilobyte));
    if (double(bytes) < gigabyte)
        return QObject::tr("%1 MB").arg(std::llround(double(bytes) / megabyte));
    return QObject::tr("%1 GB").arg(QString::fromStdString(locale_sprintf("%.1f", double(bytes) / gigabyte)));
}

} // namespace vlx
