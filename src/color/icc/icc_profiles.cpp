#include "color/icc/icc_profiles.h"

#include "color/internal_cms.h"
#include "core/threads/thread_pool.h"

#include <QLocale>
#include <QObject>
#include <QStringList>
#include <lcms2.h>

#include <array>
#include <mutex>

namespace vlx {

namespace {

constexpr double unusableProfileError = 1e14;

struct BuiltInProfile {
    ProfileHandle handle;
    ColorProfile bytes;
};

const BuiltInProfile& builtInProfile(tColorSpaceType space)
{
    static const auto profiles = [] {
        std::array<BuiltInProfile, builtInColorSpaceCount> all;
        for (int index = 0; index < builtInColorSpaceCount; ++index) {
            all[index].handle = createLCMSProfile(tColorSpaceType(index), /*linear=*/false);
            all[index].bytes = hCMSProfileToColorProfile(all[index].handle.get());
        }
        return all;
    }();
    return profiles[builtInOrSRGB(space)];
}

ProfileHandle createRGBProfile(const ProfilePrimaries& space, bool linear)
{
    const std::unique_ptr<cmsToneCurve, void (*)(cmsToneCurve*)> curve(
        linear ? cmsBuildGamma(nullptr, 1)
               : cmsBuildParametricToneCurve(nullptr, space.curve.curveType, space.curve.curveParams.data()),
        cmsFreeToneCurve);
    if (!curve)
        return nullptr;

    const auto convert = [](const tCIExyY& color) { return cmsCIExyY{color.x, color.y, color.Y}; };
    const cmsCIExyY white = convert(space.white);
    const cmsCIExyYTRIPLE primaries{convert(space.red), convert(space.green), convert(space.blue)};
    cmsToneCurve* const curves[] = {curve.get(), curve.get(), curve.get()};
    return ProfileHandle(cmsCreateRGBProfile(&white, &primaries, curves));
}

bool writeText(void* profile, cmsTagSignature tag, const char* language, const char* country, const char* text)
{
    const std::unique_ptr<cmsMLU, void (*)(cmsMLU*)> localised(cmsMLUalloc(nullptr, 1), cmsMLUfree);
    return profile && localised && cmsMLUsetASCII(localised.get(), language, country, text) &&
           cmsWriteTag(profile, tag, localised.get());
}

cmsUInt32Number lcmsFormat(tPixelType type)
{
    switch (type) {
    case tPixelType::rgba16:
        return TYPE_BGRA_16;
    case tPixelType::rgbaHalf:
        return TYPE_BGRA_HALF_FLT;
    case tPixelType::rgbaFloat:
        return TYPE_BGRA_FLT;
    default:
        return TYPE_BGRA_8;
    }
}

/// A colour cube of 16 steps a side.
std::vector<Pixel8> testLine()
{
    constexpr int step = 16;
    std::vector<Pixel8> line;
    for (int red = 0; red < 256; red += step)
        for (int green = 0; green < 256; green += step)
            for (int blue = 0; blue < 256; blue += step)
                line.push_back({uint8_t(blue), uint8_t(green), uint8_t(red), 0});
    return line;
}

double meanSquaredChange(void* transform, const std::vector<Pixel8>& line)
{
    std::vector<Pixel8> changed = line;
    cmsDoTransform(transform, line.data(), changed.data(), static_cast<cmsUInt32Number>(line.size()));
    double sum = 0;
    for (size_t x = 0; x < line.size(); ++x) {
        for (int channel = 0; channel < 3; ++channel) {
            const int change = changed[x][channel] - line[x][channel];
            sum += change * change;
        }
    }
    return sum / static_cast<double>(line.size());
}

double profileDistance(void* profile, void* standard, const std::vector<Pixel8>& line)
{
    const TransformHandle forward = createTransform(profile, standard, tPixelType::rgba8);
    const TransformHandle backward = createTransform(standard, profile, tPixelType::rgba8);
    if (!forward && !backward)
        return unusableProfileError;
    const double there = forward ? meanSquaredChange(forward.get(), line) : 0;
    return there + (backward ? meanSquaredChange(backward.get(), line) : there);
}

} // namespace

void ProfileCloser::operator()(void* profile) const
{
    cmsCloseProfile(profile);
}

void TransformDeleter::operator()(void* transform) const
{
    cmsDeleteTransform(transform);
}

ProfileHandle openProfile(const ColorProfile& profile)
{
    return ProfileHandle(profile.empty() ? nullptr : cmsOpenProfileFromMem(profile.profileData(), profile.length()));
}

ColorProfile hCMSProfileToColorProfile(void* profile)
{
    ColorProfile result;
    cmsUInt32Number size = 0;
    if (profile && cmsSaveProfileToMem(profile, nullptr, &size)) {
        std::vector<uint8_t> bytes(size);
        if (cmsSaveProfileToMem(profile, bytes.data(), &size))
            result.setProfile(bytes.data(), size);
    }
    return result;
}

ProfileHandle createsRGBProfile()
{
    return ProfileHandle(cmsCreate_sRGBProfile());
}

ProfileHandle createAdobeRGBProfile()
{
    const ProfilePrimaries& space = InternalCMS::internalPrimaries[colorSpaceAdobeRGB];
    ProfileHandle profile = createRGBProfile(space, /*linear=*/false);
    if (!writeText(profile.get(), cmsSigProfileDescriptionTag, "en", "US", space.name) ||
        !writeText(profile.get(), cmsSigCopyrightTag, "en", "US", "No copyright, use freely"))
        return nullptr;
    return profile;
}

ProfileHandle createLCMSProfile(tColorSpaceType space, bool linear)
{
    const ProfilePrimaries& primaries = InternalCMS::internalPrimaries[builtInOrSRGB(space)];
    ProfileHandle profile = createRGBProfile(primaries, linear);
    writeText(profile.get(), cmsSigProfileDescriptionTag, "EN", "us", primaries.name);
    return profile;
}

ProfileHandle createLCMSProfile(const float* xy, const TransferCurve& curve, bool linear)
{
    return createRGBProfile({.white = {xy[6], xy[7]},
                             .red = {xy[0], xy[1]},
                             .green = {xy[2], xy[3]},
                             .blue = {xy[4], xy[5]},
                             .curve = curve},
                            linear);
}

void* gammaProfile(tColorSpaceType space)
{
    return builtInProfile(space).handle.get();
}

const ColorProfile& gammaProfileICC(tColorSpaceType space)
{
    return builtInProfile(space).bytes;
}

TransformHandle createTransform(void* source, void* destination, tPixelType type)
{
    return createTransform(source, type, destination, type);
}

TransformHandle createTransform(void* source, tPixelType sourceType, void* destination, tPixelType destinationType)
{
    if (!source || !destination)
        return nullptr;
    return TransformHandle(cmsCreateTransform(source, lcmsFormat(sourceType), destination, lcmsFormat(destinationType),
                                              INTENT_PERCEPTUAL, 0));
}

std::wstring getProfileInfo(void* profile, ProfileText text)
{
    if (!profile)
        return QObject::tr("keines (sRGB)").toStdWString();

    const QStringList locale = QLocale::system().name().split('_');
    const auto code = [&](int part, const char* fallback) {
        return locale.size() == 2 && locale[part].size() == 2 ? locale[part].toStdString() : fallback;
    };
    const auto query = [&](wchar_t* buffer, cmsUInt32Number bytes) {
        return cmsGetProfileInfo(profile, cmsInfoType(text), code(0, "en").c_str(), code(1, "US").c_str(), buffer,
                                 bytes);
    };

    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    const cmsUInt32Number bytes = query(nullptr, 0);
    std::vector<wchar_t> buffer(bytes / sizeof(wchar_t) + 1);
    return bytes > 0 && query(buffer.data(), bytes) > 0 ? buffer.data() : L"";
}

tColorSpaceType detectStandardProfile(const ColorProfile& profile, double& error)
{
    // Each distance builds two transforms, and reversing the curves of a camera's profile for them takes long enough
    // to hold up the loading of every image. So they are measured side by side, each on profiles of its own, since
    // Little CMS gives no promise for one profile used by several threads at once.
    const std::vector<Pixel8> line = testLine();
    std::array<double, builtInColorSpaceCount> distances;
    ThreadPool::helperPool.loop(
        0, builtInColorSpaceCount,
        [&](int index) {
            const ProfileHandle own = openProfile(profile);
            const ProfileHandle standard = createLCMSProfile(tColorSpaceType(index), /*linear=*/false);
            distances[index] = profileDistance(own.get(), standard.get(), line);
        },
        tLoopStrategy::perItem);

    tColorSpaceType nearest = colorSpaceSRGB;
    error = unusableProfileError;
    for (int index = 0; index < builtInColorSpaceCount && error > 0; ++index) {
        if (distances[index] < error) {
            error = distances[index];
            nearest = tColorSpaceType(index);
        }
    }
    return nearest;
}

OutputTransforms createLDRTransforms(void* source, tColorSpaceType target, void* customTarget)
{
    const auto towards = [source](tColorSpaceType space, void* destination) {
        if (destination == source)
            return OutputTransforms{space, nullptr, nullptr};
        return OutputTransforms{space, createTransform(source, destination, tPixelType::rgba8),
                                createTransform(source, destination, tPixelType::rgba16)};
    };

    const bool custom = target == colorSpaceCustom;
    void* destination = custom ? customTarget : gammaProfile(target);
    OutputTransforms transforms = towards(custom ? target : builtInOrSRGB(target), destination);
    const bool nothingToConvert = !source || !destination || source == destination;
    if (nothingToConvert || (transforms.for8Bit && transforms.for16Bit))
        return transforms;
    return towards(colorSpaceSRGB, gammaProfile(colorSpaceSRGB));
}

} // namespace vlx
