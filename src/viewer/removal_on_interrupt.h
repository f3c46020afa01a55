#pragma once

#include <QString>

namespace quorfx {

/// While a folder is armed, SIGINT and SIGTERM first remove it with all it holds, with system calls only, and then end
/// the program as they would have: through the handler that was there before, or as the signal says. A signal that
/// the program ignores stays ignored. One folder at a time; arm and disarm from one thread. The handlers are installed
/// by the first arming and stay.
void armRemovalOnInterrupt(const QString& folder);
void disarmRemovalOnInterrupt();

} // namespace quorfx
