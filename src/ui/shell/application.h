#pragma once

#include <QApplication>

#include <memory>

namespace vlx {
class CamDB;
}

/// Hands the desktop's requests to open a file to the main window.
class PanoApplication : public QApplication {
public:
    using QApplication::QApplication;

protected:
    bool event(QEvent* event) override;
};

/// What the main window stands on, for its lifetime: folders, callback table, colour management, registration
/// settings, camera database, interface language and icons, made in this order. The camera database goes first and
/// colour management last. Needs the application object.
class ProgramServices {
public:
    ProgramServices();
    ~ProgramServices();

private:
    std::unique_ptr<vlx::CamDB> cameras_;
};

/// The locale that the settings file asks for; "0" if it names none that is known.
QString storedLanguage();
