#pragma once

#include "files/viewer/applet_interface.h"

namespace vlx {
class PanoramaProject;
}

/// The program's side of the viewer export library. The library's settings live in the options of the project.
class PanoExport {
public:
    /// Asks for the settings and exports the rendered panorama. Reports a failure, and notes the page in the project.
    static AppletResult exportApplet(vlx::PanoramaProject& project);

    /// Only asks for the settings of an export of this size. Returns the page's path; after Cancel that is
    /// `proposedPath` if it named a page, else empty. An empty proposal is made from the project's name.
    static std::wstring exportAppletShowDialog(vlx::PanoramaBase& panorama, int width, int height,
                                               const std::wstring& proposedPath);

    /// Exports `image`, which shows the panorama's rendered section, with the stored settings to the page that the
    /// project plans. Reports a failure unless `quiet`. `problem`, where given, receives the system's reason for a
    /// failed write, where it gave one, and is emptied otherwise.
    static AppletResult exportAppletSaveImage(vlx::PanoramaProject& project, const vlx::tbaseImageProperties& image,
                                              bool quiet, std::wstring* problem = nullptr);

    /// What the user is told of an export that ended with `result`, which is not a success; `problem` is the system's
    /// reason for a failed write, where it gave one.
    static std::wstring failureText(AppletResult result, const std::wstring& problem);
};
