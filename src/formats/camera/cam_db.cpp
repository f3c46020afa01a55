/*
 * Keeps a sorted list of camera records, filled from two text files, and uses it to turn focal
 * lengths into 35 mm equivalents and EXIF names into names for display. Lookups compare names
 * through matches(), which ignores case and strips the make from the model, and take the first
 * record that fits, so the order of the list matters. Changes made through the methods end in
 * sortDB(), which also drops the cached record. Indices from getDigicam() hold only until the next
 * change.
 */
#include "formats/camera/cam_db.h"

#include "core/io/atomic_file.h"
#include "core/text/leading_number.h"
#include "core/text/utf8.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <locale>
#include <sstream>

namespace vlx {

CamDB* Digicams = nullptr;

namespace {

// The last two columns, crop factor and input mode, may be missing from a line.
constexpr size_t kFewestColumns = 8;
constexpr size_t kColumns = 10;

bool sameLetter(char a, char b)
{
    // The classic locale keeps the comparison independent of the user's language; only ASCII
    // letters are folded.
    return std::toupper(a, std::locale::classic()) == std::toupper(b, std::locale::classic());
}

bool startsWithIC(std::string_view text, std::string_view start)
{
    return std::ranges::equal(text.substr(0, start.size()), start, sameLetter);
}

bool matches(const _digicam& camera, const std::string& make, const std::string& model)
{
    // The make asked for may be just a part of the record's, and it is stripped from both models.
    // Thus "Acme" with "X1" finds a record with "ACME CORPORATION" and "ACME X1".
    return !make.empty() && !model.empty() && CamDB::containsStringIC(camera.exifMake, make) &&
           CamDB::compareStringIC(CamDB::removeMakeFromModel(camera.exifModel, make),
                                  CamDB::removeMakeFromModel(model, make));
}

/// What a camera can say about a focal length; false when the search has to go on with another record.
bool convertFocalLength(const _digicam& camera, double& focal, double& equivalent)
{
    // A known focal length is scaled by the crop factor, 50 x 1.5 = 75, or by the ratio at the
    // short end: with 10 mm equal to 28 mm, 20 mm becomes 56 mm. The test of focalMin prevents a
    // division by zero.
    if (focal != 0) {
        const bool byCropFactor = camera.inputMode == _digicam::fromCropFactor && camera.cropFactor != 0;
        if (!byCropFactor && camera.focalMin == 0)
            return false;
        equivalent = focal * (byCropFactor ? camera.cropFactor : camera.focal35Min / camera.focalMin);
        return true;
    }
    // Without a focal length only a lens with a single 35 mm value leaves no doubt about the
    // answer.
    const bool hasFixedLens =
        camera.inputMode == _digicam::fromFocalRatio && camera.focal35Min == camera.focal35Max && camera.focalMin != 0;
    if (hasFixedLens) {
        focal = camera.focalMin;
        equivalent = camera.focal35Min;
    }
    return hasFixedLens;
}

/// Only columns that end in a TAB count.
std::vector<std::string> closedColumns(const std::string& line)
{
    std::vector<std::string> columns;
    for (size_t start = 0, end; (end = line.find('\t', start)) != std::string::npos; start = end + 1)
        columns.push_back(line.substr(start, end - start));
    return columns;
}

std::string withoutSeparators(std::string text)
{
    // A TAB in a name would shift the columns after it, and a line break would split the record in
    // two.
    std::ranges::replace_if(
        text, [](char c) { return c == '\t' || c == '\n'; }, ' ');
    return text;
}

} // namespace

bool _digicam::operator<(const _digicam& other) const
{
    // An empty make is never less than another, so two records without one count as equal, as
    // sorting requires.
    if (makeName.empty() || other.makeName.empty())
        return !makeName.empty();
    if (makeName != other.makeName)
        return makeName < other.makeName;
    if (modelName.empty() || other.modelName.empty())
        return !modelName.empty();
    return modelName < other.modelName;
}

CamDB::CamDB(std::wstring programFile, std::wstring userFile)
    : programPath(std::move(programFile)), userPath(std::move(userFile))
{
    // The order gives the program's records precedence, because readDB() skips cameras that are
    // already known.
    readDB(programPath);
    readDB(userPath);
}

std::unique_ptr<CamDB> CamDB::copyCamDB(const CamDB* original)
{
    // `original` must not be null. The copy starts without a cached record, so its first lookup
    // goes through its own list.
    auto copy = std::make_unique<CamDB>(*original);
    copy->cachedCamera.reset();
    return copy;
}

int CamDB::readDB(const std::wstring& path)
{
    std::ifstream file(toUtf8(path), std::ios::binary);
    if (!file)
        return 1;
    _digicam camera;
    // An unusable line is skipped without ending the loop. Since getDigicam() also sees the
    // records just added, the first of two duplicates in one file wins.
    for (bool valid = false; readnextCam(file, valid, camera);) {
        const bool isNamed = !camera.makeName.empty() && !camera.exifMake.empty() && !camera.exifModel.empty();
        if (valid && isNamed && getDigicam(camera.exifMake, camera.exifModel) < 0)
            cameras.push_back(camera);
    }
    sortDB();
    return file.bad() ? 1 : 0;
}

bool CamDB::readnextCam(std::istream& file, bool& valid, _digicam& camera)
{
    std::string line;
    // A last line without a line break sets eof and is not used.
    if (!std::getline(file, line) || file.eof())
        return false;

    std::vector<std::string> columns = closedColumns(line);
    // Counted before resize() pads the missing columns with empty texts, which then read as 0.
    const bool isComplete = columns.size() >= kFewestColumns;
    columns.resize(kColumns);
    const auto number = [&](size_t column) { return leadingNumber<double>(columns[column]).value_or(0); };
    camera = {columns[0], columns[1], columns[2], columns[3], number(4),
              number(5),  number(6),  number(7),  number(8),  leadingNumber<int32_t>(columns[9]).value_or(0)};
    if (camera.cropFactor == 0)
        camera.cropFactor = 1;
    // The ratio needs both values: focalMin is the divisor, and a focal35Min of 0 would make each
    // result 0.
    valid = isComplete &&
            (camera.inputMode != _digicam::fromFocalRatio || (camera.focalMin != 0 && camera.focal35Min != 0));
    return true;
}

bool CamDB::saveDB(const std::wstring& path)
{
    cachedCamera.reset();
    std::ostringstream text;
    // The classic locale writes a decimal point and no grouping. Two decimals are kept, so a crop
    // factor of 1.526 comes back as 1.53.
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(2);
    for (const _digicam& camera : cameras) {
        for (const std::string* name : {&camera.makeName, &camera.modelName, &camera.exifMake, &camera.exifModel})
            text << withoutSeparators(*name) << '\t';
        for (double value : {camera.focalMin, camera.focalMax, camera.focal35Min, camera.focal35Max, camera.cropFactor})
            text << value << '\t';
        text << camera.inputMode << "\t\t\n";
    }
    return replaceFile(path, text.str());
}

int CamDB::getDigicam(const std::string& make, const std::string& model) const
{
    const auto found =
        std::ranges::find_if(cameras, [&](const _digicam& camera) { return matches(camera, make, model); });
    return found == cameras.end() ? -1 : static_cast<int>(found - cameras.begin());
}

bool CamDB::get35mmFL(const std::string& make, const std::string& model, double* focal, double* result, double exif35)
{
    if (!focal || !result)
        return false;
    if (cachedCamera && matches(*cachedCamera, make, model) && convertFocalLength(*cachedCamera, *focal, *result))
        return true;
    for (const _digicam& camera : cameras) {
        if (!matches(camera, make, model))
            continue;
        // This ends the search, with false if the picture has no value of its own. The record is
        // not cached, because exif35 belongs to one picture and not to the camera.
        if (camera.inputMode == _digicam::fromExif) {
            *result = exif35;
            return exif35 != 0;
        }
        if (convertFocalLength(camera, *focal, *result)) {
            cachedCamera = camera;
            return true;
        }
    }
    return false;
}

bool CamDB::getMakeModel(const std::string& make, const std::string& model, std::string* makeName,
                         std::string* modelName) const
{
    const int index = getDigicam(make, model);
    if (index < 0 || !makeName || !modelName)
        return false;
    *makeName = cameras[index].makeName;
    *modelName = cameras[index].modelName;
    return true;
}

bool CamDB::setDigicam(const _digicam* camera)
{
    if (!camera || camera->exifMake.empty() || camera->exifModel.empty())
        return false;
    const bool hasFocalLengths =
        camera->focalMin != 0 && camera->focalMax != 0 && camera->focal35Min != 0 && camera->focal35Max != 0;
    if ((camera->inputMode == _digicam::fromFocalRatio && !hasFocalLengths) ||
        (camera->inputMode == _digicam::fromCropFactor && camera->cropFactor == 0))
        return false;

    // Here each model is stripped of its own record's make, whereas matches() strips the make
    // asked for from both.
    const std::string model = removeMakeFromModel(camera->exifModel, camera->exifMake);
    const auto known = std::ranges::find_if(cameras, [&](const _digicam& other) {
        return containsStringIC(other.exifMake, camera->exifMake) &&
               compareStringIC(removeMakeFromModel(other.exifModel, other.exifMake), model);
    });
    if (known == cameras.end())
        cameras.push_back(*camera);
    else
        *known = *camera;
    sortDB();
    return true;
}

bool CamDB::setCams(std::vector<_digicam> list)
{
    // The list is taken as it is, without the checks of setDigicam(), and sorted before both files
    // are written.
    cameras = std::move(list);
    sortDB();
    saveDB(programPath);
    return saveDB(userPath);
}

void CamDB::sortDB()
{
    // Stable, so records with equal names keep their order and getDigicam() goes on finding the
    // same one first.
    std::stable_sort(cameras.begin(), cameras.end());
    cachedCamera.reset(); // every change of the list ends here
}

bool CamDB::compareStringIC(std::string_view a, std::string_view b)
{
    // Empty texts differ so that a model with nothing left after stripping matches no camera.
    return !a.empty() && std::ranges::equal(a, b, sameLetter);
}

bool CamDB::containsStringIC(std::string_view text, std::string_view part)
{
    // An empty `part` is found in any text that is not empty, which is why matches() rejects an
    // empty make beforehand.
    return std::search(text.begin(), text.end(), part.begin(), part.end(), sameLetter) != text.end();
}

std::string CamDB::removeMakeFromModel(std::string_view model, std::string_view make)
{
    constexpr std::string_view kDigitalSuffix = " DIGITAL";
    std::string_view name = model;
    // The make goes only when a space follows: "ACME X1" becomes "X1", while "ACMEX1" stays whole.
    // The prefixes below are compared with their case.
    if (startsWithIC(name, make) && name.substr(make.size()).starts_with(' '))
        name.remove_prefix(make.size() + 1);
    for (const std::string_view prefix : {"FinePix ", "Digital Camera "})
        if (name.starts_with(prefix))
            name.remove_prefix(prefix.size());
    const bool isDigitalEos =
        startsWithIC(make, "Canon") && model.find("DIGITAL") != model.npos && model.find("EOS") != model.npos;
    if (isDigitalEos && name.size() >= kDigitalSuffix.size())
        name.remove_suffix(kDigitalSuffix.size());
    return std::string(name);
}

} // namespace vlx
