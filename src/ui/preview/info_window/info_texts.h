#pragma once

#include <QString>

namespace vlx {

class PanoramaProject;

/// What the information window says about the present state of a project, translated.
struct InfoTexts {
    static InfoTexts of(PanoramaProject& project);

    QString headline;
    QString info;
    QString remark;          ///< often empty
    bool showsMouse = false; ///< `info` refers to the buttons A and B of a picture
};

} // namespace vlx
