/*
 * Drives one save dialog through its real controls and checks the settings it would hand over for
 * saving. The fixture's open() gives the dialog its name, filters, source depth and size and
 * default types, in that order, and then shows it; the tests pick types or names and read the
 * outcome back through choices(). Message boxes and file browsers are answered by handlers set up
 * before the action that opens them. Several tests open the same dialog object repeatedly, so what
 * one opening leaves behind can reach the next.
 */
#include "model/project/save_panorama_settings.h"
#include "support/file_browser.h"
#include "support/format_host.h"
#include "ui/file_dialogs/save_as_image_dialog.h"
#include "ui/widgets/notices/popup_notification.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>

namespace vlx::test {
namespace {

class SaveAsImage : public testing::Test {
protected:
    SaveAsImage()
    {
        Formats->setSaveFilterListener([this](const SaveFilters& filters) { dialog.setFileTypes(filters); });
    }

    void open(const OutputSize& image, tSaveDialogInitState state, const QString& name = "pano")
    {
        dialog.setFileName(name, folder.qfile(""));
        dialog.initHdrFiltersMetadata(image, nullptr, {}, state);
        dialog.setInputColorDepthAndSize(image.pixelType, image.width, image.height);
        // JPEG for the LDR output and TIFF for the HDR output are the starting types on which the
        // expected names rest: "pano" gives pano.jpg and, when both outputs are on, pano_hdr.tif.
        dialog.setFilterIndex(Formats->jpegFormat, Formats->tiffFormat);
        dialog.show();
    }

    void chooseType(const char* boxName, int format)
    {
        auto& box = control<QComboBox>(dialog, boxName);
        // The items carry the format id as data, so the lookup depends neither on their order nor
        // on their text. A format that is not offered gives -1, which clears the selection.
        box.setCurrentIndex(box.findData(format));
    }

    void browseTo(const char* buttonName, const QString& name)
    {
        // The handler must exist before the click, because a modal browser holds up click() until
        // it is closed.
        const NextModal<QFileDialog> browse([&](QFileDialog& browser) { chooseFiles(browser, {name}); });
        control<QPushButton>(dialog, buttonName).click();
    }

    /// Saves, and lets the message box that must follow end with `button`.
    void acceptAndAnswer(QMessageBox::StandardButton button)
    {
        const NextModal<QMessageBox> message([=](QMessageBox& box) { box.button(button)->click(); });
        dialog.accept();
    }

    SavePanoramaSettings choices() const
    {
        SavePanoramaSettings settings;
        dialog.getSettings(settings);
        return settings;
    }

