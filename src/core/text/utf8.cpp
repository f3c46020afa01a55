/*
 * Converts through QString with explicit lengths, so that zeros inside the text are kept.
 */
#include "core/text/utf8.h"

#include <QString>

namespace vlx {

std::string toUtf8(std::wstring_view text)
{
    return QString::fromWCharArray(text.data(), int(text.size())).toStdString();
}

std::wstring fromUtf8(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), int(bytes.size())).toStdWString();
}

} // namespace vlx
