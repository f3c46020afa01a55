/*
 * Checks how a command line becomes a JobArguments: which values hold, what is only warned about,
 * what is an error, and how parameter files named by -P are read. The parser looks at real files,
 * so the tests lay out files, links and pipes in a scratch folder and sometimes make it the
 * current one. Expected texts are German unless a language guard lives in the test. Language and
 * current folder belong to the whole process; the guards put them back at the end of their scope,
 * so one test does not change the next.
 */
#include "support/scratch_folder.h"
#include "ui/command_line/job_arguments.h"
#include "ui/widgets/language/translator.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

/// Failures show the texts rather than their bytes.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vlx::test {
namespace {

// Splits at every single blank and knows no quotes, so two blanks in a row would give an empty
// argument. Names that may hold blanks go to JobArguments::parse as a list instead.
JobArguments parse(const QString& line)
{
    return JobArguments::parse(line.split(' '));
}

// Replaces what the file held, which lets a test write the same name repeatedly. A failed
// ASSERT_TRUE leaves only this helper; the calling test goes on.
void write(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

/// The texts of `language`'s catalogue until this ends; the tests see the German of the sources.
class InLanguage {
public:
    explicit InLanguage(const char* language)
    {
        tTranslator::init(qApp);
        tTranslator::install(language);
    }
    // A copy that ended early would bring German back while the first guard still counted on its
    // language.
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
    // German comes back whatever was installed before, so a guard nested in another would end the
    // outer one's language too.
    ~InLanguage() { tTranslator::install("de-DE"); }
};

/// The English of the catalogue, which scripts read.
class InEnglish : public InLanguage {
public:
    InEnglish() : InLanguage("en-US") {}
};

/// Relative names are found in `folder` until this ends, as they would be by a program started there.
class InFolder {
public:
    explicit InFolder(const QString& folder) : previous_(QDir::currentPath()) { QDir::setCurrent(folder); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;
    // Tests declare this after their ScratchFolder, so it ends first and the process has left the
    // folder by the time the ScratchFolder ends.
    ~InFolder() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

TEST(JobArguments, ValuesOutOfRangeFallBack)
{
    // Lengths outside 8 to 1200 become 0, which reads as none given: 5 and 1500 are dropped, while
    // 1e2 is taken as 100. The first element is spelled as a pair because the others take their
    // type from it.
    for (const auto& [value, focal] : {std::pair{"5", 0.0}, {"1500", 0}, {"35.5", 35.5}, {"1e2", 100}})
        EXPECT_EQ(parse(QString("-pf ") + value).parameters.focal, focal) << value;
    // The scale goes to the nearer bound, 2 to 1 and 0.05 to 0.1. Only 0 is different: it counts
    // as none given and leaves 1, not 0.1.
    for (const auto& [value, scale] : {std::pair{"0", 1.0}, {"2", 1}, {"0.05", 0.1}, {"0.5", 0.5}})
        EXPECT_EQ(parse(QString("-ps ") + value).parameters.scale, scale) << value;

    const JobArguments bad = parse("-pq 7 -pl 5 -pi Odd a.jpg -h");
    EXPECT_EQ(bad.parameters.quality, 1);
    EXPECT_EQ(bad.parameters.lensType, tLens::regular);
    // Fractions are numbers but name no level or lens type. They are not rounded: 2.5 gives level
    // 1, not 2 or 3.
    const JobArguments between = parse("-pq 2.5 -pl 1.5 a.jpg");
    EXPECT_EQ(between.parameters.quality, 1);
    EXPECT_EQ(between.parameters.lensType, tLens::regular);
    EXPECT_EQ(bad.parameters.interpolation, tInterpolationMode::bicubicNormal);
    EXPECT_EQ(bad.images, QStringList{"a.jpg"});
    // Only a first argument can ask for help, so the -h at the end does not, and it is not taken
    // for an image either.
    EXPECT_FALSE(bad.help || bad.wantsOutput());
    EXPECT_EQ(bad.error, "");

    const JobArguments good = parse("-pq 3 -pl 2 -pi La3 -output a.jpg -oi b.html");
    EXPECT_EQ(good.parameters.quality, 3);
    EXPECT_EQ(good.parameters.lensType, tLens::circularFisheye);
    EXPECT_EQ(good.parameters.interpolation, tInterpolationMode::sinc36);
    EXPECT_EQ(good.imageOutput, "a.jpg");
    EXPECT_EQ(good.viewerOutput, "b.html");
    EXPECT_TRUE(good.warnings.isEmpty());
}

TEST(JobArguments, AValueOutOfRangeIsToldWithWhatHoldsInstead)
{
    const InEnglish english;
    const std::pair<const char*, const char*> cases[] = {
        {"-ps 5", "-ps 5 is not between 0.1 and 1; the panorama is rendered at scale 1"},
        {"-ps 0.01", "-ps 0.01 is not between 0.1 and 1; the panorama is rendered at scale 0.1"},
        {"-pl 7",
         "-pl 7 is none of the lens types 0, 1 and 2; the images are aligned as taken with a regular lens (0)"},
        {"-pl -1",
         "-pl -1 is none of the lens types 0, 1 and 2; the images are aligned as taken with a regular lens (0)"},
        {"-pl 1.5",
         "-pl 1.5 is none of the lens types 0, 1 and 2; the images are aligned as taken with a regular lens (0)"},
        {"-pq 4", "-pq 4 is none of the levels 0 to 3; level 1 applies"},
        {"-pq 2.5", "-pq 2.5 is none of the levels 0 to 3; level 1 applies"},
        {"-pf 5", "-pf 5 is not between 8 and 1200 mm; the focal length comes from the files or the alignment"},
        {"-pi Odd", "-pi Odd is none of the interpolation types CNo, CSh, CSm, La3, La4, La8, Lin, Non; the "
                    "interpolation is left as it was"},
        // None given, as the default reads.
        {"-pf 0", nullptr},
        {"-ps 0", nullptr},
        {"-ps 1 -pl 2 -pq 0 -pf 1200 -pi La8", nullptr},
    };
    for (const auto& [line, warning] : cases) {
        const JobArguments job = parse(QString(line) + " a.jpg");
        EXPECT_EQ(job.error, "") << line;
        // A null warning stands for an empty list. Comparing whole lists also catches a second
        // warning that nobody expected.
        EXPECT_EQ(job.warnings, warning ? QStringList{warning} : QStringList{}) << line;
    }
}

TEST(JobArguments, TheBoundsOfARangeAreSaidAsTheOptionTakesThemInEveryLanguage)
{
    // Commas and points both belong to a figure, so a bound written as "0,1" is caught whole.
    // Typed back, it would fail, since the options take only a decimal point.
    static const QRegularExpression number(R"([-+]?[0-9][0-9.,]*)");
    for (const char* language : {"de-DE", "en-US", "fr-FR"}) {
        const InLanguage chosen(language);
        for (const QString line : {"-ps 0.01", "-ps 3", "-pf 2", "-pf 5000"}) {
            const JobArguments job = parse(line + " a.jpg");
            ASSERT_EQ(job.warnings.size(), 1) << line.toStdString();
            const QString warning = job.warnings[0];
            // Each figure after the value, typed back as the option's value, is taken without a word.
            QStringList figures;
            // The warning begins by repeating the option and its refused value. Skipping that many
            // characters keeps the refused value itself from being tried as a bound.
            for (QRegularExpressionMatchIterator found = number.globalMatch(warning.mid(line.size())); found.hasNext();)
                figures << found.next().captured();
            // A range has two bounds, and the count also keeps the loop below from passing because
            // nothing was found.
            EXPECT_GE(figures.size(), 2) << warning.toStdString();
            for (const QString& figure : figures) {
                // The first four characters are the option and its blank: "-ps 0.01" and the
                // figure 0.1 give "-ps 0.1 a.jpg".
                const JobArguments typed = parse(line.left(4) + figure + " a.jpg");
                EXPECT_EQ(typed.error, "") << language << ": " << warning.toStdString();
                EXPECT_EQ(typed.warnings, QStringList{}) << language << ": " << warning.toStdString();
            }
        }
    }
}

TEST(JobArguments, ANumberThatDoesNotParseIsAnError)
{
    // Unlike a number out of range, these give an error instead of a fallback. "nan" and "inf"
    // belong here too, though floating-point parsers commonly read them.
    for (const QString line : {"-ps 0,5", "-ps half", "-pf 24mm", "-pf nan", "-pl 1,0", "-ps inf"}) {
        const JobArguments job = parse(line + " -x a.jpg");
        // The section after the first blank is the value, "0,5" in the first line, and the error
        // has to quote it.
        EXPECT_TRUE(job.error.contains(line.section(' ', 1))) << job.error.toStdString();
        EXPECT_EQ(job.parameters.scale, 1);
    }
    // An unknown interpolation type is a word where a word belongs, so it stays a warning.
    EXPECT_TRUE(parse("-ps 0.5 -pf 35 -pl 1 -pq 2 -pi Odd").error.isEmpty());
}

TEST(JobArguments, AnUnknownOptionOrAMissingValueIsAnErrorThatNamesIt)
{
    const InEnglish english;
    const std::pair<const char*, const char*> lines[] = {
        {"-zz a.jpg", "unknown option -zz"},    {"a.jpg -p", "unknown option -p"},
        {"a.jpg -pZ", "unknown option -pZ"},    {"a.jpg -o", "-o needs a file name"},
        {"a.jpg -oi", "-oi needs a file name"}, {"a.jpg -i", "-i needs a folder"},
        {"a.jpg -pf", "-pf needs a number"},    {"a.jpg -pi", "-pi needs an interpolation type"},
        {"a.jpg -P", "-P needs a file name"},   {"a.jpg -zz -o", "unknown option -zz"},
    };
    for (const auto& [line, error] : lines) {
        const JobArguments job = parse(QString("-x ") + line);
        // Where a line has two mistakes, the first one is told: "-zz -o" names -zz, not the
        // missing file name.
        EXPECT_THAT(job.error.toStdString(), testing::HasSubstr(error)) << line;
        EXPECT_TRUE(job.quit) << line;
    }
    // What looks like an unknown option may be a mistyped file name, so the message allows for
    // both.
    EXPECT_THAT(parse("a.jpg -zz").error.toStdString(), testing::HasSubstr("no file of that name"));
}

TEST(JobArguments, AnOptionThatNeedsAValueLeavesTheNextOptionToBeRead)
{
    const InEnglish english;
    const std::pair<const char*, const char*> lines[] = {
        {"a.jpg b.jpg -o -x", "-o needs a file name"},
        {"a.jpg -oi -x", "-oi needs a file name"},
        {"a.jpg -i -x", "-i needs a folder"},
        {"a.jpg -pf -x", "-pf needs a number"},
        {"a.jpg -pi -x", "-pi needs an interpolation type"},
        {"a.jpg -P -x", "-P needs a file name"},
        {"a.jpg -pR -o -pA -x", "-o needs a file name"},
    };
    // Were the next option swallowed as the value, "-o -x" would name a picture "-x" and the run
    // would no longer know that it should end by itself.
    for (const auto& [line, error] : lines) {
        const JobArguments job = parse(line);
        EXPECT_THAT(job.error.toStdString(), testing::HasSubstr(error)) << line;
        EXPECT_TRUE(job.quit && job.unattended()) << line;
        EXPECT_EQ(job.imageOutput + job.viewerOutput + job.initialFolder, "") << line;
        EXPECT_TRUE(job.warnings.isEmpty()) << line << ": " << job.warnings.join('\n').toStdString();
    }
    // In "-o -pA -x" the option right after the gap still takes effect.
    EXPECT_TRUE(parse("a.jpg -pR -o -pA -x").parameters.align);
    // A value that only begins like an option is still a value.
    const JobArguments negative = parse("a.jpg -pf -5 -o -pano.jpg -x");
    EXPECT_EQ(negative.error, "");
    EXPECT_EQ(negative.imageOutput, "-pano.jpg");
    // The one warning is for -5, which is read as a number and lies below 8. "-pano.jpg" is no
    // option, so it passes as the output name.
    EXPECT_EQ(negative.warnings.size(), 1);
}

TEST(JobArguments, AFileWhoseNameBeginsLikeAnOptionIsAFile)
{
    const ScratchFolder folder;
    // Names that begin with a dash have to exist to count as files; a.jpg is never created and is
    // accepted all the same. The file "-x" is there to compete with the option of that name.
    for (const char* name : {"-1.jpg", "-pano.jpg", "-output.jpg", "-x"})
        write(folder.qfile(name), "");
    // The names are looked up in the folder given by -i, yet the images keep them as they were
    // typed.
    const JobArguments job =
        JobArguments::parse({"-i", folder.qfile(""), "a.jpg", "-1.jpg", "-pano.jpg", "-output.jpg", "-x", "-pa"});
    EXPECT_EQ(job.error, "");
    EXPECT_EQ(job.images, (QStringList{"a.jpg", "-1.jpg", "-pano.jpg", "-output.jpg"}));
    // An option written in full stays an option.
    EXPECT_TRUE(job.quit && job.parameters.adaptive);
    EXPECT_EQ(job.imageOutput, "");

    const JobArguments missing = JobArguments::parse({"a.jpg", "-2.jpg", "-x"});
    EXPECT_THAT(missing.error.toStdString(), testing::HasSubstr("-2.jpg"));
}

TEST(JobArguments, AFirstArgumentAsksForTheUsageUnlessItNamesAFile)
{
    const ScratchFolder folder;
    // A file named "-h" exists as well, and a first argument "-h" still asks for the usage.
    for (const char* name : {"-harbour.jpg", "-h"})
        write(folder.qfile(name), "");
    const InFolder inside(folder.qfile(""));
    for (const QString first : {"-h", "-help"})
        EXPECT_TRUE(JobArguments::parse({first, "-harbour.jpg", "-x"}).help) << first.toStdString();

    const JobArguments job = JobArguments::parse({"-harbour.jpg", "b.jpg", "-pA", "-o", "pano.jpg", "-x"});
    EXPECT_FALSE(job.help);
    EXPECT_EQ(job.error, "");
    EXPECT_EQ(job.images, (QStringList{"-harbour.jpg", "b.jpg"}));
    EXPECT_EQ(job.imageOutput, "pano.jpg");
}

TEST(JobArguments, OnlyBlanksOutsideQuotesSeparate)
{
    EXPECT_EQ(splitArgs("-pA  -pR \"my photos/ä.jpg\"\n"), (QStringList{"-pA", "-pR", "my photos/ä.jpg"}));
    // A line break inside a piece stays, as between -pA and -pR, while one at its edge goes:
    // "\n-x" gives "-x".
    EXPECT_EQ(splitArgs("-pA\n-pR \n-x"), (QStringList{"-pA\n-pR", "-x"}));
    // A quote that is never closed and holds only a blank gives no argument.
    EXPECT_EQ(splitArgs(" \" "), QStringList());
}

TEST(JobArguments, AParameterFileReplacesWhatFollowsAndCannotLoop)
{
    const ScratchFolder folder;
    write(folder.qfile("one"), "b.jpg -x");
    // The file's arguments take the place of everything after its name: a.jpg stays, b.jpg and -x
    // come from the file, and the rest is only listed in a warning.
    const JobArguments job = JobArguments::parse({"a.jpg", "-P", folder.qfile("one"), "dropped.jpg", "-pR"});
    EXPECT_EQ(job.images, (QStringList{"a.jpg", "b.jpg"}));
    EXPECT_TRUE(job.quit);
    EXPECT_FALSE(job.parameters.render);
    ASSERT_EQ(job.warnings.size(), 1);
    EXPECT_TRUE(job.warnings[0].endsWith(": dropped.jpg -pR")) << job.warnings[0].toStdString();
    EXPECT_TRUE(JobArguments::parse({"a.jpg", "-P", folder.qfile("one")}).warnings.isEmpty());

    write(folder.qfile("one"), "-P " + folder.qfile("two"));
    // "./one" spells the first file differently, so comparing names as written would not end the
    // loop. The only -x stands behind the looping -P and has to be read even so.
    write(folder.qfile("two"), "-P " + folder.qfile("./one") + " -x");
    const JobArguments loop = JobArguments::parse({"-P", folder.qfile("one")});
    EXPECT_FALSE(loop.error.isEmpty());
    EXPECT_TRUE(loop.quit);

    // A "-x" that a file took the place of: a run that succeeds opens the window, one that cannot start ends.
    write(folder.qfile("one"), "b.jpg");
    EXPECT_FALSE(JobArguments::parse({"-P", folder.qfile("one"), "-x"}).unattended());
    write(folder.qfile("one"), "b.jpg -P " + folder.qfile("one"));
    EXPECT_TRUE(JobArguments::parse({"-P", folder.qfile("one"), "-x"}).unattended());
    EXPECT_FALSE(JobArguments::parse({"-P", folder.qfile("one")}).unattended());

    // This device delivers bytes without end, so the parser has to give up by itself.
    const JobArguments endless = JobArguments::parse({"-x", "-P", "/dev/zero"});
    EXPECT_TRUE(endless.error.contains("/dev/zero")) << endless.error.toStdString();
    EXPECT_TRUE(endless.images.isEmpty());
}

TEST(JobArguments, AParameterFileThatCannotBeReadIsAnErrorWithItsReason)
{
    const InEnglish english;
    const ScratchFolder folder;
    const QString pipe = folder.qfile("pipe");
    ASSERT_EQ(::mkfifo(pipe.toUtf8().constData(), 0600), 0);
    write(folder.qfile("file"), "-x");
    write(folder.qfile("locked"), "-x");
    // The file is written first, because without any permission it could not be opened for writing
    // either.
    ASSERT_EQ(::chmod(folder.qfile("locked").toUtf8().constData(), 0), 0);
    // A symbolic link may point to a name that does not exist yet, which is how the two can point
    // at each other.
    ASSERT_EQ(::symlink("round", folder.qfile("about").toUtf8().constData()), 0);
    ASSERT_EQ(::symlink("about", folder.qfile("round").toUtf8().constData()), 0);
    // "file/inside" leads through a plain file, which the system reports differently from a
    // missing name; the reader is told the same for both.
    std::vector<std::pair<QString, const char*>> files = {
        {folder.qfile("missing.txt"), "there is no such file"},
        {folder.qfile("file/inside"), "there is no such file"},
        {folder.qfile(""), "it is a folder"},
        {folder.qfile("round"), "its symbolic links lead round in a circle"},
        // Nobody writes to it: opening it as a file would wait for ever.
        {pipe, "no program writes to this pipe"},
    };
    // Whoever may read everything reads it.
    if (::geteuid() != 0)
        files.emplace_back(folder.qfile("locked"), "reading it is not permitted");
    for (const auto& [path, reason] : files) {
        const JobArguments job = JobArguments::parse({"a.jpg", "-P", path, "-x"});
        EXPECT_EQ(job.error, "Error: cannot read the parameter file " + path + ": " + reason);
        EXPECT_EQ(job.images, QStringList{"a.jpg"});
        EXPECT_TRUE(job.quit);
    }
}

/// A pipe named as the program sees it, "/dev/fd/N"; it closes with this.
class Pipe {
public:
    // ASSERT_EQ returns from the function around it, which a constructor does not allow, hence
    // EXPECT_EQ.
    Pipe() { EXPECT_EQ(::pipe(ends_), 0); }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe()
    {
        // Ends already closed are -1 and skipped; closing their old number again could hit a file
        // opened since.
        for (const int end : ends_)
            if (end >= 0)
                ::close(end);
    }
    // Names the reading end. Another folder gives the same pipe a second name, such as
    // "/proc/self/fd/N".
    QString path(const char* folder = "/dev/fd") const { return QString("%1/%2").arg(folder).arg(ends_[0]); }

    /// Writes `text` and leaves no writer.
    void fill(const QByteArray& text)
    {
        // Nobody reads yet, so the text has to fit into the pipe's buffer or this would wait for
        // ever. Closing the writer afterwards is what lets a reader come to the end.
        EXPECT_EQ(::write(ends_[1], text.constData(), size_t(text.size())), text.size());
        ::close(ends_[1]);
        ends_[1] = -1;
    }

private:
    int ends_[2] = {-1, -1};
};

TEST(JobArguments, OnlyAFileThatLeadsBackToItselfByAnyNameIsALoop)
{
    const ScratchFolder folder;
    const QString one = folder.qfile("one");
    write(one, "");
    ASSERT_EQ(::symlink("one", folder.qfile("link").toUtf8().constData()), 0);
    // A hard link is a full name of the same file with no link to follow, so resolving paths
    // cannot tell that both are one.
    ASSERT_EQ(::link(one.toUtf8().constData(), folder.qfile("hard").toUtf8().constData()), 0);
    const int opened = ::open(one.toUtf8().constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(opened, 0);
    const InFolder inside(folder.qfile(""));
    for (const QString& name :
         {one, QString("one"), QString("./one"), QString("../") + QDir(folder.qfile("")).dirName() + "/one",
          QString("link"), QString("hard"), QString("/dev/fd/%1").arg(opened)}) {
        // The file is emptied and written again, not replaced, so the hard link and the open
        // descriptor still lead to it.
        write(one, "a.jpg -P " + name + " -x");
        const JobArguments job = JobArguments::parse({"-P", one});
        EXPECT_EQ(job.error, "Fehler: Die Parameterdatei " + name + " verweist auf sich selbst zurück");
        EXPECT_TRUE(job.quit);
    }
    ::close(opened);

    // A pipe has no path of its own, nor has a file that is not there; neither is the other.
    Pipe pipe;
    pipe.fill("-P missing.par -x");
    // The first round drains the pipe. The second can only give the same error if the parser has
    // kept the text.
    for (int parsed = 0; parsed < 2; ++parsed)
        EXPECT_EQ(JobArguments::parse({"-P", pipe.path()}).error,
                  "Fehler: Die Parameterdatei missing.par kann nicht gelesen werden: es gibt sie nicht");
    Pipe chain;
    // A pipe that leads on to a file is a chain, not a loop. "one" is found because the scratch
    // folder is still the current one.
    chain.fill("-P one");
    write(one, "-x a.jpg");
    const JobArguments job = JobArguments::parse({"-P", chain.path()});
    EXPECT_EQ(job.error, "");
    EXPECT_EQ(job.images, QStringList{"a.jpg"});

    Pipe itself;
    // The pipe is opened as "/dev/fd/N" and names itself as "/proc/self/fd/N", so it has to be
    // recognised by what it is, not by its name.
    itself.fill(("-x -P " + itself.path("/proc/self/fd")).toUtf8());
    EXPECT_EQ(JobArguments::parse({"-P", itself.path()}).error,
              "Fehler: Die Parameterdatei " + itself.path("/proc/self/fd") + " verweist auf sich selbst zurück");
}

TEST(JobArguments, ErrorsAreInTheLanguageChosenWhenTheyAreParsedAlsoForAPipeThatIsReadOnce)
{
    const ScratchFolder folder;
    const QString namedPipe = folder.qfile("pipe");
    ASSERT_EQ(::mkfifo(namedPipe.toUtf8().constData(), 0600), 0);
    Pipe pipe;
    pipe.fill("-x -P missing.par");
    // The texts leave out the leading "Fehler: " or "Error: ", which the comparisons add.
    struct Case {
        QString path;
        QString german;
        QString english;
    };
    const Case cases[] = {
        {namedPipe,
         "Die Parameterdatei " + namedPipe + " kann nicht gelesen werden: kein Programm schreibt in diese Pipe",
         "cannot read the parameter file " + namedPipe + ": no program writes to this pipe"},
        {pipe.path(), "Die Parameterdatei missing.par kann nicht gelesen werden: es gibt sie nicht",
         "cannot read the parameter file missing.par: there is no such file"},
        {folder.qfile(""), "Die Parameterdatei " + folder.qfile("") + " kann nicht gelesen werden: sie ist ein Ordner",
         "cannot read the parameter file " + folder.qfile("") + ": it is a folder"},
    };
    // The program first looks for "-x" before it has chosen a language, and reads the pipes then.
    for (const Case& file : cases)
        EXPECT_EQ(JobArguments::parse({"-P", file.path, "-x"}).error, "Fehler: " + file.german);
    EXPECT_EQ(parse("-x a.jpg -zz").error,
              "Fehler: Die Option -zz gibt es nicht, und keine Datei heißt so; -h nennt die Optionen");

    // The same paths are parsed again, now in English, with the pipe already drained. The kept
    // text has to be parsed anew: an error kept from the first round would still be German.
    const InEnglish english;
    for (const Case& file : cases)
        EXPECT_EQ(JobArguments::parse({"-P", file.path, "-x"}).error, "Error: " + file.english);
    EXPECT_EQ(parse("-x a.jpg -zz").error,
              "Error: unknown option -zz, and there is no file of that name; -h lists the options");
}

} // namespace
} // namespace vlx::test
