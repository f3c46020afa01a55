#include "ui/command_line/job_arguments.h"

#include "files/project/project_file.h"

#include <QFileInfo>
#include <QMap>

#include <cmath>
#include <optional>

using namespace vlx;

namespace {

constexpr double shortestFocalLength = 8;
constexpr double longestFocalLength = 1200;
constexpr double smallestScale = 0.1;

double within(double value, double lowest, double highest, double otherwise)
{
    return value >= lowest && value <= highest ? value : otherwise;
}

tInterpolationMode interpolationNamed(const QString& name, tInterpolationMode otherwise)
{
    using enum tInterpolationMode;
    static const QMap<QString, tInterpolationMode> modes{
        {"Lin", bilinear}, {"CNo", bicubicNormal}, {"CSh", bicubicSharper}, {"CSm", bicubicSofter},
        {"La3", sinc36},   {"La4", sinc64},        {"La8", sinc256},        {"Non", nn}};
    return modes.value(name, otherwise);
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
        parameters.lensType = lenses[size_t(within(number, 0, lenses.size() - 1, 0))];
        parameters.lensTypeGiven = true;
        break;
    case 'q':
        parameters.quality = int(within(number, 0, _REGISTRATION_CONFIG::highestQuality, 1));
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

/// A command line is far shorter. Reading on could fill the memory, from /dev/zero for one.
constexpr qint64 longestParameterFile = 1 << 20;

struct ParameterFile {
    QString text;
    bool complete = true; ///< false when the file is longer than a parameter file can be
};

/// The arguments are parsed before and after the program has started, but a pipe gives its text only once.
std::optional<ParameterFile> parameterText(const QString& path)
{
    static QMap<QString, ParameterFile> drainedPipes;
    if (drainedPipes.contains(path))
        return drainedPipes[path];
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(longestParameterFile + 1);
    const ParameterFile text{QString::fromUtf8(bytes.left(longestParameterFile)), bytes.size() <= longestParameterFile};
    if (file.isSequential())
        drainedPipes[path] = text;
    return text;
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
                takeValue(job_.initialFolder);
            else if (argument.startsWith("-o"))
                takeValue(argument == "-oi" ? job_.viewerOutput : job_.imageOutput);
            else if (argument.startsWith("-p") && argument.size() > 2)
                readNextProcessParam(argument[2].toLatin1());
            else if (job_.project.isEmpty())
                readImageModeArgument(argument);
        }
    }

private:
    bool takeValue(QString& value)
    {
        if (remaining_.isEmpty())
            return false;
        value = remaining_.takeFirst();
        return true;
    }

    void readNextProcessParam(char option)
    {
        static const QMap<char, bool cmdParameters::*> switches{
            {'A', &cmdParameters::align},    {'R', &cmdParameters::render},           {'a', &cmdParameters::adaptive},
            {'F', &cmdParameters::fillGaps}, {'h', &cmdParameters::fixedOrientation}, {'E', &cmdParameters::full360}};
        if (switches.contains(option))
            job_.parameters.*switches[option] = true;
        else if (QString value;
                 QByteArray("flqis").contains(option) && takeValue(value) && !setValue(job_.parameters, option, value))
            job_.error = QString("Error: -p%1 needs a number, not \"%2\"").arg(QChar(option), value);
    }

    void readImageModeArgument(const QString& argument)
    {
        if (argument == "-mm")
            job_.mode = tPanoramaType::multiRow;
        else if (argument == "-ms")
            job_.mode = tPanoramaType::singleRow;
        else if (argument == "-md")
            job_.mode = tPanoramaType::document;
        else if (argument == "-P" && !remaining_.isEmpty())
            continueInFile(remaining_.first());
        else if (!argument.startsWith('-'))
            job_.images.append(argument);
    }

    /// The name of a file that cannot be opened stays an argument, and so is reported as an unreadable image.
    void continueInFile(const QString& path)
    {
        const QString resolved = QFileInfo(path).canonicalFilePath();
        if (filesRead_.contains(resolved)) {
            job_.error = QString("Error: the parameter file %1 refers back to itself").arg(path);
            remaining_.removeFirst();
        } else if (const std::optional<ParameterFile> file = parameterText(path); file && !file->complete) {
            job_.error =
                QString("Error: the parameter file %1 is longer than %2 bytes").arg(path).arg(longestParameterFile);
            remaining_.clear();
        } else if (file) {
            filesRead_.append(resolved);
            remaining_ = splitArgs(file->text);
        }
    }

    QStringList remaining_;
    QStringList filesRead_;
    JobArguments& job_;
};

} // namespace

JobArguments JobArguments::parse(const QStringList& arguments)
{
    JobArguments job;
    if (arguments.isEmpty())
        return job;
    if (arguments.first().startsWith("-h")) {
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
