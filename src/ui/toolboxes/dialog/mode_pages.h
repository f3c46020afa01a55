#pragma once

#include "ui/toolboxes/dialog/tool_dialog.h"

namespace vlx {
class PanoramaBase;
}

/// What the tool dialog shows for an edit mode. The texts are empty for a mode without a tool.
struct ModePage {
    ToolboxDialog::Page page = ToolboxDialog::Page::none;
    QString title{};
    QString helpText{};
};

ModePage modePage(vlx::tPanoEditMode mode, toolboxAction action, const vlx::PanoramaBase& engine, bool gridAssistant);
