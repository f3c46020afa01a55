#pragma once

// The fixed lists of the projection dialog, with their texts in the user's language, and the last-used list.

#include "geometry/projection_settings.h"

#include <QString>

#include <vector>

struct projectionEntry {
    vlx::tTransformType type;
    QString name;
    QString title;
    QString description;

    /// Title and description as rich text.
    QString explanation() const { return "<h4>" + title + "</h4><p>" + description + "</p>"; }
};

/// The rows of the projection box. The first is the overview, of the type `none`.
std::vector<projectionEntry> projectionEntries();
inline constexpr int overviewRow = 0;
inline constexpr int perspectiveRow = 1;
/// Both perspective types share a row; a type that has none gives the overview's.
int projectionRow(vlx::tTransformType type);

/// The size of a preset only states its shape, and a pan of 0 stands for the middle of the panorama.
struct projectionExample {
    QString name;
    vlx::ProjectionSettings settings;
};

std::vector<projectionExample> projectionPresets();

/// Moves the slots in use of the program-wide list to its front.
void validateLastUsedList();
/// Puts `settings` at the head of that list, unless it is listed already.
void addSettingToLastUsed(const vlx::ProjectionSettings& settings);
/// A line for the last-used box, or with `html` its tool tip.
QString describeSettings(const vlx::ProjectionSettings& settings, bool html);
