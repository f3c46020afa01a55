#pragma once

#include "core/text/locale_text.h"

#include <QRegularExpression>

#include <concepts>
#include <string>

inline QString placeholderText(const QString& text)
{
    return text;
}
inline QString placeholderText(const std::wstring& text)
{
    return QString::fromStdWString(text);
}
inline QString placeholderText(std::integral auto number)
{
    return QString::number(number);
}

/// `placeholder` is the one that the value replaces; it gives the decimals of a fraction.
template <class Value>
QString placeholderText(const Value& value, const QRegularExpressionMatch& placeholder)
{
    if constexpr (std::floating_point<Value>)
        return QString::fromStdString(vlx::locale_sprintf("%.*f", placeholder.captured(2).toInt(), double(value)));
    else
        return placeholderText(value);
}

/// What formatted() fills: "%%" is skipped, and a placeholder captures its kind and the decimals of a fraction.
inline const QRegularExpression& placeholderPattern()
{
    static const QRegularExpression pattern(R"(%%(*SKIP)(*FAIL)|%(ls|s|d|\.(\d)f))");
    return pattern;
}

/// Fills the "%ls", "%s", "%d" and "%.2f" of a translated text in order, with texts of any length, whole numbers and
/// fractions in the user's notation; "%%" is a per cent sign. A translation with too few or too many placeholders does
/// no harm.
template <class... Values>
QString formatted(QString pattern, const Values&... values)
{
    const QRegularExpression& placeholder = placeholderPattern();
    QString result;
    const auto literal = [](QString text) { return text.replace("%%", "%"); };
    const auto fill = [&](const auto& value) {
        const QRegularExpressionMatch match = placeholder.match(pattern);
        if (!match.hasMatch())
            return;
        result += literal(pattern.left(match.capturedStart())) + placeholderText(value, match);
        pattern.remove(0, match.capturedEnd());
    };
    (fill(values), ...);
    return result + literal(pattern);
}
