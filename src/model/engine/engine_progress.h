#pragma once

#include "core/interface/pano_interface.h"

#include <QString>

// The engines' way to the progress dialog.
namespace vlx {

inline void showStatus(const QString& text)
{
    PanoInterface->progressProcs.setStatus(text.toStdWString());
}

/// May be called from any thread.
inline void showProgress(double fraction)
{
    PanoInterface->progressProcs.setProgress(fraction);
}

/// May be called from any thread.
inline bool userCancelled()
{
    return PanoInterface->progressProcs.canceled();
}

/// Keeps the dialog alive during work whose extent is not known.
inline void showActivity(double /*fraction*/ = 0)
{
    showProgress(-1);
}

} // namespace vlx
