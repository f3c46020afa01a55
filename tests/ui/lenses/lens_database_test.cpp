/*
 * Checks how lens entries are written to a tab-separated text file and read back, and how
 * impossible values are replaced. The tests write raw bytes or call store() and remove(), then
 * look at the file itself or at a database freshly loaded from it.
 */
#include "support/scratch_folder.h"
#include "ui/lenses/lens_database.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>

namespace vlx::test {
namespace {

class LensDatabaseFile : public ::testing::Test {
protected:
    void write(const QByteArray& text)
    {
        QFile file(folder.qfile("lensdb.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QByteArray read()
    {
        QFile file(folder.qfile("lensdb.dat"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList storedNames() const
    {
        // Loads the file anew, so the names are those on disk and not those kept in memory by the
        // database under test.
        const LensDatabase database(path);
        QStringList names;
        for (const lensDBEntry& entry : database.entries())
            names << entry.name;
        return names;
    }

    ScratchFolder folder;
    const std::wstring path = folder.file("lensdb.dat");
};

TEST_F(LensDatabaseFile, ColumnsGoToTheirFieldsAndBackAndOtherLinesAreSkipped)
{
    const QByteArray numbers = "\t2\t12.5mm\t7\t0.1\t0.2\t0.3\t-0.4\t9\t1.1\t1.2\tnone\t0.01\t+0.02";
    // Of five lines only "Größe" is usable: "short" lacks the last column, one line is blank,
    // "long" has a column too many and the last has no name. The line ends are mixed on purpose as
    // CRLF, LF and CR.
    write("\"short\"" + numbers.left(numbers.lastIndexOf('\t')) + "\r\n\n\"Größe\"" + numbers + "\r\"long\"" + numbers +
          "\t1\n\"\"" + numbers);

    LensDatabase database(path);
    // The unit in "12.5mm" is ignored and the word "none" reads as 0.
    const lensDBEntry expected{"Größe", 12.5, 2, {0.1, 0.2, 0.3, -0.4, 0.01, 0.02}, {1.1, 1.2, 0}, {7, 9}};
    ASSERT_EQ(database.entries(), std::vector{expected});

    // German uses a decimal comma, but the file must keep its points.
    QLocale::setDefault(QLocale::German);
    EXPECT_TRUE(database.store(expected));
    QLocale::setDefault(QLocale::system());
    EXPECT_EQ(read().toStdString(),
              "\"Größe\"\t2\t12.500000000000\t7\t0.100000000000\t0.200000000000\t0.300000000000\t-0.400000000000\t9\t"
              "1.100000000000\t1.200000000000\t0.000000000000\t0.010000000000\t0.020000000000\n");
}

TEST_F(LensDatabaseFile, NamesAreSortedWithoutCaseAndSurviveTabsAndQuotes)
{
    LensDatabase database(path);
    // The tab becomes a space and the quotes are dropped, so the first and last names are the same
    // entry and four stores leave three.
    for (const char* name : {"Wide\t\"angle\"", "Wide", "wid", "Wide angle"})
        EXPECT_TRUE(database.store({.name = name}));
    EXPECT_FALSE(database.store({.name = "\"\""}));
    EXPECT_EQ(storedNames(), (QStringList{"wid", "Wide", "Wide angle"}));

    EXPECT_TRUE(database.remove(1));
    EXPECT_EQ(storedNames(), (QStringList{"wid", "Wide angle"}));
}

TEST_F(LensDatabaseFile, AFailedWriteChangesNothingAndAnUnreadFileIsNeverReplaced)
{
    LensDatabase homeless(folder.file("missing/lensdb.dat"));
    EXPECT_FALSE(homeless.store({.name = "a"}));
    EXPECT_TRUE(homeless.entries().empty());

    // A folder in the file's place is unreadable even for the superuser.
    QDir().mkdir(folder.qfile("lensdb.dat"));
    LensDatabase unread(path);
    QDir().rmdir(folder.qfile("lensdb.dat"));
    write("precious");
    // The entries behind the unreadable path were never loaded, so storing now would wipe them
    // out.
    EXPECT_FALSE(unread.store({.name = "a"}));
    EXPECT_EQ(read(), "precious");
}

TEST(LensEntry, ImpossibleNumbersGiveWayToThePreviousOnes)
{
    const lensDBEntry previous{"", 20, 1, {1, 2, 3, 4, 5, 6}, {7, 8, 9}};
    const lensDBEntry loaded{"x", 0, 3, {NAN, 0, 0, 0, 0, INFINITY}, {0, 1e300, 0}};
    // NaN, infinity, 1e300 and a focal length of 0 fall back to the previous values, here 1, 6, 8
    // and 20. The unknown lens type 3 becomes 0, not the previous 1, and ordinary zeros are kept.
    EXPECT_EQ(checkedEntry(loaded, previous), (lensDBEntry{"x", 20, 0, {1, 0, 0, 0, 0, 6}, {0, 8, 0}}));
}

} // namespace
} // namespace vlx::test
