#pragma once

#include "core/resample/interpolation.h"

#include <QComboBox>

/// Offers the ways of interpolating a rendering, with the recommended one in bold.
class InterpolationBox : public QComboBox {
public:
    explicit InterpolationBox(QWidget* parent = nullptr);

    vlx::tInterpolationMode mode() const;
    /// A mode that is not on offer selects the recommended one.
    void setMode(vlx::tInterpolationMode mode);
};
