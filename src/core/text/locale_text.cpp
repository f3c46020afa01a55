/*
 * Formats text with the user's decimal separator and converts between Latin-1 and wide text. Both
 * printf functions turn their format into a QString and share formatLocalized(), which reads
 * defaultLocaleMac; initLocaleEnv() sets that string without a lock, so it has to run before other
 * threads format.
 */
#include "core/text/locale_text.h"

#include "core/text/utf8_locale.h"

#include <QLocale>
#include <QRegularExpression>

#include <cstdarg>

namespace vlx {
namespace {

/// Brackets every floating-point conversion with a character that no text contains, formats, and then changes the
/// decimal points inside the brackets only.
QString formatLocalized(QString format, va_list arguments)
{
    // "%%" is matched first and skipped, so that the "f" of "%%f" stays plain text.
    static const QRegularExpression floatConversion(R"(%%(*SKIP)(*FAIL)|(%[-+ #0-9.*]*[lL]?[eEfFgG]))");
    const QChar bracket(1);
    format.replace(floatConversion, bracket + QStringLiteral("\\1") + bracket);
    const QByteArray narrowFormat = format.toUtf8();

    const Utf8Locale locale;
    // The first vsnprintf() only measures, but it uses up its list, hence the copy.
    va_list trial;
    va_copy(trial, arguments);
    std::string text(std::max(std::vsnprintf(nullptr, 0, narrowFormat, trial), 0), '\0');
    va_end(trial);
    std::vsnprintf(text.data(), text.size() + 1, narrowFormat, arguments);

    QStringList pieces = QString::fromStdString(text).split(bracket);
    const QChar separator = QLocale(QString::fromStdString(defaultLocaleMac)).decimalPoint();
    // split() leaves the bracketed numbers at the odd indexes: "v1.0 %.1f" with 2.5 gives "v1.0 ",
    // "2.5" and "", and only the "2.5" becomes "2,5" for German. While the locale name is empty,
    // the points stay.
    for (int number = 1; number < pieces.size() && !defaultLocaleMac.empty(); number += 2)
        pieces[number].replace('.', separator);
    return pieces.join(QString());
}

} // namespace

std::string defaultLocaleMac;

void initLocaleEnv()
{
    defaultLocaleMac = QLocale::system().name().toStdString();
}

std::string locale_sprintf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const QString text = formatLocalized(QString::fromUtf8(format), arguments);
    va_end(arguments);
    return text.toStdString();
}

std::wstring locale_swprintf(const wchar_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const QString text = formatLocalized(QString::fromWCharArray(format), arguments);
    va_end(arguments);
    return text.toStdWString();
}

std::wstring StringToWStringAscii(const std::string& text)
{
    return QString::fromLatin1(text.data(), int(text.size())).toStdWString();
}

std::string WStringToStringAscii(const std::wstring& text)
{
    std::string bytes;
    // The cast keeps a negative wchar_t from passing as Latin-1.
    for (const wchar_t character : std::wstring_view(text.c_str()))
        bytes += uint32_t(character) <= 0xFF ? char(character) : '?';
    return bytes;
}

} // namespace vlx
