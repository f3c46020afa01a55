/*
 * Sends engine notes through the debug functions and catches them in a Qt message handler, first
 * with the log category off, then with it on.
 */
#include "core/interface/debug_message.h"
#include "support/main_window.h"

#include <QLoggingCategory>
#include <QScopeGuard>
#include <gmock/gmock.h>

#include <string_view>
#include <thread>

namespace vlx::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Global because a Qt message handler is a plain function and cannot capture a list.
std::vector<std::string> engineNotes;

void keepEngineNotes(QtMsgType, const QMessageLogContext& context, const QString& text)
{
    if (context.category && std::string_view(context.category) == "vexlora.log")
        engineNotes.push_back(text.toStdString());
}

TEST(CallbackTable, EngineNotesReachTheLogOnceItIsSwitchedOn)
{
    MainWindow window;
    engineNotes.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepEngineNotes);
    // Restores handler and filter rules on every way out, so later tests log as before.
    const auto restore = qScopeGuard([previous] {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules({});
    });

    debug_message("unattended runs print nothing");
    EXPECT_THAT(engineNotes, IsEmpty());

    QLoggingCategory::setFilterRules("vexlora.log=true");
    debug_message("P4: 35 mm focal length %.1f ignored", 3.0);
    // Joined first, so that the note has arrived before the list is read.
    std::thread([] { debug_message2("from a helper thread"); }).join();
    EXPECT_THAT(engineNotes, ElementsAre("P4: 35 mm focal length 3.0 ignored", "from a helper thread"));
}

} // namespace
} // namespace vlx::test
