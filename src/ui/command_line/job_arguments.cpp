#include "ui/command_line/job_arguments.h"

#include "files/project/project_file.h"
#include "ui/command_line/parameter_file.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QObject>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace vlx;

namespace {

constexpr double shortestFocalLength = 8;
constexpr double longestFocalLength = 1200;
constexpr double smallestScale = 0.1;

double within(double value, double lowest, double highest, double otherwise)
{
    return value >= lowest && value <= highest ? value : otherwise;
}

/// For an option that counts in steps, such as the lens types: a fraction is as far outside as a number past the end.
bool wholeWithin(double value, double lowest, double highest)
{
    return value == std::floor(value) && value >= lowest && value <= highest;
}

const QMap<QString, tInterpolationMode>& interpolationModes()
{
    using enum tInterpolationMode;
    static const QMap<QString, tInterpolationMode> modes{
        {"Lin", bilinear}, {"CNo", bicubicNormal}, {"CSh", bicubicSharper}, {"CSm", bicubicSofter},
        {"La3", sinc36},   {"La4", sinc64},        {"La8", sinc256},        {"Non", nn}};
    return modes;
}

tInterpolationMode interpolationNamed(const QString& name, tInterpolationMode otherwise)
{
    return interpolationModes().value(name, otherwise);
}

/// False for a number that does not parse, such as "0,5", which would otherwise count as 0.
bool setValue(cmdParameters& parameters, char option, const QString& value)
{
    constexpr std::array lenses{tLens::regular, tLens::fullFrameFisheye, tLens::circularFisheye};
    bool parsed = true;
    const double number = option == 'i' ? 0 : value.toDouble(&parsed);
    if (!parsed || !std::isfinite(number))
        return false;
    switch (option) {
    case 'f':
        parameters.focal = within(number, shortestFocalLength, longestFocalLength, 0);
        break;
    case 'l':
        parameters.lensType = lenses[wholeWithin(number, 0, lenses.size() - 1) ? size_t(number) : 0];
        parameters.lensTypeGiven = true;
        break;
    case 'q':
        parameters.quality = wholeWithin(number, 0, _REGISTRATION_CONFIG::highestQuality) ? int(number) : 1;
        break;
    case 'i':
        parameters.interpolation = interpolationNamed(value, parameters.interpolation);
        break;
    case 's':
        parameters.scale = number == 0 ? 1 : std::clamp(number, smallestScale, 1.0);
        break;
    }
    return true;
}

/// What is told of a value outside its option's range, in whose place the option keeps its default: empty for one
/// inside it, and for 0, which the focal length and the scale take for none given.
QString outOfRange(char option, const QString& value, double number)
{
    // As the option must be typed, with a decimal point in every language, or a user who copies it is refused.
    const auto decimal = [](double bound) { return QString::number(bound, 'g'); };
    switch (option) {
    case 'f':
        if (number == 0 || (number >= shortestFocalLength && number <= longestFocalLength))
            return {};
        return QObject::tr("-pf %1 liegt nicht zwischen %2 und %3 mm; die Brennweite kommt aus den Dateien oder der "
                           "Ausrichtung")
            .arg(value, decimal(shortestFocalLength), decimal(longestFocalLength));
    case 'l':
        if (wholeWithin(number, 0, 2))
            return {};
        return QObject::tr("-pl %1 ist keine der Objektivarten 0, 1 und 2; die Bilder werden als mit einem "
                           "gewöhnlichen Objektiv (0) aufgenommen ausgerichtet")
            .arg(value);
    case 'i':
        if (interpolationModes().contains(value))
            return {};
        return QObject::tr("-pi %1 ist keine der Interpolationsarten %2; die Interpolation bleibt, wie sie war")
            .arg(value, interpolationModes().keys().join(", "));
    case 'q':
        if (wholeWithin(number, 0, _REGISTRATION_CONFIG::highestQuality))
            return {};
        return QObject::tr("-pq %1 ist keine der Stufen 0 bis %2; es gilt die Stufe 1")
            .arg(value)
            .arg(_REGISTRATION_CONFIG::highestQuality);
    case 's':
        if (number == 0 || (number >= smallestScale && number <= 1))
            return {};
        return QObject::tr("-ps %1 liegt nicht zwischen %2 und 1; das Panorama wird im Maßstab %3 berechnet")
            .arg(value, decimal(smallestScale), decimal(number > 1 ? 1 : smallestScale));
    }
    return {};
}

/// That an option which needs a value has none after it.
QString valueMissing(const QString& option)
{
    if (option == "-i")
        return QObject::tr("Fehler: Auf %1 muss ein Ordner folgen").arg(option);
    if (option.startsWith("-p"))
        return option[2] == 'i' ? QObject::tr("Fehler: Auf %1 muss eine Interpolationsart folgen").arg(option)
                                : QObject::tr("Fehler: Auf %1 muss eine Zahl folgen").arg(option);
    return QObject::tr("Fehler: Auf %1 muss ein Dateiname folgen").arg(option);
}

/// Whether `argument` begins with an option of the panorama mode, "-p" and the letter that names it.
bool beginsWithProcessOption(const QString& argument)
{
    return argument.size() >= 3 && argument.startsWith("-p") &&
           QByteArray("ARfliqasFhE").contains(argument[2].toLatin1());
}

/// Whether `argument` is an option as it is written in full, which stays an option also where a file has its name. An
/// option that needs a value and has one of these after it has none: "-o -x" is no output called "-x" but a "-x"
/// after an "-o" that lacks its file, and taken for the output, the "-x" would leave a script waiting for a window.
bool isOptionInFull(const QString& argument)
{
    static const QStringList options{"-x", "-i", "-o", "-oi", "-P", "-mm", "-ms", "-md"};
    return options.contains(argument) || (argument.size() == 3 && beginsWithProcessOption(argument));
}

class Parser {
public:
    Parser(QStringList arguments, JobArguments& job) : remaining_(std::move(arguments)), job_(job) {}

