#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace vlx::test {

/// Plays the user of the next modal window of type `Window`, once that has opened. `act` must close it.
/// The test fails if no such window has opened by the time that this object goes.
template <class Window = QWidget>
class NextModal {
public:
    explicit NextModal(std::function<void(Window&)> act)
    {
        QObject::connect(&poll_, &QTimer::timeout, [this, act = std::move(act)] {
            if (auto* window = dynamic_cast<Window*>(QApplication::activeModalWidget())) {
                poll_.stop();
                act(*window);
            }
        });
        poll_.start(5);
    }

    ~NextModal() { EXPECT_FALSE(poll_.isActive()) << "the expected window never opened"; }

private:
    QTimer poll_;
};

/// The control of a form with this object name. Throws if there is none.
template <class Control>
Control& control(const QObject& form, const char* name)
{
    auto* found = form.findChild<Control*>(name);
    if (!found)
        throw std::invalid_argument(std::string("no control named ") + name);
    return *found;
}

} // namespace vlx::test
