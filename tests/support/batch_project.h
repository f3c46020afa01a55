#pragma once

#include "files/project/project_file.h"
#include "support/scene_project.h"

#include <gtest/gtest.h>

namespace vlx::test {

/// Saves the project as "`name`.pap" in its folder, planning the output "`name`.png" beside it, and returns the path.
inline std::wstring saveForBatch(SceneProject& scene, const QString& name)
{
    scene.project.saveSettings().ldrFileName = scene.folder.file(name + ".png");
    scene.project.saveSettings().ldrFormatID = Formats->pngFormat;
    std::wstring path = scene.folder.file(name + ".pap");
    EXPECT_TRUE(ProjectFile::saveProject(path, &scene.project));
    return path;
}

} // namespace vlx::test
