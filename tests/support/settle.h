#pragma once

#include <QCoreApplication>
#include <QEvent>

namespace vlx::test {

/// Delivers all pending events, deferred deletions included.
inline void settle()
{
    // Handlers post further events.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace vlx::test
