/*
 * Tests the pages that set tone and colour, before the render as HDR mode with its live preview
 * and after it as post-processing. Controls write straight into the engine's HDR options; the
 * tests move a slider and read the option, or set the option and read the slider. Pictures are
 * judged by whether they turn grey at zero saturation, which takes a wait because the view is
 * rendered in the background. Presets make the round trip through files, some written by hand with
 * values out of range. The last tests cover the dialogs and the text form of curves by themselves.
 */
#include "tool_fixture.h"

#include "support/mouse.h"
#include "ui/file_dialogs/save_as_image_dialog.h"
#include "ui/toolboxes/hdr/hdr_mode_dialog.h"
#include "ui/toolboxes/post_processing/toolbox_post_processing.h"
#include "ui/toolboxes/tone/curve_text.h"
#include "ui/toolboxes/tone/save_post_processing_dialog.h"
#include "ui/widgets/numbers/double_slider_spin_box.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vlx::test {
namespace {

using namespace hdr;

/// Allows for a few coloured marks.
bool isGrey(const QImage& picture)
{
    // Only red and blue are compared, with a difference of up to 12 still passing as grey.
    int coloured = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            coloured += std::abs(qRed(picture.pixel(x, y)) - qBlue(picture.pixel(x, y))) > 12;
    // Fewer than one pixel in 200 may be coloured: of 1000 x 500 pixels at most 2499. Below 200
    // pixels the division gives 0, so a tiny or empty picture is not reported as grey.
    return coloured < picture.width() * picture.height() / 200;
}

class TonePages : public ToolFixture {
protected:
    // Both accessors return references into the engine, so a test sees at once what the page
    // writes, and the other way round.
    tHdrPPOptions& options() { return engine().options.hdrOptions; }
    tHdrMode& hdrMode() { return engine().options.hdrMode; }
    /// The live preview may still be rendering what the window showed last, and it reads the mode.
    void setHdrMode(tHdrMode mode)
    {
        sphere().cancelPreview();
        hdrMode() = mode;
    }
    // The cast to a reference throws if the current tool is no tone page, so one must have been
    // opened before.
    static TonePage& page() { return dynamic_cast<TonePage&>(*Toolbox->currentTool()); }

    // Moves the slider inside the compound control, which sends the same signal as a user's drag.
    // Setting the position it already has sends nothing, so such a call stores nothing.
    static void slide(const char* name, int position) { get<QWidget>(name).findChild<QSlider*>()->setValue(position); }
    static double positionOf(const char* name) { return get<DoubleSliderSpinBox>(name).value(); }

