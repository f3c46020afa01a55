/*
 * Checks that a preset whose file ending is in capitals is listed and that deleting it removes its
 * file.
 */
#include "ui/toolboxes/presets/preset_folder.h"

#include "support/modal.h"
#include "support/window_services.h"

#include <QAbstractButton>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>

namespace vlx::test {
namespace {

TEST(PresetList, DeletesAFileWhoseEndingIsInCapitals)
{
    const WindowServices services;
    const PresetFolder folder("listed");
    const QDir place = QFileInfo(folder.fileOf("any")).dir();
    ASSERT_TRUE(place.mkpath("."));
    for (const char* name : {"B.iniq", "a.INIQ", "c.ini"})
        ASSERT_TRUE(QFile(place.filePath(name)).open(QIODevice::WriteOnly));

    const NextModal<QDialog> user([](QDialog& dialog) {
        auto& list = control<QListWidget>(dialog, "settings");
        // Row 0 is a.INIQ only in an order that ignores case. By character code B would come
        // first, and the wrong file would go. Once it is deleted, row 0 is B, which choose returns
        // without its ending.
        list.setCurrentRow(0);
        const NextModal<QMessageBox> asked([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
        control<QAbstractButton>(dialog, "deleteButton").click();
        list.setCurrentRow(0);
        dialog.accept();
    });
    EXPECT_EQ(folder.choose(nullptr), "B");
    EXPECT_FALSE(place.exists("a.INIQ"));
}

} // namespace
} // namespace vlx::test
