/*
 * Cuts sprite sheets into frames and plays them by the clock. Initialising a hotspot stores its
 * frames and points its image at one of them. After that, each update measures the time since the
 * previous one, moves on the animated hotspots that are not at rest and swaps their images. All
 * progress is kept in the hotspot itself, so cutting has to come before playing.
 */
#include "model/hotspots/hotspots.h"

#include "core/threads/timer.h"
#include "photo/input_image.h"

#include <cmath>

namespace vlx {
namespace {

std::map<std::wstring, spriteSheetProperties> builtInSheets()
{
    struct Sheet {
        std::wstring name;
        std::wstring doubleSizeSuffix;
        spriteSheetProperties properties;
    };
    const Sheet sheets[] = {
        {L"circles", L"_2x", {64, 64, 0, 23, 0, 0.92}},
        {L"rings", L"_2x", {64, 64, 9, 32, 0, 1.28}},
        {L"perspectiveArrow", L"2x", {102, 42, 10, 32, 0, 1.0667}},
        {L"runningArrowLeft", L"2x", {72, 34, 14, 32, 0, 1.0667}},
        {L"runningArrowRight", L"2x", {72, 34, 14, 32, 0, 1.0667}},
    };

    const std::wstring folder = L":/anims/BMPS/animations/";
    std::map<std::wstring, spriteSheetProperties> table;
    // The properties are taken by value, because the doubling below must not touch the const
    // table. The circles become 1x/circles.png with 64 by 64 frames and 2x/circles_2x.png with 128
    // by 128.
    for (auto [name, suffix, properties] : sheets) {
        table[folder + L"1x/" + name + L".png"] = properties;
        properties.frameWidth *= 2;
        properties.frameHeight *= 2;
        table[folder + L"2x/" + name + suffix + L".png"] = properties;
    }
    return table;
}

bool makesAnimation(const spriteSheetProperties& p)
{
    // cutFrames divides by the frame size and advance by the frame duration, so zeros are refused
    // here; isnormal also turns away NaN and infinity.
    return p.frameCount > 0 && p.frameWidth > 0 && p.frameHeight > 0 && p.startFrame >= 0 &&
           std::isnormal(p.loopDuration) && p.loopDuration > 0;
}

/// Row by row, until there are enough frames or the sheet is used up.
std::vector<std::shared_ptr<InputImage>> cutFrames(const PanoImage& sheet, const spriteSheetProperties& p)
{
    // A sheet smaller than one frame still counts as one cell. With 64 by 64 frames in a 256 by
    // 128 sheet, cell 5 is column 1 of row 1 and is cropped from (64, 64) to (127, 127) inclusive.
    const int columns = std::max(1, sheet.width() / p.frameWidth), rows = std::max(1, sheet.height() / p.frameHeight);
    std::vector<std::shared_ptr<InputImage>> frames;
    for (int cell = 0; cell < std::min(p.frameCount, columns * rows); ++cell) {
        const int left = cell % columns * p.frameWidth, top = cell / columns * p.frameHeight;
        frames.push_back(
            std::make_shared<InputImage>(sheet.crop({left, top, left + p.frameWidth - 1, top + p.frameHeight - 1})));
    }
    return frames;
}

void showCurrentFrame(hotSpotv3& hotspot)
{
    // Needs at least one frame. With 32 frames, start frame 9 and current frame 30, the image
    // becomes frame 7.
    hotspot.image =
        hotspot.frames[(hotspot.startFrame % hotspot.frameCount + hotspot.currentFrame) % hotspot.frameCount];
}

bool playedEnough(const hotSpotv3& hotspot)
{
    return hotspot.iterations > 0 && hotspot.loopsDone >= hotspot.iterations;
}

bool isAtRest(const hotSpotv3& hotspot, bool hovered)
{
    // A hover animation that loses the pointer plays on until it is back at frame 0.
    return hotspot.animateOnHover ? !hovered && hotspot.currentFrame == 0 : playedEnough(hotspot);
}

/// Counts a finished loop and says whether the symbol now returns to its start frame.
bool finishLoop(hotSpotv3& hotspot, bool hovered)
{
    if (hotspot.animateOnHover)
        return hotspot.currentFrame > 0;
    ++hotspot.loopsDone;
    return hovered || playedEnough(hotspot);
}

/// Returns whether the frame changed.
bool advance(hotSpotv3& hotspot, double seconds, bool hovered)
{
    // Even a delay of 0 uses up one call, since the test lets 0 through. Hover animations ignore
    // the delay.
    if (!hotspot.animateOnHover && hotspot.delayLeft >= 0) {
        hotspot.delayLeft -= seconds;
        return false;
    }
    hotspot.frameTime += seconds;
    const double steps = std::floor(hotspot.frameTime / hotspot.frameDuration);
    if (steps < 1 || !std::isfinite(steps))
        return false;

    const double reached = hotspot.currentFrame + steps;
    if (reached >= hotspot.frameCount && finishLoop(hotspot, hovered)) {
        hotspot.currentFrame = 0;
    } else {
        hotspot.currentFrame = static_cast<int>(std::fmod(reached, hotspot.frameCount));
        // Only whole frames are taken off, and the rest counts towards the next call: at 0.04 s
        // per frame, 0.1 s gives two frames and leaves 0.02 s.
        hotspot.frameTime -= steps * hotspot.frameDuration;
    }
    return true;
}

} // namespace

const std::map<std::wstring, spriteSheetProperties>& Hotspots::animProperties()
{
    static const auto table = builtInSheets();
    return table;
}

void Hotspots::initAnimatedHotspot(hotSpotv3* hotspot)
{
    const auto known = animProperties().find(hotspot->imagePath);
    if (known == animProperties().end())
        return;
    static_cast<spriteSheetProperties&>(*hotspot) = known->second;
    initSpriteSheet(hotspot);
}

void Hotspots::initSpriteSheet(hotSpotv3* hotspot)
{
    if (!hotspot->image || !makesAnimation(*hotspot))
        return;
    resetAnimation(hotspot);
    // Uses the requested count, before it is cut down to what the sheet holds. A short sheet
    // therefore keeps its pace and has a shorter loop.
    hotspot->frameDuration = hotspot->loopDuration / hotspot->frameCount;
    // The image is about to become a single frame, so the sheet is kept for cutting again.
    if (!hotspot->sheetImage)
        hotspot->sheetImage = hotspot->image;
    hotspot->frames = cutFrames(*hotspot->sheetImage->fullImage, *hotspot);
    hotspot->frameCount = static_cast<int>(hotspot->frames.size());
    showCurrentFrame(*hotspot);
}

void Hotspots::resetAnimation(hotSpotv3* hotspot)
{
    if (!hotspot || hotspot->type != tHotspotType::animated)
        return;
    hotspot->loopsDone = 0;
    hotspot->currentFrame = 0;
    hotspot->frameTime = 0;
    hotspot->delayLeft = hotspot->startDelay;
}

void Hotspots::resetAnimations()
{
    for (const auto& hotspot : list_)
        resetAnimation(hotspot.get());
}

bool Hotspots::updateAnimations(const hotSpotv3* pointed)
{
    const double now = nTimer::currentMillis();
    const std::optional<double> before = std::exchange(animationClock_, now);
    // The first call only starts the clock and returns false.
    return before && advanceAnimations((now - *before) / 1000, pointed);
}

bool Hotspots::advanceAnimations(double seconds, const hotSpotv3* pointed)
{
    bool changed = false;
    for (const auto& hotspot : list_) {
        const bool hovered = hotspot.get() == pointed;
        if (!hotspot->isAnimated() || isAtRest(*hotspot, hovered))
            continue;
        changed |= advance(*hotspot, seconds, hovered);
        showCurrentFrame(*hotspot);
    }
    return changed;
}

} // namespace vlx
