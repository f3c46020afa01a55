/*
 * Builds the XMP packet for a panorama as text. The program's own properties go into both forms of
 * the packet; the photo-sphere form adds the attributes that place the picture within a full
 * sphere. createXMPVexloProperties picks the form, then pads the text with spaces before it
 * appends the trailer.
 */
#include "model/engine/panorama_metadata.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vlx {
namespace {

constexpr size_t packetSize = 1024;
constexpr char packetHeader[] = "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>";
constexpr char packetTrailer[] = "<?xpacket end=\"w\"?>";
constexpr char rdfStart[] = "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">";
constexpr char ownNamespace[] = "xmlns:VexloXMP=\"http://vexlora.example/xmlns\"";
constexpr char gpanoNamespace[] = "xmlns:GPano=\"http://ns.google.com/photos/1.0/panorama/\"";

// QString::number ignores the user's locale, so the decimal separator is a point everywhere.
std::string decimal(double value, int digits)
{
    return QString::number(value, 'f', digits).toStdString();
}

// Pan counts from the left edge of the picture, so a section spanning 90 degrees is written as
// 0.0000 to 90.0000 wherever it starts. Tilt keeps its absolute angles. Any projection but
// spherical is written as cylindrical, so the caller has to turn others away first.
std::string ownProperties(tTransformType projection, const tFOVSection& section)
{
    return "VexloXMP:properties=\"-minpan " + decimal(0, 4) + " -maxpan " + decimal(section.hSpan(), 4) + " -mintilt " +
           decimal(section.vStart, 4) + " -maxtilt " + decimal(section.vEnd, 4) + " -projection " +
           (projection == tTransformType::spherical ? "spherical" : "cylindrical") + '"';
}

// Converting a double beyond the range of int is undefined behaviour, hence the clamp before the
// cast.
int truncated(double value)
{
    constexpr double limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, -limit, limit));
}

std::string plainDescription(const std::string& properties)
{
    return std::string("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">") + rdfStart + "<rdf:Description rdf:about=\"\" " +
           ownNamespace + ' ' + properties + " /></rdf:RDF></x:xmpmeta>";
}

std::string photoSphereDescription(const std::string& properties, int width, int height, const tFOVSection& section,
                                   double heading)
{
    // The full sphere of an equirectangular picture is exactly twice as wide as high, or viewers stretch it. Its
    // scale is that of the width; a height that rounding made a pixel taller widens it instead.
    // Wide integers, as a sliver of a section may ask for the largest one.
    int64_t fullWidth = std::max(width, truncated(width * 360.0 / section.hSpan() + 0.5));
    // An even width makes the halving below exact: a picture 5001 wide that spans 360 degrees gets
    // a sphere of 5002 by 2501.
    fullWidth += fullWidth % 2;
    int64_t fullHeight = fullWidth / 2;
    if (fullHeight < height) {
        fullHeight = height;
        fullWidth = 2 * int64_t{height};
    }
    // Tilt -90 is row 0, so a section starting at -45 in a sphere 2000 high begins at row 500. The
    // clamp keeps the picture inside the sphere; its upper bound cannot be negative, because the
    // sphere was made at least as high as the picture.
    const int64_t top =
        std::clamp<int64_t>(truncated((section.vStart + 90) * double(fullHeight) / 180), 0, fullHeight - height);
    const std::pair<const char*, std::string> attributes[] = {
        {"ProjectionType", "equirectangular"},
        {"UsePanoramaViewer", "True"},
        {"StitchingSoftware", "Vexlora 4 Pro"},
        {"CroppedAreaImageWidthPixels", std::to_string(width)},
        {"CroppedAreaImageHeightPixels", std::to_string(height)},
        {"FullPanoWidthPixels", std::to_string(fullWidth)},
        {"FullPanoHeightPixels", std::to_string(fullHeight)},
        {"CroppedAreaLeftPixels", std::to_string((fullWidth - width) / 2)},
        {"CroppedAreaTopPixels", std::to_string(top)},
        {"PoseHeadingDegrees", decimal(heading, 1)}};

    std::string text = "\n<x:xmpmeta xmlns:x=\"adobe:ns:meta/\" x:xmptk=\"Adobe XMP Core 5.1.0-jc003\">\n  ";
    text += std::string(rdfStart) + "\n    <rdf:Description rdf:about=\"\"\n      " + ownNamespace + "\n      " +
            gpanoNamespace + "\n    " + properties;
    for (const auto& [name, value] : attributes)
        text += std::string("\n    GPano:") + name + "=\"" + value + '"';
    return text + "/>\n  </rdf:RDF>\n</x:xmpmeta>";
}

} // namespace

std::string PanoramaMetadata::createXMPVexloProperties(bool gpano, tTransformType projection, int width, int height,
                                                       const tFOVSection& section, double heading)
{
    if (!isPanoramic(projection))
        return {};

    const std::string properties = ownProperties(projection, section);
    // An empty section would mean dividing by zero when the sphere is scaled, so it gets the plain
    // form.
    const bool hasArea = section.hSpan() > 0 && section.vSpan() > 0;
    std::string packet = packetHeader;
    packet += gpano && hasArea && projection == tTransformType::spherical
                  ? photoSphereDescription(properties, width, height, section, heading)
                  : plainDescription(properties);

    const std::string trailer = packetTrailer;
    // The maximum keeps a description that is already longer from being cut; such a packet simply
    // exceeds packetSize.
    packet.resize(std::max(packet.size(), packetSize - trailer.size()), ' ');
    return packet + trailer;
}

} // namespace vlx
