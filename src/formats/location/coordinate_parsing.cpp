// Reads what a user types or pastes into a latitude or longitude field. Map links are only parsed, never opened.

#include "formats/location/location_information.h"

#include "formats/location/typed_number.h"

#include <optional>
#include <sstream>

namespace vlx {

namespace {

constexpr wchar_t kDegreeSign = L'\u00b0';

// The classic locale reads a point as the decimal sign and groups no digits, so the comma in
// "48.2,16.37" ends the first number on any system.
std::wistringstream numberStream(const std::wstring& text)
{
    std::wistringstream stream(text);
    stream.imbue(std::locale::classic());
    return stream;
}

bool contains(const std::wstring& text, std::wstring_view key)
{
    return text.find(key) != std::wstring::npos;
}

// Searches for the first occurrence. A key at the very end gives an empty text, which differs from
// a missing key.
std::optional<std::wstring> textAfter(const std::wstring& text, std::wstring_view key)
{
    const size_t position = text.find(key);
    return position == std::wstring::npos ? std::nullopt : std::optional(text.substr(position + key.size()));
}

// Returns whether anything was replaced. This is judged by the length, so the code must be longer
// than one character.
bool replaceAll(std::wstring& text, std::wstring_view code, wchar_t character)
{
    const size_t lengthBefore = text.size();
    for (size_t position = 0; (position = text.find(code, position)) != std::wstring::npos;)
        text.replace(position, code.size(), 1, character);
    return text.size() != lengthBefore;
}

} // namespace

bool LocationInformation::readLLAsDecimal(double& value, const std::wstring& text)
{
    const std::optional<double> number = typedNumberWithUnit(text);
    if (!number)
        return false;
    value = *number;
    return true;
}

// Needs a hemisphere letter, which gives the sign. For example, 48° 12' 30" N has marks 1 + 2 = 3
// and yields 48 + 12/60 + 30/3600 = 48.20833. The value is written only on success, so
// setCoordinate() can try the next notation after a failure.
bool LocationInformation::readLLAsSexagesimal(double& value, const std::wstring& text, bool isLatitude)
{
    // Two apostrophes weigh as much as the seconds mark that they stand in for.
    constexpr int kMinutesMark = 1;
    constexpr int kSecondsMark = 2;
    const wchar_t positive = isLatitude ? L'N' : L'E';
    const wchar_t negative = isLatitude ? L'S' : L'W';

    std::wstring numbers = text;
    int sign = 0;
    int marks = 0;
    bool sawDegreeSign = false;
    for (wchar_t& character : numbers) {
        if (character == positive || character == negative) {
            sign = character == positive ? 1 : -1;
        } else if (character == kDegreeSign) {
            sawDegreeSign = true;
        } else if (character == L'\'' || character == L'"') {
            // Minutes or seconds before any degree sign make no coordinate.
            if (!sawDegreeSign)
                return false;
            marks += character == L'"' ? kSecondsMark : kMinutesMark;
        } else {
            continue;
        }
        // Signs and letters become spaces, leaving only the numbers to be read below.
        character = L' ';
    }
    // A sum of 2 means seconds without minutes, as in 48° 30" N. Two apostrophes after a minutes
    // mark give 1 + 1 + 1 = 3 and pass.
    if (sign == 0 || marks == kSecondsMark || marks > kMinutesMark + kSecondsMark)
        return false;

    // Without marks, one to three numbers will do, as in "48 12 30 N". A minutes mark asks for
    // exactly two, minutes and seconds for exactly three.
    const int fewestNumbers = marks == 0 ? 1 : marks == kMinutesMark ? 2 : 3;
    const int mostNumbers = marks == kMinutesMark ? 2 : 3;
    constexpr double kPerDegree[] = {1, 60, 3600};
    std::wstring_view rest = numbers;
    double degrees = 0;
    int count = 0;
    for (; count < mostNumbers; ++count) {
        const std::optional<double> number = readTypedNumber(rest);
        if (!number)
            break;
        degrees += *number / kPerDegree[count];
    }
    // A digit left over means more numbers than the marks allow, so the text is refused rather
    // than cut short.
    if (count < fewestNumbers || holdsDigit(rest))
        return false;
    value = sign * degrees;
    return true;
}

// Ignores what follows the second number, such as the zoom in "48.2,16.37,15z". Both results stay
// unchanged on failure.
bool LocationInformation::extractSeparatedLL(double& lat, double& lon, const std::wstring& text, wchar_t separator)
{
    double first = 0;
    double second = 0;
    wchar_t between = 0;
    if (!(numberStream(text) >> first >> between >> second) || between != separator)
        return false;
    lat = first;
    lon = second;
    return true;
}

// Prefers the coordinates in the name of the place, the part before the slash. A name without them
// falls back to the map centre after "/@".
bool LocationInformation::readGooglePlace(double& lat, double& lon, const std::wstring& place) const
{
    std::wstring name = place.substr(0, place.find(L'/'));
    // The percent code is the degree sign in UTF-8: six characters become the one that
    // readLLAsSexagesimal() looks for.
    const bool hasDegrees = replaceAll(name, L"%C2%B0", kDegreeSign);
    replaceAll(name, L"%22", L'"');

    const size_t plus = name.find(L'+');
    if (!hasDegrees || plus == std::wstring::npos) {
        const auto centre = textAfter(place, L"/@");
        return centre && extractSeparatedLL(lat, lon, *centre, L',');
    }
    // The latitude waits here until the longitude has been read too, so that a half-readable link
    // changes neither.
    double first = 0;
    if (!readLLAsSexagesimal(first, name.substr(0, plus), /*isLatitude=*/true) ||
        !readLLAsSexagesimal(lon, name.substr(plus + 1), /*isLatitude=*/false))
        return false;
    lat = first;
    return true;
}

// Fills both coordinates or none.
bool LocationInformation::readLLAsUrl(double& lat, double& lon, const std::wstring& text) const
{
    if (contains(text, L"google.")) {
        if (const auto place = textAfter(text, L"place/"))
            return readGooglePlace(lat, lon, *place);
        // The order is the priority. The first key found decides, even if no pair of numbers
        // follows it.
        for (const wchar_t* key : {L"ll=", L"/@", L"q=", L"saddr="})
            if (const auto pair = textAfter(text, key))
                return extractSeparatedLL(lat, lon, *pair, L',');
    }
    if (const auto pair = textAfter(text, L"cp="); pair && contains(text, L"bing."))
        return extractSeparatedLL(lat, lon, *pair, L'~');

    // Each value of the query ends where the next begins.
    const auto queryValue = [&](std::wstring_view key) -> std::optional<std::wstring> {
        const auto value = textAfter(text, key);
        return value ? std::optional(value->substr(0, value->find(L'&'))) : std::nullopt;
    };
    const auto latitudeText = queryValue(L"lat=");
    const auto longitudeText = queryValue(L"lon=");
    double first = 0;
    if (!contains(text, L"yahoo.") || !latitudeText || !longitudeText || !readLLAsDecimal(first, *latitudeText) ||
        !readLLAsDecimal(lon, *longitudeText))
        return false;
    lat = first;
    return true;
}

} // namespace vlx
