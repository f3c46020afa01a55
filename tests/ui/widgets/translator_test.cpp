/*
 * Checks which catalogues tTranslator lists and which language it ends up with. The catalogues
 * come from the program's folder, partly altered and copied to a scratch folder. The list and the
 * system locale are static members, so both tests begin with init().
 */
#include "core/io/atomic_file.h"
#include "support/scratch_folder.h"
#include "ui/widgets/language/translator.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray catalogue(const QString& name)
{
    QFile file(QApplication::applicationDirPath() + '/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Languages, OnlyIntactCataloguesOfThisVersionAreListed)
{
    const vlx::test::ScratchFolder folder;
    // Turns the UTF-16 text 4.2 into 3.0. Both have six bytes, so offsets in the file stay right;
    // the length is given because the bytes contain zeros.
    const QByteArray outdated =
        catalogue("vexlora_fr.qm").replace(QByteArray("\0004\000.\0002", 6), QByteArray("\0003\000.\0000", 6));
    ASSERT_TRUE(vlx::replaceFile(folder.file("vexlora_en.qm"), catalogue("vexlora_en.qm").toStdString()));
    ASSERT_TRUE(vlx::replaceFile(folder.file("vexlora_fr.qm"), outdated.toStdString()));
    ASSERT_TRUE(vlx::replaceFile(folder.file("vexlora_it.qm"), "not a catalogue"));

    tTranslator::init(qApp, folder.qfile(""));
    // Entry 0 is there without a catalogue of its own, so one accepted file makes two entries.
    ASSERT_EQ(tTranslator::languageList.size(), 2);
    EXPECT_EQ(tTranslator::languageList[1].name, "English");
    EXPECT_EQ(tTranslator::findLocale("en-US"), 1);
}

TEST(Languages, AChosenLanguageBecomesCurrentAndAnUnknownSystemLanguageGetsEnglish)
{
    tTranslator::init(qApp);
    tTranslator::install("fr-FR");
    EXPECT_EQ(tTranslator::currentLocale(), "fr-FR");
    EXPECT_EQ(QApplication::translate("QPlatformTheme", "Cancel"), "Annuler");

    // An unlisted locale falls back to the system's. That one has no catalogue either, so the
    // texts are English while the choice still reads "system".
    tTranslator::systemLocale = "ja-JP";
    tTranslator::install("xx-XX");
    EXPECT_EQ(tTranslator::currentLocale(), "system");
    EXPECT_EQ(QApplication::translate("QTranslator", "languageName"), "English");
}

} // namespace
