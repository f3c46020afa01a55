/*
 * Owns the list of hotspots and creates, copies, replaces and removes its entries. A new hotspot
 * is built completely, with its image and any animation, before it is added. Since the list holds
 * the only owning pointers, removing an entry destroys it, and the active pointer is therefore
 * adjusted first. Lookups compare addresses and do not read the hotspot passed in.
 */
#include "model/hotspots/hotspots.h"

#include "photo/input_image.h"

#include <algorithm>

namespace vlx {
namespace {

constexpr float newEmbedSize = 0.1f;

std::shared_ptr<InputImage> copyOf(const std::shared_ptr<InputImage>& image)
{
    return image ? std::make_shared<InputImage>(image.get()) : nullptr;
}

/// Everything the user has set that does not depend on the symbol.
void takeOverSettings(hotSpotv3& target, const hotSpotv3& source)
{
    // Position, box, colours and click effect are missing here because replace hands them to
    // createHotspot. A new setting that should survive a change of symbol has to be added to one
    // of the two places.
    for (const auto text : {&hotSpotv3::tooltip, &hotSpotv3::url, &hotSpotv3::target, &hotSpotv3::legacyText,
                            &hotSpotv3::infoText, &hotSpotv3::extraText})
        target.*text = source.*text;
    target.embedded = source.embedded;
    target.embedSize = source.embedSize;
    target.embedRotation = source.embedRotation;
    target.kind = source.kind;
    target.transparency = source.transparency;
    target.hoverTransparency = source.hoverTransparency;
}

} // namespace

std::unique_ptr<hotSpotv3> hotSpotv3::clone() const
{
    // The member-wise copy still shares its images with the original. They are duplicated below
    // because getOrientation3D writes into an image's projection record, which would otherwise
    // affect both hotspots.
    auto copy = std::make_unique<hotSpotv3>(*this);
    copy->sheetImage = copyOf(sheetImage);
    std::ranges::transform(frames, copy->frames.begin(), copyOf);
    // Has to point into the copied frames. The copy shows its start frame until the animation
    // picks the current one.
    copy->image = frames.empty() ? copyOf(image) : copy->frames[startFrame % frameCount];
    return copy;
}

Hotspots::Hotspots(const Hotspots* other)
{
    // The other list must not be null. The animation clock is not taken over, so the copy's first
    // update only starts it.
    for (const auto& hotspot : other->list_)
        list_.push_back(hotspot->clone());
}

int Hotspots::find(const hotSpotv3* hotspot) const
{
    const auto found = std::ranges::find(list_, hotspot, &std::unique_ptr<hotSpotv3>::get);
    return found == list_.end() ? -1 : static_cast<int>(found - list_.begin());
}

bool Hotspots::containsPolyHotspots() const
{
    return std::ranges::any_of(list_, [](const auto& hotspot) { return isOutline(hotspot->type); });
}

std::unique_ptr<hotSpotv3> Hotspots::createHotspot(double x, double y, double w, double h, tHotspotType type,
                                                   uint32_t fillColor, uint32_t borderColor, int clickEffect,
                                                   std::wstring imagePath, tpoint anchor)
{
    auto hotspot = std::make_unique<hotSpotv3>();
    std::unique_ptr<PanoImage> symbol;
    if (hasImagePath(type)) {
        hotspot->imagePath = std::move(imagePath);
        symbol = chooseAndLoadSymbol(hotspot->imagePath);
    } else if (isLensFlare(type)) {
        symbol = createLensFlareSymbol();
    }
    // Also reached by types that have neither an image path nor a lens flare, which is how
    // outlines are turned down.
    if (!symbol)
        return nullptr;

    hotspot->image = std::make_shared<InputImage>(std::move(symbol));
    // Must be set before initAnimatedHotspot, since resetAnimation ignores hotspots of other
    // types.
    hotspot->type = hotspot->shapeType = type;
    hotspot->x = x;
    hotspot->y = y;
    hotspot->w = w;
    hotspot->h = h;
    hotspot->embedSize = newEmbedSize;
    hotspot->fillColor = fillColor;
    hotspot->borderColor = borderColor;
    hotspot->clickEffect = clickEffect;
    hotspot->anchorX = anchor.x;
    hotspot->anchorY = anchor.y;
    if (type == tHotspotType::animated)
        initAnimatedHotspot(hotspot.get());
    return hotspot;
}

int Hotspots::addHotspot(std::unique_ptr<hotSpotv3> hotspot)
{
    if (!hotspot)
        return -1;
    list_.push_back(std::move(hotspot));
    return size() - 1;
}

int Hotspots::replace(hotSpotv3* old, tHotspotType type, std::wstring imagePath, tpoint anchor)
{
    const int index = find(old);
    if (index < 0)
        return -1;
    auto replacement = createHotspot(old->x, old->y, old->w, old->h, type, old->fillColor, old->borderColor,
                                     old->clickEffect, std::move(imagePath), anchor);
    // The old hotspot is still untouched here, so a cancelled choice or an unreadable file changes
    // nothing.
    if (!replacement)
        return -1;
    takeOverSettings(*replacement, *old);
    if (active_ == old)
        active_ = replacement.get();
    // Destroys the old hotspot, so its settings and the active pointer have to be dealt with
    // above. Using the same slot keeps the drawing order.
    list_[index] = std::move(replacement);
    return index;
}

bool Hotspots::removeAndDeleteHS(hotSpotv3* hotspot)
{
    if (active_ == hotspot)
        active_ = nullptr;
    return std::erase_if(list_, [hotspot](const auto& listed) { return listed.get() == hotspot; }) > 0;
}

void Hotspots::clear()
{
    active_ = nullptr;
    list_.clear();
}

} // namespace vlx
