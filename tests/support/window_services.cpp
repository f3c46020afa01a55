/*
 * Starts the services that dialogs use in dependency order and takes them down again, leaving the
 * globals ready for the next test.
 */
#include "support/window_services.h"

#include "color/icc/color_management.h"
#include "core/text/locale_text.h"
#include "formats/camera/cam_db.h"
#include "photo/options/global_config.h"
#include "photo/options/registration_config.h"
#include "ui/services/folders.h"
#include "ui/services/messages.h"
#include "ui/services/settings_file.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui/widgets/language/translator.h"

#include <QApplication>
#include <QFile>

namespace vlx::test {

WindowServices::WindowServices()
{
    initLocaleEnv();
    initPaths();
    // A settings file left by an earlier test would otherwise carry over into this one.
    QFile::remove(QString::fromStdWString(iniFileOnDisk(settingsFile())));
    ColorManagement::init();
    InitRegistrationConfig(&GlobalRegConfig, _REGISTRATION_CONFIG::defaultQuality);
    cameras_ = std::make_unique<CamDB>(ExeDir + L"camdb.dat", AppDataDir + L"camdb.dat");
    // The global only borrows the database; `cameras_` owns it.
    Digicams = cameras_.get();
    tTranslator::init(qApp);
    tTranslator::install("de-DE"); // the language of the sources
    IconList::initialize();
}

WindowServices::~WindowServices()
{
    // Cleared first, so the global never points to a destroyed database.
    Digicams = nullptr;
    cameras_.reset(); // before colour management, as in the program
    ColorManagement::exit();
    // Tests may change these globals; the next one starts from the defaults.
    Messages::unattended = false;
    globalConfig = {};
}

} // namespace vlx::test
