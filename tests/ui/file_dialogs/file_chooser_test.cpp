/*
 * Covers the open and save dialogs together with the file types and output names they work with.
 * The dialogs run on scratch folders, and NextModal handlers play the user while Execute() waits.
 * File types go in and out as one string of names and patterns separated by bars, and the chosen
 * type decides the extension of a saved file.
 */
#include "support/file_browser.h"
#include "support/format_host.h"
#include "ui/file_dialogs/open_dialog.h"
#include "ui/file_dialogs/output_names.h"
#include "ui/file_dialogs/save_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace vlx::test {
namespace {

// Creates an empty file, or empties an existing one. A failed assertion leaves only this function,
// and the calling test goes on.
void touch(const QString& path)
{
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
}

TEST(FileTypes, SurviveBeingReadBackAndExtended)
{
    ISaveDialog dialog(/*hasFixedFormat=*/true);
    // The second entry has no name and is dropped, the last one has no pattern and takes it from
    // its name. Read back, the patterns stand only within the names and the pattern fields are
    // empty, yet the string can be extended and set again.
    dialog.SetFilter(L"TIFF (*.tif;*.tiff)|*.tif;*.tiff||*.dropped|Any (*.*)");
    EXPECT_EQ(dialog.GetFilter(), L"TIFF (*.tif *.tiff)||Any (*.*)|");
    dialog.SetFilter(dialog.GetFilter() + L"|PNG (*.png)|*.png");
    EXPECT_EQ(dialog.GetFilter(), L"TIFF (*.tif *.tiff)||Any (*.*)||PNG (*.png)|");

    EXPECT_EQ(dialog.GetFilterExt(), L"");
    // Type indices count from 1, and those out of range go to the nearest type: -5 acts as 1 and 4
    // as 3. The type for any file has no extension of its own.
    for (const auto& [index, extension] : {std::pair{-5, L".tif"}, {2, L""}, {3, L".png"}, {4, L".png"}}) {
        dialog.SetFilterIndex(index);
        EXPECT_EQ(dialog.GetFilterExt(), extension) << index;
    }
}

TEST(OutputNames, TellLdrAndHdrFilesApart)
{
    const FormatHost formats;
    // An existing marker is removed even from the middle of the name, and the new one goes to the
    // end. The ending .abc is not recognised, so it stays part of the name and is added once more.
    EXPECT_EQ(generateHdrFilename("/pics/pano_ldr.tif"), "/pics/pano_hdr.tif");
    EXPECT_EQ(generateHdrFilename("a_ldr_b.TIF"), "a_b_hdr.TIF");
    EXPECT_EQ(generateHdrFilename("/x.abc"), "/x.abc_hdr.abc");
    // The .exr name only loses its marker and gets no _ldr, while the .tif name gets one. A marker
    // in the folder's name is left alone.
    EXPECT_EQ(generateLdrFilename("/pics/pano_hdr.exr"), "/pics/pano.exr");
    EXPECT_EQ(generateLdrFilename("/my_hdr/pano.tif"), "/my_hdr/pano_ldr.tif");
    EXPECT_EQ(removeHDR_LDRSuffix("/pics/pano_LDR_hdr.pap"), "/pics/pano_LDR.pap");
}

TEST(OpenDialog, SortsImagesAndForgetsThemWhenCancelled)
{
    const FormatHost formats;
    const ScratchFolder folder;
    touch(folder.qfile("a.jpg"));
    touch(folder.qfile("B.jpg"));
    IOpenDialog dialog;
    dialog.SetInitialDir(folder.path());

    const NextModal<QFileDialog> choose([](QFileDialog& browser) { chooseFiles(browser, {"a.jpg", "B.jpg"}); });
    ASSERT_TRUE(dialog.Execute());
    std::vector<std::wstring> files;
    EXPECT_EQ(dialog.GetFileNames(files), folder.path());
    // The files come back sorted, not in the order chosen, and capitals come before small letters.
    EXPECT_EQ(files, (std::vector{folder.file("B.jpg"), folder.file("a.jpg")}));

    const NextModal<QDialog> cancel(&QDialog::reject);
    EXPECT_FALSE(dialog.Execute());
    // The earlier choice must not survive a cancelled run, or a caller could take it for a new
    // one.
    EXPECT_EQ(dialog.GetFileName(), L"");
}

TEST(OpenDialog, ShowsTheSizeTypeAndDateOfAFileWhole)
{
    const FormatHost formats;
    const ScratchFolder folder;
    {
        // The inner block closes the file, so that its full size is on disk before the dialog
        // lists it.
        QFile file(folder.qfile("a picture with a long name.jpg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(372'736, 'x'));
    }
    IOpenDialog dialog;
    dialog.SetInitialDir(folder.path());

    const NextModal<QFileDialog> look([](QFileDialog& browser) {
        auto& details = control<QTreeView>(browser, "treeView");
        // The folder is read in the background, so its one row may appear only after the window
        // does.
        ASSERT_TRUE(QTest::qWaitFor([&] { return details.model()->rowCount(details.rootIndex()) == 1; }));
        const QModelIndex file = details.model()->index(0, 0, details.rootIndex());
        for (int column = 0; column < details.header()->count(); ++column) {
            const QString text = file.siblingAtColumn(column).data().toString();
            const int needed = std::max(details.fontMetrics().horizontalAdvance(text) + (column == 0 ? 24 : 0),
                                        details.header()->sectionSizeHint(column));
            // The columns follow the rows as these arrive.
            EXPECT_TRUE(QTest::qWaitFor([&] { return details.columnWidth(column) >= needed; })) << text.toStdString();
        }
        browser.reject();
    });
    dialog.Execute();
}

TEST(SaveDialog, AsksBeforeReplacingTheFileThatATypeChangeLeadsTo)
{
    const FormatHost formats;
    const ScratchFolder folder;
    touch(folder.qfile("new.tif"));
    ISaveDialog dialog(/*hasFixedFormat=*/true);
    dialog.SetFilter(L"Adobe Photoshop (*.psd)|*.psd|TIFF (*.tif;*.tiff)|*.tif;*.tiff");
    dialog.SetFilterIndex(1);
    dialog.SetInitialDir(folder.path());
    dialog.SetFileName(L"pano.pap");

    const NextModal<QDialog> user([&](QDialog& box) {
        const auto& name = control<QLineEdit>(box, "filenameEdit");
        // The extension follows the type chosen, so pano.pap turns into pano.psd, and "new" from
        // the browser into new.psd.
        EXPECT_EQ(name.text(), folder.qfile("pano.psd"));

        const NextModal<QFileDialog> browse([](QFileDialog& browser) { chooseFiles(browser, {"new"}); });
        control<QPushButton>(box, "saveFileButton").click();
        EXPECT_EQ(name.text(), folder.qfile("new.psd"));

        // The box counts from 0, so 1 means TIFF here, whereas SetFilterIndex(1) above meant
        // Photoshop. The name now leads to new.tif, which exists, although the browser was never
        // asked about that file.
        control<QComboBox>(box, "typeBox").setCurrentIndex(1);
        // Answering No must keep the window open, which the second round checks at its start. Yes
        // then lets the save go through.
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            EXPECT_TRUE(box.isVisible());
            const NextModal<QMessageBox> question([=](QMessageBox& message) { message.button(answer)->click(); });
            control<QDialogButtonBox>(box, "buttonBox").button(QDialogButtonBox::Save)->click();
        }
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.GetFileName(), folder.file("new.tif"));
}

} // namespace
} // namespace vlx::test
