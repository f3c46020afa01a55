/*
 * Checks how preferences travel between the settings file and globalConfig, and how the folder for
 * temporary files is chosen and emptied. Settings are read when a window starts and written when
 * it closes; the function given to restart() runs between the two, where a test can inspect or
 * change the file. Other tests skip the restart and call the reading and writing functions
 * directly. The folder tests change the global paths and then look at what is left on disk.
 */
#include "color/icc/color_management.h"
#include "core/platform/shared_folder.h"
#include "support/main_window.h"
#include "ui/services/folders.h"
#include "ui/services/settings_file.h"
#include "ui/services/temp_folder.h"
#include "ui/shell/stored_preferences.h"
#include "ui/widgets/language/translator.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <gmock/gmock.h>

namespace vlx::test {
namespace {

// Each call opens the file afresh. Changes made through a temporary are written out at the latest
// when it is destroyed, at the end of the statement.
QSettings storedSettings()
{
    return QSettings(QString::fromStdWString(AppDataDir + L"Vexlora.INIq"), QSettings::IniFormat);
}

// The assertion returns only from this helper, so the calling test goes on after a failure.
void touch(const QString& path)
{
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
}

/// A valid value other than `value`, or nothing for the keys that are not read back as they are written.
std::optional<QString> otherValue(const QString& key, const QString& value, const QString& folder)
{
    // Keys that match get no new value, so they are neither changed nor compared.
    static const QRegularExpression derived(
        "^Form/(Left|Top|Width|Height|InitMax|LanguageLocale|ShowProjectDialog)$|/cmsEnabled|^Projections/");
    // Lowering this one would be corrected on reading, so it is raised instead.
    static const QStringList atTheirMinimum = {"Images/MaxInternalRenderSize"};
    if (key.contains(derived))
        return std::nullopt;
    if (value == "true" || value == "false")
        return value == "true" ? "false" : "true";
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    // The umlaut and the comma test the escaping: in an INI file an unquoted comma would split the
    // text into a list.
    if (!isNumber)
        return folder + "ü, " + key;
    // 10 becomes 9, and 0 becomes 1 so that no value turns negative.
    return QString::number(number == 0 || atTheirMinimum.contains(key) ? number + 1 : number - 1);
}

TEST(Settings, AValueForEveryKeySurvivesStartAndClose)
{
    MainWindow window;
    QMap<QString, QString> expected;
    window.restart([&] {
        QSettings file = storedSettings();
        // The list of keys is fetched once, so writing within the loop does not disturb it.
        for (const QString& key : file.allKeys())
            if (const auto value = otherValue(key, file.value(key).toString(), window.folder.qfile("")))
                file.setValue(key, expected[key] = *value);
        file.setValue("Print/Other", expected["Print/Other"] = "kept");
    });
    // A floor on the number of keys, so that the comparison below cannot pass on a nearly empty
    // file.
    EXPECT_GT(expected.size(), 115);
    // Samples showing that the changed values were really read; the file alone would look right
    // even if they had been ignored.
    EXPECT_EQ(globalConfig.minOverlap, 9);
    EXPECT_FALSE(globalConfig.exifAutoRotate);

    // Closing writes every setting back, so the file now holds what the program made of the
    // values.
    window.restart();
    for (const QString& key : expected.keys())
        EXPECT_EQ(storedSettings().value(key).toString().toStdString(), expected[key].toStdString())
            << key.toStdString();
}

TEST(Settings, TheValuesThatAreOnlyWrittenReachTheFileAtClose)
{
    MainWindow window;
    // Flipped, so that a default in the file cannot pass for the written value.
    globalConfig.showProjectDialog = !globalConfig.showProjectDialog;
    const bool askForKind = globalConfig.showProjectDialog;
    ColorManagement::cmsEnabled = false;
    window.restart([&] {
        const QSettings file = storedSettings();
        EXPECT_EQ(file.value("Form/LanguageLocale").toString(), tTranslator::currentLocale());
        EXPECT_EQ(file.value("Form/ShowProjectDialog").toString(), askForKind ? "true" : "false");
        EXPECT_EQ(file.value("ColorManagement/cmsEnabled").toString(), "false");
    });
}

TEST(Settings, BadValuesAreNormalised)
{
    const MainWindow window;
    // Each row holds a key, the text stored for it and the number expected after reading and
    // writing. Some values move to the nearest limit, as 10 to 32 or 12 to 11; others fall back to
    // a fixed choice, as 13 to 1.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"Form/ThumbnailSize", "10", 32},
        {"Form/WorkSpaceProfile", "3", 0},
        {"Stitch/Interpolation", "2", 0},
        {"Stitch/Interpolation", "13", 1},
        {"Stitch/Interpolation", "-1", 0},
        {"Stitch/FillGaps", "9", 0},
        {"Stitch/DefaultDPI", "many", 0},
        {"Stitch/MinTileSize", "99", 32},
        {"Export/HdrOutputFormat", "4", 1},
        {"Export/LdrOutputFormat", "-1", 0},
        {"Export/LdrOutputColorspace", "12", 11},
        {"ImageManager/DockArea", "3", 2},
        {"ImageManager/DockArea", "16", 2},
        {"Applet/JPEGType", "2", 0},
        {"Raw/16Bit", "7", 1},
        {"ColorManagement/displayCMSEnabled", "256", 0},
    };
    for (const auto& [key, stored, normalised] : cases) {
        // Removes what the previous row wrote, so that each value is judged on its own.
        storedSettings().clear();
        storedSettings().setValue(key, stored);
        readPreferences();
        writePreferences();
        EXPECT_EQ(storedSettings().value(key).toInt(), normalised) << key << " = " << stored;
    }
}

TEST(Settings, AWindowThatWasLeftOffScreenComesBack)
{
    const MainWindow window;
    const QRect standard = mainWindowPositionFromInI().area;
    iniWriteInteger(L"Form", L"Left", 5, settingsFile());
    EXPECT_EQ(mainWindowPositionFromInI().area.x(), 5);
    // An impossible width discards the whole stored position, the valid left edge of 5 included.
    iniWriteInteger(L"Form", L"Width", 50000, settingsFile());
    EXPECT_EQ(mainWindowPositionFromInI().area, standard);
}

TEST(Settings, TheLanguageNumberCountsOnlyWithoutALocale)
{
    const MainWindow window;
    iniWriteInteger(L"Form", L"Language", 2, settingsFile());
    EXPECT_EQ(storedLanguage(), "de-DE");
    // 2 stands for a language, 7 for none, which gives "0".
    iniWriteInteger(L"Form", L"Language", 7, settingsFile());
    EXPECT_EQ(storedLanguage(), "0");
    // The 7 is still in the file, but the locale takes precedence over it.
    iniWriteString(L"Form", L"LanguageLocale", L"fr-FR", settingsFile());
    EXPECT_EQ(storedLanguage(), "fr-FR");
}

TEST(TempFolder, LeftOverImagesGoOnlyWhenNoOtherInstanceLives)
{
    MainWindow window;
    const QDir temp(QString::fromStdWString(globalConfig.tempPath));
    for (const char* name : {"a.bmp", "b.jpg", "c.txt"})
        touch(temp.filePath(name));

    // The second instance outlives the first, and then a third starts.
    std::optional<FolderClaim> second(globalConfig.tempPath);
    // The extra claim counts as a living instance, so all three files must outlast the restart.
    window.restart();
    EXPECT_EQ(temp.entryList(QDir::Files).size(), 3);

    // Gives up the last foreign claim; the next start may then clear the folder.
    second.reset();
    window.restart();
    // Only the pictures go; a file of another type is left alone.
    EXPECT_THAT(temp.entryList(QDir::Files), testing::ElementsAre("c.txt"));
}

TEST(TempFolder, IsPrivateAndNeverAPlantedLink)
{
    const MainWindow window;
    const QDir base(window.folder.qfile(""));
    globalConfig.useWinTemp = false;
    // Sets the wanted base folder and returns whether another one had to be used instead.
    const auto choose = [&](const char* name) {
        bool fellBack = false;
        globalConfig.tempDir = window.folder.file(name);
        EXPECT_TRUE(updateTempDir(&fellBack));
        return fellBack;
    };

    // Neither folder exists yet, so both are created along the way.
    EXPECT_FALSE(choose("new/base"));
    EXPECT_EQ(globalConfig.tempPath, window.folder.file("new/base/pano_temp/"));
    EXPECT_FALSE(QFile::permissions(base.filePath("new/base/pano_temp")) & (QFile::ReadGroup | QFile::ReadOther));

    base.mkdir("shared");
    // The name pano_temp is already taken here by a link to another folder.
    ASSERT_TRUE(QFile::link(base.filePath("new"), base.filePath("shared/pano_temp")));
    choose("shared");
    // The link must not be followed, so the chosen path lies outside the scratch folder
    // altogether.
    EXPECT_FALSE(globalConfig.tempPath.starts_with(window.folder.path()));

    touch(base.filePath("file"));
    // A plain file cannot hold a folder, so the choice falls back to the system's temporary path.
    EXPECT_TRUE(choose("file"));
    EXPECT_EQ(globalConfig.tempPath, QDir::tempPath().toStdWString() + L"/pano_temp/");
}

} // namespace
} // namespace vlx::test
