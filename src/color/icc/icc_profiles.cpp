#include "color/icc/icc_profiles.h"

#include "color/internal_cms.h"
#include "core/threads/thread_pool.h"

#include <QLocale>
#include <QObject>
#include <QStringList>
#include <lcms2.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <tuple>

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

/// How far a profile is from one built-in space, measured in two halves: the way into the space first, since it is
/// quick, and the way back, for which Little CMS reverses the profile's own curves.
struct SpaceDistance {
    bool usableThere = false;
    double there = 0;

    /// Nothing that the way back adds makes the whole distance smaller than this.
    double lowerBound() const { return usableThere ? there : 0; }
};

SpaceDistance distanceThere(void* profile, void* standard, const std::vector<Pixel8>& line)
{
    const TransformHandle forward = createTransform(profile, standard, tPixelType::rgba8);
    return forward ? SpaceDistance{true, meanSquaredChange(forward.get(), line)} : SpaceDistance{};
}

/// The mean squared change of the cube sent into the space plus that of the cube sent back; where only one way can
/// be built, that way counts twice.
double wholeDistance(const SpaceDistance& known, void* profile, void* standard, const std::vector<Pixel8>& line)
{
    const TransformHandle backward = createTransform(standard, profile, tPixelType::rgba8);
    if (!known.usableThere && !backward)
        return unusableProfileError;
    const double there = known.usableThere ? known.there : 0;
    return there + (backward ? meanSquaredChange(backward.get(), line) : there);
}

/// Each distance is measured on profiles of its own, since Little CMS gives no promise for one profile used by
/// several threads at once.
template <typename Measure>
auto measureWithOwnProfiles(const ColorProfile& profile, int index, Measure&& measure)
{
    const ProfileHandle own = openProfile(profile);
    const ProfileHandle standard = createLCMSProfile(tColorSpaceType(index), /*linear=*/false);
    return measure(own.get(), standard.get());
}

struct DetectedSpace {
    tColorSpaceType space;
    double error;
};

DetectedSpace measureNearestSpace(const ColorProfile& profile)
{
    // Reversing the curves of a camera's profile for a way back takes long enough to hold up the loading of every
    // image, and it is the same work for every space. So the ways into the spaces are measured first, side by side;
    // a space whose way in alone is already farther than the whole distance of the most promising one cannot be the
    // nearest, and its way back is never built. The choice and the error stay those of measuring all of them.
    const std::vector<Pixel8> line = testLine();
    std::array<SpaceDistance, builtInColorSpaceCount> known;
    ThreadPool::helperPool.loop(
        0, builtInColorSpaceCount,
        [&](int index) {
            known[index] = measureWithOwnProfiles(
                profile, index, [&](void* own, void* standard) { return distanceThere(own, standard, line); });
        },
        tLoopStrategy::perItem);
    const auto whole = [&](int index) {
        return measureWithOwnProfiles(profile, index, [&](void* own, void* standard) {
            return wholeDistance(known[index], own, standard, line);
        });
    };

    int promising = 0;
    for (int index = 1; index < builtInColorSpaceCount; ++index)
        if (known[index].lowerBound() < known[promising].lowerBound())
            promising = index;
    std::array<double, builtInColorSpaceCount> distances;
    distances.fill(std::numeric_limits<double>::infinity());
    distances[promising] = whole(promising);

    // Of two spaces at the same distance the first is chosen, so an earlier one may still tie.
    const double bound =
        std::isnan(distances[promising]) ? std::numeric_limits<double>::infinity() : distances[promising];
    std::vector<int> contenders;
    for (int index = 0; index < builtInColorSpaceCount; ++index) {
        const double lowest = known[index].lowerBound();
        if (index != promising && (lowest < bound || (lowest == bound && index < promising)))
            contenders.push_back(index);
    }
    ThreadPool::helperPool.loop(
        0, static_cast<int>(contenders.size()),
        [&](int item) { distances[contenders[item]] = whole(contenders[item]); }, tLoopStrategy::perItem);

    DetectedSpace nearest{colorSpaceSRGB, unusableProfileError};
    for (int index = 0; index < builtInColorSpaceCount && nearest.error > 0; ++index) {
        if (distances[index] < nearest.error)
            nearest = {tColorSpaceType(index), distances[index]};
    }
    return nearest;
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

std::shared_ptr<void> sharedTransform(const ColorProfile& sourceBytes, void* source,
                                      const ColorProfile& destinationBytes, void* destination, tPixelType type)
{
    const auto contents = [](const ColorProfile& profile) {
        // The header's date and the identifier computed over it tell apart copies of one profile made at other times.
        struct Field {
            size_t offset, size;
        };
        std::vector<uint8_t> bytes(profile.profileData(), profile.profileData() + profile.length());
        for (const Field field : {Field{24, 12}, Field{84, 16}})
            if (bytes.size() >= field.offset + field.size)
                std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(field.offset), field.size, uint8_t(0));
        return bytes;
    };
    using Key = std::tuple<std::vector<uint8_t>, std::vector<uint8_t>, tPixelType>;
    static std::mutex mutex;
    static std::map<Key, std::shared_ptr<void>> made;

    // Unlike a unique_ptr, a shared_ptr would hand null to the deleter too.
    const auto make = [&]() -> std::shared_ptr<void> {
        if (TransformHandle made = createTransform(source, destination, type))
            return {made.release(), TransformDeleter()};
        return nullptr;
    };
    if (sourceBytes.empty() || destinationBytes.empty())
        return make();
    Key key{contents(sourceBytes), contents(destinationBytes), type};
    {
        const std::lock_guard lock(mutex);
        if (const auto found = made.find(key); found != made.end())
            return found->second;
    }
    std::shared_ptr<void> transform = make();
    if (!transform)
        return transform;
    const std::lock_guard lock(mutex);
    // Each pair of a panorama's profiles takes a place; the transforms in use stay with their users.
    constexpr size_t keptTransforms = 32;
    if (made.size() >= keptTransforms)
        made.clear();
    return made.try_emplace(std::move(key), std::move(transform)).first->second;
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
    // Every image of a camera carries the same profile, and each project, reload and batch job asks again.
    static std::mutex mutex;
    static std::map<std::vector<uint8_t>, DetectedSpace> known;
    const std::vector<uint8_t> bytes(profile.profileData(), profile.profileData() + profile.length());
    {
        const std::lock_guard lock(mutex);
        if (const auto found = known.find(bytes); found != known.end()) {
            error = found->second.error;
            return found->second.space;
        }
    }
    const DetectedSpace nearest = measureNearestSpace(profile);
    const std::lock_guard lock(mutex);
    constexpr size_t rememberedProfiles = 16;
    if (known.size() >= rememberedProfiles)
        known.clear();
    known.emplace(bytes, nearest);
    error = nearest.error;
    return nearest.space;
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
