/*
 * Sets up and tears down what the main window relies on, and turns the desktop's open requests
 * into events for that window. The interface language comes from the settings file while the
 * services are being constructed.
 */
#include "ui/shell/application.h"

#include "color/icc/color_management.h"
#include "core/text/locale_text.h"
#include "formats/camera/cam_db.h"
#include "photo/options/registration_config.h"
#include "ui/services/folders.h"
#include "ui/services/settings_file.h"
#include "ui/services/shell_events.h"
#include "ui/shell/callback_table.h"
#include "ui/shell/main_window.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui/widgets/language/translator.h"

#include <QDir>
#include <QFileOpenEvent>

#include <clocale>

bool PanoApplication::event(QEvent* event)
{
    if (event->type() != QEvent::FileOpen)
        return QApplication::event(event);
    if (DavoRado) {
        DavoRado->startupPending = false;
        // The path is copied into an event of its own, since the desktop's event is valid only
        // during this call. Posting lets this function return before the project is opened.
        postEvent(DavoRado, new OpenProjectEvent(static_cast<QFileOpenEvent*>(event)->file().toStdWString()));
    }
    event->accept();
    return true;
}

QString storedLanguage()
{
    QString locale = QString::fromStdWString(iniReadString(L"Form", L"LanguageLocale", L"0", settingsFile()));
    // The text "0" stands for no stored locale. The number is then an index into the list: 2 gives
    // "de-DE", while 7 or -1 is out of range and gives "0" again.
    if (locale != "0")
        return locale;
    // Older versions stored a number.
    return QStringList{"system", "en-US", "de-DE", "fr-FR"}.value(
        iniReadInteger(L"Form", L"Language", 0, settingsFile()), locale);
}

ProgramServices::ProgramServices()
{
    // Qt has adopted the user's locale, but stored numbers keep their decimal point.
    // This runs before the program starts any thread.
    std::setlocale(LC_NUMERIC, "C"); // NOLINT(concurrency-mt-unsafe)
    vlx::initLocaleEnv();

    QCoreApplication::setOrganizationName("Norrvik");
    // This is where a macOS bundle keeps its libraries. The folder is tested first because
    // canonicalPath() is empty for one that does not exist.
    if (const QDir frameworks(QCoreApplication::applicationDirPath() + "/../Frameworks"); frameworks.exists())
        QCoreApplication::addLibraryPath(frameworks.canonicalPath());
    initPaths();
    initPanoInterface();

    vlx::ColorManagement::init();
    InitRegistrationConfig(&GlobalRegConfig, _REGISTRATION_CONFIG::defaultQuality);
    cameras_ = std::make_unique<vlx::CamDB>(ExeDir + L"camdb.dat", AppDataDir + L"camdb.dat");
    // The global only borrows the database; cameras_ owns it.
    vlx::Digicams = cameras_.get();

    tTranslator::init(qApp);
    tTranslator::install(storedLanguage());
    IconList::initialize();
}

ProgramServices::~ProgramServices()
{
    // Cleared before the database is destroyed, so that the global never points to a deleted
    // object.
    vlx::Digicams = nullptr;
    cameras_.reset();
    vlx::ColorManagement::exit();
}
