/*
 * Finds the translation catalogues of this version and installs one of them together with Qt's
 * own. init() must come before install(), which relies on the folder, the list, the system locale
 * and the application recorded there. All state is static, and index 0 stands for the automatic
 * choice throughout.
 */
#include "ui/widgets/language/translator.h"

#include <QApplication>
#include <QDir>

#include <algorithm>

namespace {

const char* const followSystem = "system";
const char* const catalogueVersion = "version4.2";

// A catalogue describes itself through its translations of these.
const char* const versionKey = QT_TRANSLATE_NOOP("QTranslator", "languageVersion");
const char* const nameKey = QT_TRANSLATE_NOOP("QTranslator", "languageName");
const char* const localeKey = QT_TRANSLATE_NOOP("QTranslator", "languageLocale");

// Gives an empty string if the catalogue lacks the key, so a file without a version fails the
// check in init().
QString describe(const QTranslator& catalogue, const char* key)
{
    return catalogue.translate("QTranslator", key);
}

QString localeOf(const QTranslator& catalogue)
{
    return describe(catalogue, localeKey).replace('_', '-');
}

} // namespace

QList<tLanguage> tTranslator::languageList;
int tTranslator::currentIndex = 0;
QString tTranslator::systemLocale;
QApplication* tTranslator::application = nullptr;
QString tTranslator::catalogueFolder;
QTranslator tTranslator::translator;
QTranslator tTranslator::translator2;

void tTranslator::init(QApplication* app, const QString& folder)
{
    application = app;
    catalogueFolder = folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
    currentIndex = 0;
    languageList = {{QString(), "automatisch", followSystem}};

    for (const QString& file : QDir(catalogueFolder).entryList({"vexlora*.qm"}, QDir::Files, QDir::Name)) {
        QTranslator catalogue;
        if (catalogue.load(file, catalogueFolder) && describe(catalogue, versionKey) == catalogueVersion)
            languageList.append({file, describe(catalogue, nameKey), localeOf(catalogue)});
    }

    const QLocale system = QLocale::system();
    systemLocale = system.uiLanguages().value(0, system.name());
}

void tTranslator::install(const QString& locale)
{
    // "system" belongs to entry 0, which findLocale() skips; it therefore counts as not listed and
    // leads to the system locale.
    const bool listed = findLocale(locale) > 0;
    QLocale language(listed ? locale : systemLocale);

    // Whoever speaks none of our languages is better served by English than by the German sources.
    if (!translator.load(language, "vexlora", "_", catalogueFolder, ".qm") && language.language() != QLocale::German) {
        language = QLocale(QLocale::English);
        translator.load(language, "vexlora", "_", catalogueFolder, ".qm");
    }
    // Loaded after the fallback, so that Qt's texts are sought in the same language as the
    // program's.
    translator2.load(language, "qtbase", "_", catalogueFolder, ".qm");

    // Looks up the locale that the loaded catalogue states, which may differ from the one
    // requested; the -1 of a failed search becomes 0. An automatic choice stays 0 whatever was
    // loaded.
    currentIndex = listed ? std::max(findLocale(localeOf(translator)), 0) : 0;
    application->installTranslator(&translator);
    application->installTranslator(&translator2);
}

QString tTranslator::currentLocale()
{
    // The index is public and may be out of range; it is then reset for good.
    if (currentIndex < 0 || currentIndex >= languageList.size())
        currentIndex = 0;
    return currentIndex == 0 ? followSystem : languageList[currentIndex].locale;
}

int tTranslator::findLocale(const QString& locale)
{
    for (int index = 1; index < languageList.size(); ++index)
        if (languageList[index].locale == locale)
            return index;
    return -1;
}
