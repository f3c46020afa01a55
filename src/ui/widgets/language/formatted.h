#pragma once

#include <QRegularExpression>
#include <QStringList>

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

/// Fills the "%ls", "%s" and "%d" of a translated text in order, with texts of any length and whole numbers.
/// A translation with too few or too many placeholders does no harm.
template <class... Values>
QString formatted(QString pattern, const Values&... values)
{
    static const QRegularExpression placeholder("%(ls|s|d)");
    int position = 0;
    for (const QString& text : QStringList{placeholderText(values)...}) {
        const QRegularExpressionMatch match = placeholder.match(pattern, position);
        if (!match.hasMatch())
            break;
        pattern.replace(match.capturedStart(), match.capturedLength(), text);
        position = match.capturedStart() + text.size();
    }
    return pattern;
}
