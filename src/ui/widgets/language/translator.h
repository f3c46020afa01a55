#pragma once

#include <QList>
#include <QTranslator>

class QApplication;

struct tLanguage {
    QString file; ///< in the program folder; empty for the automatic choice
    QString name;
    QString locale; ///< as "de-DE"; "system" for the automatic choice
};

/// The interface languages. One is installed at start-up; choosing another takes effect at the next start.
class tTranslator {
public:
    /// Lists the catalogues in `folder` (by default the program's) that belong to this version. Installs nothing.
    static void init(QApplication* application, const QString& folder = {});

    /// Installs the program's and Qt's catalogues. A locale that is not listed means the system's language.
    static void install(const QString& locale);

    static QString currentLocale();

    /// The index of a catalogue's locale in `languageList`, or -1.
    static int findLocale(const QString& locale);

    /// Entry 0 follows the system's language; then comes one entry per catalogue.
    static QList<tLanguage> languageList;
    static int currentIndex;
    static QString systemLocale;

private:
    static QApplication* application;
    static QString catalogueFolder;
    static QTranslator translator;
    static QTranslator translator2; ///< Qt's own texts
};