    static void writePreset(const QString& folder, const QString& name, const QByteArray& text)
    {
        // The path comes from PresetFolder, so the file lands where the page looks for it. Its
        // folder may not exist yet and is made before opening. The file is closed on return, so
        // the text is complete when a test loads it.
        QFile file(PresetFolder(folder).fileOf(name));
        QDir().mkpath(QFileInfo(file).path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    /// Waits for the live preview, if need be.
    bool viewBecomes(bool grey)
    {
        // Events keep running while this polls, which lets the preview finish. It gives up after
        // ten seconds and returns false.
        return QTest::qWaitFor([&] { return isGrey(main.view()) == grey; }, 10'000);
    }
};

TEST_F(TonePages, TheOpenSectionChoosesTheHdrMode)
{
    stitchSphere();
    open(Mode::hdr);
    const auto expectMode = [&](tHdrMode mode, const char* status) {
        EXPECT_EQ(hdrMode(), mode);
        EXPECT_NE(textOf("hdrStatusLabel").find(status), std::string::npos) << textOf("hdrStatusLabel");
    };
    expectMode(hdrOff, "HDR deaktiviert");
    click("hdrTonemappingAccordion");
    expectMode(hdrMerge, "<b>Keine Belichtungsreihen gefunden</b>");
    // The fusion section is closed, so its slider must not write: position 0 would store 1, but
    // the option keeps 0.18.
    slide("sigmaSlider", 0);
    EXPECT_EQ(options().efSigma, 0.18f);

    // Without bracketed exposures fusion falls back to single images. Opening this section closes
    // the other, and clicking the open one again turns HDR off.
    click("exposureFusionAccordion");
    expectMode(hdrSingleImageFusion, "auf Einzelbildern");
    EXPECT_FALSE(get<QAbstractButton>("hdrTonemappingAccordion").isChecked());
    click("exposureFusionAccordion");
    expectMode(hdrOff, "<td>Keine Belichtungsreihen gefunden");

    click("hdrTonemappingAccordion");
    slide("hdrExposureSlider", 40);
    // Cancel takes back the exposure, which position 40 had set, but not the mode that the opened
    // section chose.
    click("CancelButton");
    EXPECT_EQ(hdrMode(), hdrMerge);
    EXPECT_EQ(options().tmExposure, 0);
    EXPECT_EQ(window().edit()->mode(), Mode::none);
}

TEST_F(TonePages, SlidersStoreTheirFieldsAndShowThemAgain)
{
    stitchSphere();
    setHdrMode(hdrSingleImageFusion);
    tHdrPPOptions& o = options();
    o.contrast = 0.125f;
    o.tmWhitePoint = 150;
    open(Mode::hdr);
    // 0.125 is shown as 13, yet the option keeps its exact value. Showing a number must not store
    // the rounded one, nor pull the white point of 150 to where its slider stands.
    EXPECT_EQ(positionOf("ppContrastSlider"), 13);
    EXPECT_EQ(positionOf("sigmaSlider"), 50);
    EXPECT_EQ(o.contrast, 0.125f);
    EXPECT_EQ(o.tmWhitePoint, 150);

    using Case = std::tuple<const char*, int, const float*, double>;
    const auto check = [](std::initializer_list<Case> cases) {
        for (const auto& [name, position, field, stored] : cases) {
            slide(name, position);
            EXPECT_NEAR(*field, stored, 1e-4) << name;
            // FormUpdate sets the sliders from the options again, so the position must survive the
            // way to the field and back.
            Toolbox->FormUpdate();
            EXPECT_EQ(positionOf(name), position) << name;
        }
    };
    // Sigma falls from 1 to 0.01 along a curve: position 58 gives 0.1164, where a straight line
    // would give 0.43. Weighting maps -100 to 100 onto 0 to 1, so -50 becomes 0.25. Lights and
    // shadows count downwards: 30 becomes 1 - 0.3 = 0.7.
    check({{"sigmaSlider", 0, &o.efSigma, 1},
           {"sigmaSlider", 100, &o.efSigma, 0.01},
           {"sigmaSlider", 58, &o.efSigma, 0.1164},
           {"efWeightingSlider", -50, &o.efBrightness, 0.25},
           {"efLightsSlider", 30, &o.efBoostLights, 0.7},
           {"efShadowsSlider", 80, &o.efBoostShadows, 0.2},
           {"ppClaritySlider", 50, &o.clarity, 0.25}});
    // The coefficient follows from sigma and the lights value as the table left them: 0.5 /
    // (0.1164 + 0.7)² is about 0.75. It has to be derived anew whenever one of the two changes.
    EXPECT_NEAR(o.efLightsCoefficient, 0.5 / std::pow(0.1164 + 0.7, 2), 1e-3);

    click("OkButton");
    setHdrMode(hdrMerge);
    main.advanceTo(ProcessingStep::rendered);
    main.trigger("actionPostProcessingTonemap");
    ASSERT_TRUE(Toolbox->isCurrent(Page::postProcessing));
    // The scales differ from slider to slider. Exposure is divided by 20, so 100 gives 5;
    // compression changes its sign; saturation has its neutral value at the middle and reaches 0
    // at -100.
    check({{"hdrExposureSlider", 100, &o.tmExposure, 5},
           {"hdrCompressionSlider", 30, &o.tmCompression, -0.3},
           {"hdrBlackPointSlider", 10, &o.tmBlackPoint, 0.1},
           {"hdrWhitePointSlider", -20, &o.tmWhitePoint, -20},
           {"ppContrastSlider", -40, &o.contrast, -0.4},
           {"ppLightsSlider", 1, &o.lights, 1},
           {"ppMidtonesSlider", 2, &o.midtones, 2},
           {"ppShadowsSlider", 3, &o.shadows, 3},
           {"ppVibranceSlider", 100, &o.vibrance, 2},
           {"ppSaturationSlider", -100, &o.saturation, 0},
           {"ppColorTempSlider", 4, &o.temperature, 4},
           {"ppTintSlider", 5, &o.tint, 5},
           {"redLightsBar", 6, &o.balance[0], 6},
           {"greenMidtonesBar", 7, &o.balance[4], 7},
           {"blueShadowsBar", 8, &o.balance[8], 8}});
}

TEST_F(TonePages, TheRenderedViewAndTheSavedImageFollowTheSaturation)
{
    main.advanceTo(ProcessingStep::rendered);
    main.trigger("actionPostProcessingBasics");
    // The view has to be coloured first, or the grey expected after the slide would prove nothing.
    ASSERT_TRUE(viewBecomes(/*grey=*/false));
    slide("ppSaturationSlider", -100);
    EXPECT_TRUE(viewBecomes(/*grey=*/true));
    click("CancelButton");
    EXPECT_TRUE(viewBecomes(/*grey=*/false));

    main.trigger("actionPostProcessingBasics");
    slide("ppSaturationSlider", -100);
    click("OkButton");
    globalConfig.saveImgDir = main.folder.path();
    globalConfig.ldrOutputFormat = LdrFormatChoice::png;
    // Must be in place before the command is triggered, because the dialog is modal and trigger
    // returns only once it has closed.
    const NextModal<SaveAsImageDialog> user([](QDialog& dialog) { dialog.accept(); });
    main.trigger("actionSaveAsImage");
    // The dialog settles the file name, so it is read back from the save settings. Png is
    // lossless, so the colours in the file are those that were written.
    const QImage saved(QString::fromStdWString(window().project()->saveSettings().ldrFileName));
    ASSERT_FALSE(saved.isNull()) << window().project()->saveSettings().ldrFileName;
    EXPECT_TRUE(isGrey(saved));
}

TEST_F(TonePages, TheLivePreviewFollowsTheSaturation)
{
    stitchSphere();
    open(Mode::hdr);
    ASSERT_TRUE(viewBecomes(/*grey=*/false));
    slide("ppSaturationSlider", -100);
    EXPECT_TRUE(viewBecomes(/*grey=*/true));
}

TEST_F(TonePages, EachCurveIsEditedAndResetByItself)
{
    main.advanceTo(ProcessingStep::rendered);
    const CurvePoints bent = {{0, 0}, {0.4f, 0.6f}, {1, 1}};
    options().curveGray = bent;
    main.trigger("actionPostProcessingCurves");
    QWidget& editor = get<QWidget>("curveEdit");
    // The editor becomes usable only after a while, and a disabled widget would ignore the drag.
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.isEnabled(); }));

