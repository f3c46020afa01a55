#include "model/multi_row/panorama_multi_row.h"
#include "support/heap_peak.h"
#include "support/main_window.h"
#include "ui/services/messages.h"
#include "ui/toolboxes/dialog/tool_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QScopeGuard>
#include <QTimer>

#include <gtest/gtest.h>

namespace vlx::test {
namespace {

TEST(AlignmentMemory, ALensGuessThatRunsOutOfMemoryLeavesTheImagesToBeAlignedAgain)
{
    // Before the first alignment the window looks for image circles in the loaded images, outside the alignment's
    // own care for the memory: where the memory ran out there, the program ended. It fails as the alignment does,
    // with the images and the settings as they were, and guesses the lens again at the next attempt.
    if (!HeapPeak::measures())
        GTEST_SKIP() << "this build does not count its heap";
    MainWindow window;
    const std::vector<Camera> cameras = row({.width = 300, .height = 200, .hfov = 50}, 4, 30);
    window.import(cameras);
    PanoramaMultiRow& panorama = *window.project().multiRow();
    _panoconfig& config = panorama.options.config;
    // Nobody answers the question about the presets, and the messages go to standard error.
    Messages::unattended = true;
    const auto attended = qScopeGuard([] { Messages::unattended = false; });
    // An alignment under the ceiling may leave images out, which a dialog of its own offers to review.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    user.start(5);
    // The presets' page is made when first asked for, before the guess, and takes more than the guess's first look.
    Toolbox->focal();

    int guessesOutOfMemory = 0;
    for (int64_t ceiling = 64 << 10;; ceiling += ceiling / 2) {
        SCOPED_TRACE(testing::Message() << (ceiling >> 10) << " KB");
        config.configValid = false;
        const _panoconfig before = config;
        {
            const HeapCeiling limit(ceiling);
            window.trigger("actionStitchPartial");
        }
        if (config.configValid)
            break;
        ++guessesOutOfMemory;
        EXPECT_EQ(config.mrBarrelMode, before.mrBarrelMode);
        EXPECT_EQ(config.focalLength, before.focalLength);
        EXPECT_EQ(config.useExif, before.useExif);
        EXPECT_LT(panorama.status.processingStep, ProcessingStep::started);
        ASSERT_EQ(panorama.images.size(), cameras.size());
        for (const InputImage* image : panorama.images)
            EXPECT_TRUE(image->workImage);
        ASSERT_LT(ceiling, int64_t(1) << 30);
    }
    EXPECT_GT(guessesOutOfMemory, 0);

    config.configValid = false;
    window.trigger("actionStitchPartial");
    EXPECT_TRUE(config.configValid);
    EXPECT_EQ(panorama.connectedImages.size(), cameras.size());
}

} // namespace
} // namespace vlx::test
