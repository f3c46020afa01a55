#pragma once

#include <QSpinBox>

// These put a value into a spin box without a signal. A box that has the value already is left alone, because setting
// it would reformat what the user is typing.

inline void showValue(QDoubleSpinBox* box, double value)
{
    const QSignalBlocker blocker(box);
    if (QString::number(value, 'f', box->decimals()).toDouble() != box->value())
        box->setValue(value);
}

inline void showValue(QSpinBox* box, int value)
{
    const QSignalBlocker blocker(box);
    if (value != box->value())
        box->setValue(value);
}