    click("curveChannelRed");
    // Dragging from the middle of a straight curve adds a third point there. Widget coordinates
    // grow downwards, so 60 pixels less in y raise it above 0.6.
    Mouse(&editor).drag(editor.rect().center(), editor.rect().center() - QPoint(0, 60));
    ASSERT_EQ(options().curveRed.size(), 3u);
    EXPECT_GT(options().curveRed[1].y, 0.6);
    EXPECT_EQ(options().curveGreen, identityCurve());

    // A double click on the channel's button resets that channel alone; the bent grey curve stays.
    QTest::mouseDClick(&get<QWidget>("curveChannelRed"), Qt::LeftButton);
    EXPECT_EQ(options().curveRed, identityCurve());
    EXPECT_EQ(options().curveGray, bent);

    click("ResetButton");
    EXPECT_EQ(options().curveGray, identityCurve());
    click("CancelButton");
    // Cancel goes back to the state on opening, even past a reset made in between.
    EXPECT_EQ(options().curveGray, bent);
}

TEST_F(TonePages, HdrPresetsFitThePanoramaThatTheyAreAppliedTo)
{
    stitchSphere();
    setHdrMode(hdrMerge);
    open(Mode::hdr);
    slide("hdrExposureSlider", 50);
    slide("hdrWhitePointSlider", 50);
    options().maxInputExposureIncrease = 4;
    // The slash can't be part of a file name and becomes an underscore, both here and when the
    // preset is loaded by the same name. Only the tone mapping category is saved, so the file has
    // no contrast.
    ASSERT_TRUE(page().saveSetting("a/b", ppTonemapping));
    const QSettings file(PresetFolder("hdrSettings").fileOf("a_b"), QSettings::IniFormat);
    EXPECT_EQ(file.value("Tonemap/Exposure", -1).toDouble(), 2.5);
    // The white point is stored relative to maxInputExposureIncrease. A slider at 50 with an
    // increase of 4 is stored as 0, and that 0 comes back as 25 when the increase is 2. The
    // default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(file.value("Tonemap/WhitepointNormed", -1).toDouble(), 0);
    EXPECT_FALSE(file.contains("PP/Contrast"));

    options().maxInputExposureIncrease = 2;
    writePreset("hdrSettings", "odd",
                "[Settings]\nHdrMode=1\n[Fusion]\nSigma=5\n[Tonemap]\nExposure=nan\nWhitepointNormed=999\n");
    // Sigma 5 is cut to 1, and the exposure that is no number leaves the 2.5 in place. The white
    // point only has to end up finite.
    ASSERT_TRUE(page().loadSetting("odd"));
    EXPECT_EQ(hdrMode(), hdrSingleImageFusion);
    EXPECT_EQ(options().efSigma, 1);
    EXPECT_EQ(options().tmExposure, 2.5);
    EXPECT_TRUE(std::isfinite(options().tmWhitePoint));

    ASSERT_TRUE(page().loadSetting("a/b"));
    EXPECT_FALSE(page().loadSetting("missing"));
    EXPECT_EQ(hdrMode(), hdrMerge);
    EXPECT_EQ(positionOf("hdrWhitePointSlider"), 25);
}

TEST_F(TonePages, PostProcessingPresetsCarryUsableCurves)
{
    main.advanceTo(ProcessingStep::rendered);
    const CurvePoints curve = {{0, 0.1f}, {0.2504f, 0.3f}, {0.5f, 0.4f}, {0.75f, 0.9f}, {1, 1}};
    options().curveBlue = curve;
    main.trigger("actionPostProcessingColors");
    ASSERT_TRUE(page().saveSetting("curves", ppCurves));
    // Clears the curve, so that what is compared next must have come from the file.
    click("ResetButton");
    ASSERT_TRUE(page().loadSetting("curves"));
    // Compared as text because that has three decimals: 0.2504 is written as 0.250 and would not
    // match as a number.
    EXPECT_EQ(curveToString(options().curveBlue), curveToString(curve));

    writePreset("ppSettings", "odd",
                "[ToneCurve]\nBlue=\nRed=1,0.5|0,0\n[Balance]\nLightsR=250\n[Tonemap]\nExposure=2\n");
    // An empty curve becomes the identity, points in the wrong order are sorted by x, and 250 is
    // cut to 100. The exposure in the file is ignored on this page.
    ASSERT_TRUE(page().loadSetting("odd"));
    EXPECT_EQ(options().curveBlue, identityCurve());
    EXPECT_EQ(options().curveRed, (CurvePoints{{0, 0}, {1, 0.5f}}));
    EXPECT_EQ(options().balance[0], 100);
    EXPECT_EQ(options().tmExposure, 0);
}

TEST_F(TonePages, TheHdrQuestionIsRememberedUnlessTheUserDeclines)
{
    {
        const NextModal<HdrModeDialog> user([](HdrModeDialog& dialog) {
            control<QAbstractButton>(dialog, "tonemapButton").click();
            // This click turns remembering off, so the strategy stays at ask. The dialog below
            // leaves the box alone, and even its rejection stores fusion.
            control<QAbstractButton>(dialog, "alwaysBox").click();
            dialog.accept();
        });
        EXPECT_EQ(PanoInterface->showHDRSelection(), hdrMerge);
        EXPECT_EQ(globalConfig.hdrStrategy, HdrStrategy::ask);
    }
    const NextModal<HdrModeDialog> user([](HdrModeDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(PanoInterface->showHDRSelection(), hdrExposureFusion);
    EXPECT_EQ(globalConfig.hdrStrategy, HdrStrategy::fusion);
}

TEST(PresetNaming, NeedsANameAndOneOfTheOfferedCategories)
{
    SavePostProcessingDialog dialog(nullptr, ppLight | ppColor);
    const QPushButton* ok = control<QDialogButtonBox>(dialog, "buttonBox").button(QDialogButtonBox::Ok);
    auto& parent = control<QCheckBox>(dialog, "postProcessingBox");
    // The dialog is not shown in this test, so isVisible would be false for every box; isHidden
    // tells which one was hidden on purpose.
    EXPECT_TRUE(control<QCheckBox>(dialog, "fusionBox").isHidden());
    EXPECT_FALSE(ok->isEnabled());
    control<QLineEdit>(dialog, "nameEdit").setText("warm");
    EXPECT_TRUE(ok->isEnabled());

    control<QCheckBox>(dialog, "colorBox").click();
    EXPECT_EQ(parent.checkState(), Qt::PartiallyChecked);
    // A click on the half ticked parent selects all categories, the next one none, which disables
    // OK despite the name. From none it goes straight to Checked, without stopping at the partial
    // state.
    parent.click();
    EXPECT_EQ(dialog.getSelected(), ppLight | ppColor);
    parent.click();
    EXPECT_FALSE(ok->isEnabled());
    parent.click();
    EXPECT_EQ(parent.checkState(), Qt::Checked);
}

TEST(CurveText, SkipsWhatIsNoPointAndClampsTheRest)
{
    // A part must have exactly two fields. Three are skipped, and so is text written with decimal
    // commas, where 0,5,0,25 has four. Trailing letters are dropped and text without a number
    // reads as 0, but nan discards its point. Values are limited to 0 to 1, and the order stays as
    // written; sorting is left to the loading of presets.
    const std::pair<const char*, const char*> cases[] = {
        {"0.5,1.5|-2,0.25", "0.500,1.000|0.000,0.250"},
        {"0.1,0.2,0.3|0.4,0.5", "0.400,0.500"},
        {"1,1||0, 0.5x|", "1.000,1.000|0.000,0.500"},
        {"nan,0.5|0.2,0.2", "0.200,0.200"},
        {"a,b|,5", "0.000,0.000|0.000,1.000"},
        {"0,5,0,25", ""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(curveToString(stringToCurve(text)), expected) << text;
}

} // namespace
} // namespace vlx::test
