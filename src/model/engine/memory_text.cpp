#include "model/engine/memory_text.h"

#include "core/text/locale_text.h"

#include <QObject>

#include <cmath>

namespace vlx {

QString memoryText(int64_t bytes)
{
    constexpr double megabyte = 1 << 20, gigabyte = 1 << 30;
    if (double(bytes) < gigabyte)
        return QObject::tr("%1 MB").arg(std::llround(double(bytes) / megabyte));
    return QObject::tr("%1 GB").arg(QString::fromStdString(locale_sprintf("%.1f", double(bytes) / gigabyte)));
}

} // namespace vlx
