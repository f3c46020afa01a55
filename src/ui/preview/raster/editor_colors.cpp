/*
 * Switches the shared editor colours to one profile and passes the background on to the global
 * options and the live preview, which hold values of their own.
 */
#include "ui/preview/raster/editor_colors.h"

#include "photo/options/global_config.h"
#include "render/live_preview/live_preview.h"

namespace vlx {

void EditorColors::setProfile(int profile)
{
    // Has to be set first, because `pick` reads it. Profile 7, for example, ends up as the light
    // one.
    current_profile = profile == darkGrayProfile || profile == blackProfile ? profile : lightProfile;
    const auto pick = [](uint32_t light, uint32_t darkGray, uint32_t black) {
        return current_profile == lightProfile ? light : current_profile == darkGrayProfile ? darkGray : black;
    };
    editor_background = pick(0xFFFFFF, 0x444444, 0x000000);
    img_selected = 0xFF2A00;
    img_selected_pale = 0xFFB0A0;
    img_selected_inv = pick(0x0000FF, 0x2266FF, 0x2266FF);
    img_selected_inv_pale = 0x8080FF;
    drag_line = img_hover = pick(0x0000FF, 0x1854FF, 0x1133FF);
    grid = pick(0xA0404040, 0xA0707070, 0xA0707070);
    grid_active = pick(0xA0FF0000, 0xA0D83333, 0xA0D83333);
    thumb_text_color = pick(0x080808, 0xB8B8B8, 0xB8B8B8);

    // These copies need the background chosen above; assigning editor_background elsewhere does
    // not reach them.
    globalConfig.editorBackground = int32_t(editor_background);
    VxRenderer::LivePreview::editorBackground = editor_background;
}

} // namespace vlx
