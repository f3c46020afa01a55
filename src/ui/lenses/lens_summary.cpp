/*
 * Wraps HTML in a coloured span, dark on the light theme and light on the dark one.
 */
#include "ui/lenses/lens_summary.h"

#include "photo/options/global_config.h"

#include <QStringList>

namespace {

QString coloured(const QString& html, const char* onLight, const char* onDark)
{
    // The html goes in unescaped, so callers escape plain text first. One arg() call fills both
    // places, so a "%1" within the html stays untouched.
    return QString(R"(<span style="color: %1;">%2</span>)").arg(vlx::globalConfig.darkTheme ? onDark : onLight, html);
}

} // namespace

QString captionText(const QString& html)
{
    return coloured(html, "#444444", "#bbbbbb");
}

QString valueText(const QString& html)
{
    return coloured(html, "#303030", "#d0d0d0");
}

QString coefficientsText(std::span<const double> coefficients)
{
    QStringList numbers;
    for (const double coefficient : coefficients)
        numbers << QString::number(coefficient, 'f', 4);
    return valueText(numbers.join(", "));
}