    void run()
    {
        while (!remaining_.isEmpty()) {
            const QString argument = remaining_.takeFirst();
            if (argument == "-x")
                job_.quit = true;
            else if (argument == "-i")
                takeValue(argument, job_.initialFolder);
            else if (argument == "-o" || argument == "-oi" || isLongerOutputOption(argument))
                takeValue(argument, argument == "-oi" ? job_.viewerOutput : job_.imageOutput);
            else if (isProcessOption(argument))
                readNextProcessParam(argument);
            else if (isImageModeOption(argument))
                readImageModeOption(argument);
            else if (!argument.startsWith('-') || existsAsFile(argument))
                readOtherArgument(argument);
            // Only a first argument asks for the usage; a later one is passed over, as it always was.
            else if (!argument.startsWith("-h"))
                failWith(QObject::tr("Fehler: Die Option %1 gibt es nicht, und keine Datei heißt so; -h nennt die "
                                     "Optionen")
                             .arg(argument));
        }
    }

private:
    /// Reports an option at the end or before another option, which would otherwise do nothing or take that option
    /// for its value.
    bool takeValue(const QString& option, QString& value)
    {
        if (remaining_.isEmpty() || isOptionInFull(remaining_.first())) {
            failWith(valueMissing(option));
            return false;
        }
        value = remaining_.takeFirst();
        return true;
    }

    /// The first error is the one to mend first.
    void failWith(const QString& error)
    {
        if (job_.error.isEmpty())
            job_.error = error;
    }

    bool existsAsFile(const QString& argument) const
    {
        return QFileInfo(QDir(job_.initialFolder).filePath(argument)).exists();
    }

    /// Any longer "-o" and "-p" forms are taken as the options they begin with, unless a file has that name: it may
    /// be a photograph called "-pano.jpg".
    bool isLongerOutputOption(const QString& argument) const
    {
        return argument.startsWith("-o") && !existsAsFile(argument);
    }

    bool isProcessOption(const QString& argument) const
    {
        return beginsWithProcessOption(argument) && (argument.size() == 3 || !existsAsFile(argument));
    }

    /// These name nothing in project mode, where they are passed over.
    static bool isImageModeOption(const QString& argument)
    {
        return argument == "-mm" || argument == "-ms" || argument == "-md" || argument == "-P";
    }

    void readNextProcessParam(const QString& argument)
    {
        const char option = argument[2].toLatin1();
        static const QMap<char, bool cmdParameters::*> switches{
            {'A', &cmdParameters::align},    {'R', &cmdParameters::render},           {'a', &cmdParameters::adaptive},
            {'F', &cmdParameters::fillGaps}, {'h', &cmdParameters::fixedOrientation}, {'E', &cmdParameters::full360}};
        if (switches.contains(option)) {
            job_.parameters.*switches[option] = true;
            return;
        }
        // A value that is missing has no range to be told of.
        QString value;
        if (!takeValue(argument, value))
            return;
        if (!setValue(job_.parameters, option, value))
            failWith(QObject::tr("Fehler: Auf -p%1 muss eine Zahl folgen, nicht „%2“").arg(QChar(option), value));
        else if (const QString range = outOfRange(option, value, value.toDouble()); !range.isEmpty())
            job_.warnings.append(range);
    }

