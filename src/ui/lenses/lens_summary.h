#pragma once

// The rich text in which both lens dialogs list their numbers, coloured to suit the theme.

#include <QString>

#include <span>

QString captionText(const QString& html);
QString valueText(const QString& html);
/// With four decimals, between commas.
QString coefficientsText(std::span<const double> coefficients);
