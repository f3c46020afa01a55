/*
 * Finds values in an XMP packet by searching for marks, without parsing the XML. The searches pass
 * optional views along: once a mark is missing, the later steps hand on nothing, and only the end
 * of the chain needs a test. The views point into the caller's packet, which has to outlive them.
 * Pose and gimbal angles go through one property reader, while the panorama block is cut out,
 * split into tokens and read as keywords with values.
 */
#include "registration/placement/xmp_parse.h"

#include "core/text/leading_number.h"

#include <algorithm>
#include <optional>

namespace vlx {
namespace {

using Text = std::optional<std::string_view>;

// A mark at the very end gives an empty text, which is not the same as none.
Text textAfter(Text text, std::string_view mark)
{
    const size_t position = text ? text->find(mark) : std::string_view::npos;
    return position == std::string_view::npos ? Text() : text->substr(position + mark.size());
}

Text textBefore(Text text, std::string_view mark)
{
    const size_t position = text ? text->find(mark) : std::string_view::npos;
    return position == std::string_view::npos ? Text() : text->substr(0, position);
}

/// Reads a property as an element with the first of the prefixes, or else as an attribute with any of them.
bool readProperty(std::string_view xmp, std::initializer_list<std::string> prefixes, const char* name, double& value)
{
    // The element form is tried with the first prefix only. An element that holds no number ends
    // the search, and the attributes are not tried.
    Text text = textAfter(xmp, '<' + *prefixes.begin() + name + '>');
    for (const std::string& prefix : prefixes)
        if (!text)
            text = textAfter(textAfter(xmp, prefix + name), "\"");
    const std::optional<double> number = text ? leadingNumber(*text) : std::nullopt;
    // Without a number the caller's value stays as it was.
    value = number.value_or(value);
    return number.has_value();
}

Text propertyBlock(std::string_view xmp)
{
    // An opening tag without its closing tag gives nothing; the attribute form is then not tried.
    if (const Text element = textAfter(xmp, "<VexloXMP:properties>"))
        return textBefore(element, "</VexloXMP:properties>");
    return textBefore(textAfter(xmp, "VexloXMP:properties=\""), "\"");
}

} // namespace

bool XmpParse::getVexloProperties(std::string_view xmp, double& minPan, double& maxPan, double& minTilt,
                                  double& maxTilt, int& projection)
{
    constexpr size_t longestBlock = 1023;
    struct Angle {
        std::string_view keyword;
        // Refers to the caller's variable, so writing here sets the output directly.
        double& value;
        double low, high;
        bool found = false;
    };
    Angle angles[] = {{"-minpan", minPan, 0, 360},
                      {"-maxpan", maxPan, 0, 360},
                      {"-mintilt", minTilt, -90, 90},
                      {"-maxtilt", maxTilt, -90, 90}};
    bool projectionFound = false;

    const std::vector<std::string> tokens = split_args(propertyBlock(xmp).value_or("").substr(0, longestBlock));
    // A keyword in last place has no value and is passed over.
    for (size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i] == "-projection") {
            const std::string& name = tokens[++i];
            projection = name == "spherical" ? spherical : name == "cylindrical" ? cylindrical : unknownProjection;
            projectionFound = projection != unknownProjection;
        } else if (Angle* angle = std::ranges::find(angles, tokens[i], &Angle::keyword); angle != std::end(angles)) {
            // The value is consumed even when it is no number, so it is never taken for a keyword.
            if (const std::optional<double> number = leadingNumber(tokens[++i])) {
                // Out of range values are pulled to the limit: -maxpan 400 gives 360.
                angle->value = std::clamp(*number, angle->low, angle->high);
                angle->found = true;
            }
        }
    }
    return projectionFound && std::ranges::all_of(angles, &Angle::found);
}

bool XmpParse::getGPanoPose(std::string_view xmp, double& heading, double& pitch, double& roll)
{
    const auto read = [xmp](const char* name, double& value) { return readProperty(xmp, {"GPano:"}, name, value); };
    read("PoseHeadingDegrees", heading);
    // Roll comes first, and without it the pitch is not read.
    return read("PoseRollDegrees", roll) && read("PosePitchDegrees", pitch);
}

bool XmpParse::getDJIDroneOrientation(std::string_view xmp, double& yaw, double& pitch, double& roll)
{
    const auto read = [xmp](const char* name, double& value) {
        return readProperty(xmp, {"drone-dji:", "drone-dji_1_:", "dji:"}, name, value);
    };
    if (!read("GimbalRollDegree", roll) || !read("GimbalPitchDegree", pitch) || !read("GimbalYawDegree", yaw))
        return false;
    // Here yaw and roll turn about the same axis, and 270 is the same pitch as -90. The comparison
    // is exact: at -89.9 the roll is kept.
    if (pitch == -90 || pitch == 90 || pitch == 270)
        roll = 0;
    return true;
}

std::vector<std::string> XmpParse::split_args(std::string_view text)
{
    std::vector<std::string> tokens;
    bool quoted = false;
    size_t start = 0;
    // Runs one step past the end, so that the last token is closed like the others.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n' && (text[i] != ' ' || quoted)) {
            quoted ^= text[i] == '"';
            continue;
        }
        std::string_view token = text.substr(start, i - start);
        start = i + 1;
        // Drops what lies between repeated separators. A pair of quotes with nothing inside is not
        // empty yet and becomes an empty token.
        if (token.empty())
            continue;
        // The front goes first, so a lone quote is not removed twice.
        token.remove_prefix(token.starts_with('"') ? 1 : 0);
        token.remove_suffix(token.ends_with('"') ? 1 : 0);
        tokens.emplace_back(token);
    }
    return tokens;
}

} // namespace vlx