    void readImageModeOption(const QString& argument)
    {
        if (!job_.project.isEmpty())
            return;
        if (argument == "-mm")
            job_.mode = tPanoramaType::multiRow;
        else if (argument == "-ms")
            job_.mode = tPanoramaType::singleRow;
        else if (argument == "-md")
            job_.mode = tPanoramaType::document;
        else if (QString path; takeValue(argument, path))
            continueInFile(path);
    }

    /// A project is the only file that a project's job reads, and the other names are passed over.
    void readOtherArgument(const QString& argument)
    {
        if (job_.project.isEmpty())
            job_.images.append(argument);
    }

    /// What follows a file that cannot be read is still parsed, so that "-x" still ends the program.
    void continueInFile(const QString& path)
    {
        // A file that cannot be found has no identity and cannot have been read before.
        const std::optional<FileIdentity> identity = identityOf(path);
        if (identity && std::ranges::find(filesRead_, *identity) != filesRead_.end()) {
            failWith(QObject::tr("Fehler: Die Parameterdatei %1 verweist auf sich selbst zurück").arg(path));
        } else if (const ParameterFile file = readParameterFile(path); file.problem != ParameterFile::Problem::none) {
            failWith(parameterFileError(path, file));
        } else {
            // The file takes the place of the rest of the command line; a "-x" left there would leave a script
            // waiting for a window that nobody closes.
            job_.quitPassedOver = job_.quitPassedOver || remaining_.contains("-x");
            if (!remaining_.isEmpty())
                job_.warnings.append(QObject::tr("Die Argumente nach -P %1 werden nicht gelesen, da die Datei an "
                                                 "ihre Stelle tritt: %2")
                                         .arg(path, remaining_.join(' ')));
            if (identity)
                filesRead_.push_back(*identity);
            remaining_ = splitArgs(file.text);
        }
    }

    QStringList remaining_;
    std::vector<FileIdentity> filesRead_;
    JobArguments& job_;
};

} // namespace

JobArguments JobArguments::parse(const QStringList& arguments)
{
    JobArguments job;
    if (arguments.isEmpty())
        return job;
    // "-help" and the like ask for the usage too, but a photograph may be called "-harbour.jpg".
    if (const QString& first = arguments.first();
        first == "-h" || (first.startsWith("-h") && !QFileInfo(first).exists())) {
        job.help = job.quit = true;
        return job;
    }
    // Only regular files are looked into, as looking would use up a pipe.
    for (const QString& candidate : {arguments.first(), arguments.last()})
        if (job.project.isEmpty() && QFileInfo(candidate).isFile() && ProjectFile::isProject(candidate.toStdWString()))
            job.project = candidate;
    Parser(arguments, job).run();
    return job;
}

QStringList splitArgs(const QString& text)
{
    QStringList pieces{QString()};
    bool quoted = false;
    for (const QChar character : text) {
        quoted ^= character == '"';
        if (character == ' ' && !quoted)
            pieces.append(QString());
        else
            pieces.last() += character;
    }

    QStringList arguments;
    for (const QString& piece : pieces) {
        QString argument = piece.trimmed();
        if (argument.startsWith('"'))
            argument = argument.mid(1, argument.size() - 2);
        if (!argument.isEmpty())
            arguments.append(argument);
    }
    return arguments;
}

QString usageText(const QString& programPath)
{
    return QString(R"(
Vexlora command-line options:
------------------------------------
Usage: %1 [option] ... [file(s)] ...

options:
-mm           Start in panorama mode
-ms           Start in classic single-row mode
-md           Start in document mode
-i <path>     Initial path for input files
-oi <file>    Save rendered panorama as interactive HTML5 panorama
-o <file>     Save rendered panorama as JPG image
-x            Quit automatically

-P <file>     Provide all parameters via text file

The following options are available in the panorama mode:
-pA           Align input images
-pR           Render panorama
-pf <num>     Estimated focal length (otherwise use Exif focal length)
-pl [0-2]     Lens Type: 0(regular), 1(fullframe fisheye), 2(circular fisheye)
-pq [0-3]     Detection quality: 0(lowest), 1(normal(default)), 2(high), 3(highest)
-pi <type>    Interpolation type
              Lin:linear,CNo:Cubic normal,CSh:Cubic sharper,CSm:Cubic smoother,
              La3:Lanczos3,La4:Lanczos4,La8:Lanczos8,Non:No interpolation
-pa           Adaptive blending, static multiband blending otherwise
-ps <num>     Render scale [0.1;1.0] (default = 1.0)
-pF           Fill gaps with interpolation of image content
-ph           Fixed orientation, the automatic horizon adjustment keeps the orientation of the input images
-pE           Render full 360x180 equirectangular section also for partial panorama

file(s): one project file or a list of input images; configuration options are applied on input images only.
)")
        .arg(programPath);
}
