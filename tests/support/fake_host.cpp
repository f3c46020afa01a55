/*
 * Registers the fake and its hidden widget as the main window for as long as the object lives, and
 * makes actions and menus on demand in one map that owns them.
 */
#include "support/fake_host.h"

#include <QAction>
#include <QMenu>

namespace vlx::test {

FakeHost::FakeHost()
{
    setMainWindow(&widget_, this);
}

FakeHost::~FakeHost()
{
    setMainWindow(nullptr, nullptr);
}

int FakeHost::calls(const std::string& operation) const
{
    const auto found = calls_.find(operation);
    return found == calls_.end() ? 0 : found->second;
}

QAction* FakeHost::action(const char* name) const
{
    // The prefix keeps an action and a menu of the same name apart, so that the cast below matches
    // the type made.
    std::unique_ptr<QObject>& made = made_[std::string("action:") + name];
    if (!made) {
        made = std::make_unique<QAction>(name);
        made->setObjectName(name);
    }
    return static_cast<QAction*>(made.get());
}

QMenu* FakeHost::menu(const char* name) const
{
    std::unique_ptr<QObject>& made = made_[std::string("menu:") + name];
    if (!made) {
        made = std::make_unique<QMenu>();
        made->setObjectName(name);
    }
    return static_cast<QMenu*>(made.get());
}

bool FakeHost::saveProjectAs(ProjectView*, const QString&, const SaveErrorHandler&)
{
    count("saveProjectAs");
    return false;
}

} // namespace vlx::test
