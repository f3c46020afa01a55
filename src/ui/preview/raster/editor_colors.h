#pragma once

#include <cstdint>

namespace vlx {

/// The colours of the editor views, as 0xTTRRGGBB with TT the transparency (0 is opaque).
struct EditorColors {
    enum Profile : int { lightProfile = 0, darkGrayProfile = 1, blackProfile = 2 };

    /// A number that names no profile selects the light one. Also tells the live preview the new background.
    static void setProfile(int profile);

    /// The background as a pixel on which nothing has been drawn yet.
    static uint32_t emptyBackground() { return editor_background | 0xFF000000; }

    // The same in every profile.
    static constexpr uint32_t view_background = 0x303030;
    static constexpr uint32_t view_background_bright = 0x565656;
    static constexpr uint32_t light_gray_semi = 0x80B0B0B0;
    static constexpr uint32_t selected_item = 0x3399FF;
    static constexpr uint32_t thumb_text_color_ind = 0x080808;

    // Set by setProfile().
    static inline int current_profile = darkGrayProfile;
    static inline uint32_t editor_background = 0x444444;
    static inline uint32_t img_selected = 0xFF0000;
    static inline uint32_t img_selected_pale = 0xFFA0A0;
    static inline uint32_t img_selected_inv = 0x0000FF;
    static inline uint32_t img_selected_inv_pale = 0xA0A0FF;
    static inline uint32_t drag_line = 0x0000FF;
    static inline uint32_t img_hover = 0x0000FF;
    static inline uint32_t grid = 0xA0707070;
    static inline uint32_t grid_active = 0xA0D83333;
    static inline uint32_t thumb_text_color = 0xB8B8B8;
};

} // namespace vlx
