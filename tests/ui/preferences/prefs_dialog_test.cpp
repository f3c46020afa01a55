/*
 * Opens the preferences dialog modally and checks what reaches globalConfig and the camera file
 * when it is confirmed or cancelled. The fixture's tests pass `open` an action that works the
 * controls by object name and closes the dialog; once the modal loop has ended, they read the
 * stored state. A message box or editor raised meanwhile needs its own NextModal, made before the
 * step that raises it.
 */
#include "ui/preferences/prefs_dialog.h"

#include "core/stream/stream_manager.h"
#include "photo/options/global_config.h"
#include "support/fake_host.h"
#include "support/modal.h"
#include "support/window_services.h"
#include "ui/preferences/cam_edit_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

using namespace vlx;
using namespace vlx::test;

namespace {

class Preferences : public testing::Test {
protected:
    /// `act` must close the dialog.
    void open(const std::function<void(PrefsDialog&)>& act)
    {
        // exec blocks until the dialog closes, so the action has to be registered first.
        const NextModal<PrefsDialog> user(act);
        PrefsDialog(mainWidget()).exec();
    }

    WindowServices window;
    FakeHost host;
};

TEST_F(Preferences, OnlyOkWritesTheRemappedSettings)
{
    // Cancel goes first: after a confirmed pass the new values would already be stored, and a
    // cancel that wrote them would go unnoticed.
    for (const bool confirmed : {false, true}) {
        open([&](PrefsDialog& dialog) {
            control<QComboBox>(dialog, "hdrModeBox").setCurrentIndex(3);
            control<QComboBox>(dialog, "srPreviewSizeBox").setCurrentIndex(10);
            control<QRadioButton>(dialog, "mrBlendAdaptiveBox").click();
            confirmed ? dialog.accept() : dialog.reject();
        });
        EXPECT_EQ(globalConfig.hdrStrategy, confirmed ? HdrStrategy::ignore : HdrStrategy::ask);
        EXPECT_EQ(globalConfig.singleRowMegapixels, confirmed ? -1 : 3);
        EXPECT_EQ(globalConfig.adaptiveBlendingMP, confirmed ? 1'000'000 : 500);
        EXPECT_EQ(globalConfig.maxOverlap, 85);
    }
    // Now the mapping runs the other way, from stored values to rows: -1 megapixels has to come
    // back as row 10.
    open([](PrefsDialog& dialog) {
        EXPECT_EQ(control<QComboBox>(dialog, "hdrModeBox").currentIndex(), 3);
        EXPECT_EQ(control<QComboBox>(dialog, "srPreviewSizeBox").currentIndex(), 10);
        EXPECT_TRUE(control<QRadioButton>(dialog, "mrBlendAdaptiveBox").isChecked());
        dialog.reject();
    });
}

TEST_F(Preferences, TheFactoryResetSurvivesCancel)
{
    globalConfig.keepExif = false;
    open([](PrefsDialog& dialog) {
        const NextModal<QMessageBox> user([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
        control<QDialogButtonBox>(dialog, "buttonBox").button(QDialogButtonBox::RestoreDefaults)->click();
        // The reset takes effect at the click on Yes, so this cancel no longer brings keepExif =
        // false back.
        dialog.reject();
    });
    EXPECT_TRUE(globalConfig.keepExif);
    EXPECT_EQ(globalConfig.maxOverlap, 70);
    EXPECT_EQ(globalConfig.hdrStrategy, HdrStrategy::fusion);
}

TEST_F(Preferences, AnImpossibleTemporaryFolderKeepsThePreviousOne)
{
    const auto choose = [this](const QString& folder) {
        open([&](PrefsDialog& dialog) {
            control<QRadioButton>(dialog, "userTempRadio").click();
            control<QLineEdit>(dialog, "dirEdit").setText(folder);
            dialog.accept();
        });
    };
    const QString usable = window.folder.qfile("scratch");
    ASSERT_TRUE(QDir().mkpath(usable));
    choose(usable);
    const std::wstring swapFolder = VxRenderer::DiskStreamImgManager::tempFilepath();
    EXPECT_TRUE(swapFolder.starts_with(usable.toStdWString()));
    EXPECT_EQ(host.calls("checkTempFolderAccess"), 1);

    const NextModal<QMessageBox> reader([](QMessageBox& box) { box.close(); });
    // On Unix /dev/null is no directory, so nothing can be created below it. The access check
    // still counts one call afterwards, that of the usable folder: the refused one never got that
    // far.
    choose("/dev/null/scratch");
    EXPECT_EQ(globalConfig.tempDir, usable.toStdWString());
    EXPECT_TRUE(globalConfig.tempPath.starts_with(usable.toStdWString()));
    EXPECT_EQ(VxRenderer::DiskStreamImgManager::tempFilepath(), swapFolder);
    EXPECT_EQ(host.calls("checkTempFolderAccess"), 1);
}

TEST_F(Preferences, AnAddedCameraIsSavedByOkOnly)
{
    // The database beside the program is shared by all tests.
    Digicams->programPath = window.folder.qfile("program.dat").toStdWString();
    Digicams->userPath = window.folder.qfile("user.dat").toStdWString();
    // The editor is accepted in both passes, so the outer dialog alone decides whether the camera
    // is saved.
    for (const bool confirmed : {false, true}) {
        open([&](PrefsDialog& dialog) {
            const NextModal<CamEditDialog> user([](CamEditDialog& editor) {
                for (const char* field : {"makeEdit", "modelEdit", "eMakeEdit", "eModelEdit"})
                    control<QLineEdit>(editor, field).setText(field);
                // The enumerator serves as the row number, so the box must keep the order of the
                // enum.
                control<QComboBox>(editor, "inputBox").setCurrentIndex(_digicam::fromCropFactor);
                editor.accept();
            });
            control<QPushButton>(dialog, "addCamButton").click();
            confirmed ? dialog.accept() : dialog.reject();
        });
        // A second database made from the user file shows what was saved, not what Digicams holds
        // in memory.
        EXPECT_EQ(CamDB({}, Digicams->userPath).getDigicam("eMakeEdit", "eModelEdit") >= 0, confirmed);
    }
}

TEST(CamEditDialog, KeepsAStoredCropFactorUntilTheModeIsChanged)
{
    _digicam camera;
    camera.focalMin = 10;
    camera.focal35Min = 30;
    // Contradicts the focal lengths (30 / 10 = 3), so a recalculated factor can be told from the
    // stored one.
    camera.cropFactor = 1.5;
    camera.inputMode = _digicam::fromCropFactor;
    CamEditDialog dialog(nullptr, camera);
    EXPECT_EQ(dialog.camera().cropFactor, 1.5);

    // Selecting the current row again signals no change in Qt, so the way back to fromCropFactor
    // leads through another mode.
    for (int mode : {_digicam::fromFocalRatio, _digicam::fromCropFactor})
        control<QComboBox>(dialog, "inputBox").setCurrentIndex(mode);
    EXPECT_EQ(dialog.camera().cropFactor, 3);
}

} // namespace