    const OutputSize hdrImage{400, 200, tPixelType::rgbaHalf};
    const OutputSize ldrImage{400, 200, tPixelType::rgba8};
    // Declared before the dialog, so it is constructed earlier and destroyed later.
    const FormatHost formats;
    const ScratchFolder folder;
    SaveAsImageDialog dialog{nullptr};
};

TEST_F(SaveAsImage, NameAndDepthFollowTheFileType)
{
    open(hdrImage, tSaveDialogInitState::both);
    dialog.setHdrColorDepth(tPixelType::rgbaFloat);
    dialog.setOutputColorspace(colorSpaceRec2020, colorSpaceDisplayP3D65);
    SavePanoramaSettings settings = choices();
    EXPECT_EQ(settings.ldrFileName, folder.file("pano.jpg"));
    // The sources are half float, but JPEG takes 8 bits per channel, so the LDR depth comes down
    // to rgba8.
    EXPECT_EQ(settings.ldrColorDepth, tPixelType::rgba8);
    EXPECT_EQ(settings.ldrColorspace, colorSpaceRec2020);
    EXPECT_EQ(settings.hdrFileName, folder.file("pano_hdr.tif"));
    EXPECT_EQ(settings.hdrColorDepth, tPixelType::rgbaFloat);
    EXPECT_EQ(settings.hdrColorspace, colorSpaceSRGB);

    chooseType("hdrFileTypeBox", Formats->exrFormat);
    settings = choices();
    EXPECT_EQ(settings.hdrFileName, folder.file("pano_hdr.exr"));
    EXPECT_EQ(settings.hdrFormatID, Formats->exrFormat);
    // The float depth set above held for TIFF; the change to EXR replaces it with half, just as it
    // replaces the extension.
    EXPECT_EQ(settings.hdrColorDepth, tPixelType::rgbaHalf);
}

TEST_F(SaveAsImage, ANameChosenWithAKnownExtensionTakesItsTypeAndAnyOtherGetsThatOfTheType)
{
    // A known extension is kept as typed, upper case included, and switches the type. An unknown
    // one is replaced, so river.abc becomes river.jpg, and a missing one is added.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"river.png", "river.png", Formats->pngFormat},    {"river.TIF", "river.TIF", Formats->tiffFormat},
        {"river.jpeg", "river.jpeg", Formats->jpegFormat}, {"river.abc", "river.jpg", Formats->jpegFormat},
        {"river", "river.jpg", Formats->jpegFormat},
    };
    for (const auto& [typed, saved, format] : cases) {
        SCOPED_TRACE(typed);
        // Opening again puts the type back to JPEG; otherwise the last two cases would depend on
        // the type chosen in an earlier round.
        open(ldrImage, tSaveDialogInitState::ldr);
        browseTo("ldrImgDlgButton", typed);
        EXPECT_EQ(choices().ldrFileName, folder.file(saved));
        EXPECT_EQ(choices().ldrFormatID, format);
    }
}

TEST_F(SaveAsImage, AnImageTooWideForJpegBecomesTiff)
{
    // JPEG stores width and height in 16 bits, so 65535 is its limit and 70000 cannot be written.
    // The type must then be missing from the box, and the default JPEG gives way to TIFF at the
    // full 16 bits.
    open({70000, 100, tPixelType::rgba16}, tSaveDialogInitState::ldr);
    EXPECT_EQ(control<QComboBox>(dialog, "ldrFileTypeBox").findData(Formats->jpegFormat), -1);
    EXPECT_EQ(choices().ldrFormatID, Formats->tiffFormat);
    EXPECT_EQ(choices().ldrColorDepth, tPixelType::rgba16);
}

TEST_F(SaveAsImage, WarnsOfADngFileOverFourGigabytes)
{
    open(hdrImage, tSaveDialogInitState::hdr);
    const auto* notice = control<QWidget>(dialog, "hdrSaveBox").findChild<PopUpNotifcation*>();
    // The limit fits 12 bytes per pixel: 20000 x 17895 x 12 is 4,294,800,000, just below 2^32 =
    // 4,294,967,296, while one more row makes 4,295,040,000.
    for (const auto& [height, warned] : {std::pair{17895, false}, {17896, true}}) {
        dialog.setInputColorDepthAndSize(tPixelType::rgbaHalf, 20000, height);
        // Passing through TIFF makes the choice of DNG a real change in each round, as a combo box
        // does not signal a change when its current index is set again. It also shows that the
        // notice goes away with the type.
        chooseType("hdrFileTypeBox", Formats->tiffFormat);
        EXPECT_FALSE(notice->isVisible());
        chooseType("hdrFileTypeBox", Formats->dngFormat);
        EXPECT_EQ(notice->isVisible(), warned) << height;
    }
}

TEST_F(SaveAsImage, NothingOfAnHdrOnlySaveCarriesOver)
{
    open(hdrImage, tSaveDialogInitState::hdr, "first");
    EXPECT_EQ(choices().ldrFileName, L"");
    dialog.accept();
    // This is the dialog that has just been accepted with the HDR output alone; the LDR name must
    // come from the new base name.
    open(hdrImage, tSaveDialogInitState::both, "second");
    EXPECT_EQ(choices().ldrFileName, folder.file("second.jpg"));

    control<QAbstractButton>(dialog, "ldrAccordion").click();
    dialog.accept();
    // The state asks for HDR, but the image has 8 bits per channel, so the LDR output is the one
    // expected to get the name, even after the accordion click of the previous opening.
    open(ldrImage, tSaveDialogInitState::hdr, "third");
    EXPECT_EQ(choices().ldrFileName, folder.file("third.jpg"));
    EXPECT_EQ(choices().hdrFileName, L"");
}

TEST_F(SaveAsImage, NoFileIsReplacedUnasked)
{
    // The temporary QFile creates an empty file and closes it at the end of the statement.
    ASSERT_TRUE(QFile(folder.qfile("other.png")).open(QIODevice::WriteOnly));
    open(ldrImage, tSaveDialogInitState::ldr);
    browseTo("ldrImgDlgButton", "other");
    EXPECT_EQ(choices().ldrFileName, folder.file("other.jpg"));
    // The name follows the type from other.jpg to other.png, which exists, so accepting has to
    // ask. No keeps the dialog open for another choice and Yes closes it.
    chooseType("ldrFileTypeBox", Formats->pngFormat);
    acceptAndAnswer(QMessageBox::No);
    EXPECT_TRUE(dialog.isVisible());
    acceptAndAnswer(QMessageBox::Yes);
    EXPECT_FALSE(dialog.isVisible());

    open(hdrImage, tSaveDialogInitState::both);
    // The LDR output becomes pano.tif, the very name that is then chosen for the HDR output.
    chooseType("ldrFileTypeBox", Formats->tiffFormat);
    browseTo("hdrImgDlgButton", "pano.tif");
    acceptAndAnswer(QMessageBox::Ok);
    EXPECT_TRUE(dialog.isVisible()) << "both outputs name the same file";
}

TEST_F(SaveAsImage, TheDepthThatTheProjectPlansGoesBeforeThatOfTheSources)
{
    const struct {
        tPixelType sources;
        std::optional<tPixelType> planned;
        tPixelType proposed;
    } cases[] = {{tPixelType::rgba8, {}, tPixelType::rgba8},
                 {tPixelType::rgba16, {}, tPixelType::rgba16},
                 {tPixelType::rgba8, tPixelType::rgba16, tPixelType::rgba16},
                 {tPixelType::rgba16, tPixelType::rgba8, tPixelType::rgba8}};
    for (const auto& [sources, planned, proposed] : cases) {
        dialog.setFileName("pano", folder.qfile(""));
        dialog.initHdrFiltersMetadata(ldrImage, nullptr, {}, tSaveDialogInitState::ldr);
        dialog.setInputColorDepthAndSize(sources, ldrImage.width, ldrImage.height);
        // TIFF can hold both depths; with JPEG, 16 bits would come down to 8 and the cases could
        // not be told apart.
        dialog.setFilterIndex(Formats->tiffFormat, Formats->tiffFormat);
        // Set after the depth of the sources, the plan has to win in both directions, 16 over 8 as
        // well as 8 over 16.
        if (planned)
            dialog.setLdrColorDepth(*planned);
        dialog.show();
        EXPECT_EQ(choices().ldrColorDepth, proposed) << int(sources) << ' ' << planned.has_value();
        dialog.reject();
    }
}

} // namespace
} // namespace vlx::test
