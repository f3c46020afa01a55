#pragma once

#include <QFlags>

/// The groups of tone options that a preset can hold.
enum ppCategory {
    ppTonemapping = 1,
    ppFusion = 2,
    ppLight = 4,
    ppColor = 8,
    ppClarity = 16,
    ppCurves = 32,
    ppBalance = 64,
};

Q_DECLARE_FLAGS(ppCategories, ppCategory)
Q_DECLARE_OPERATORS_FOR_FLAGS(ppCategories)
