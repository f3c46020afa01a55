#pragma once

#include "ui/file_dialogs/save_as_image_dialog.h"

namespace vlx {
class PanoramaBase;
class PanoramaProject;
} // namespace vlx

/// Tells the user, unless they have switched that off, when some formats cannot hold an image of this size.
void FormatLimitMessage(const vlx::OutputSize& image);

/// Runs the save-as-image dialog for a project's panorama, which need not be rendered yet. `wanted` is the section
/// to open; the other opens too if the project has such an output. On acceptance the choices are in the project's save
/// settings, and the preferences remember folder, colour spaces and whether to keep the EXIF data.
bool chooseImageOutputs(vlx::PanoramaProject& project, const vlx::OutputSize& image, vlx::tSaveDialogInitState wanted);
/// The same for any image made from `panorama`, with `settings` in the place of the project's and a proposed name.
bool chooseImageOutputs(vlx::PanoramaBase& panorama, vlx::SavePanoramaSettings& settings, const std::wstring& proposal,
                        const vlx::OutputSize& image, vlx::tSaveDialogInitState wanted);

/// Gives a project that has no file yet the name that goes with an output, for its first save to propose.
void nameProjectAfterOutput(vlx::PanoramaProject& project, const std::wstring& outputName);
