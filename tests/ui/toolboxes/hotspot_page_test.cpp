/*
 * Tests the hotspot page on a rendered panorama, from placing a symbol with the mouse to saving,
 * export and the list of recent graphics. The fixture opens the page, and place() picks a symbol
 * and clicks into the view, after which the new hotspot is the active one. The tests then change
 * it through the form or directly and look at the hotspot list, the global defaults or the files
 * written. OK keeps the changes, while Cancel must undo the list and the defaults alike. The last
 * test only checks the built-in tables of symbols.
 */
#include "tool_fixture.h"

#include "core/stream/stream_image.h"
#include "files/project/project_file.h"
#include "support/mouse.h"
#include "ui/preview/display_props.h"
#include "ui/shell/pano_scroll_canvas.h"
#include "ui/toolboxes/hotspots/last_used_graphics.h"
#include "ui/viewer_export/pano_export.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace vlx::test {
namespace {

// Object names of actions, by which the tests look the symbols up.
constexpr const char* redMarker = "actionDefaultIcon_15";
constexpr const char* rings = "actionDefaultAnimation_3";

class HotspotPage : public ToolFixture {
protected:
    HotspotPage()
    {
        // The page works on a rendered panorama, so that step is reached before its action is
        // triggered.
        main.advanceTo(ProcessingStep::rendered);
        main.trigger("actionHotspots");
    }

    Hotspots& hotspots() { return *engine().hotspots; }
    QWidget* view() { return window().canvas()->viewport(); }
    static QAction& lensFlare(int variant) { return *get<QPushButton>("newLFButton").menu()->actions().at(variant); }

    // The offset moves the click sideways from the centre, so that a further hotspot does not land
    // on the previous one. The reference points into the project's list and must not be used once
    // that hotspot is deleted or the list is replaced.
    hotSpotv3& place(QAction& symbol, int offset = 0)
    {
        symbol.trigger();
        Mouse(view()).click(view()->rect().center() + QPoint(offset, 0));
        if (!hotspots().active())
            throw std::runtime_error("nothing was placed");
        return *hotspots().active();
    }
};

TEST_F(HotspotPage, APlacedMarkerAndItsTextsSurviveSaving)
{
    const hotSpotv3& marker = place(get<QAction>(redMarker));
    EXPECT_EQ(marker.type, tHotspotType::bitmap);
    EXPECT_EQ(tpoint(marker.anchorX, marker.anchorY), tpoint(20, 57));
    // The anchor is at the marker's tip, which sits where the click went, so its red head lies 22
    // pixels above.
    const QColor head = main.view().pixel(view()->rect().center() - QPoint(0, 22));
    EXPECT_GT(head.red(), 2 * head.green());

    get<QLineEdit>("hsUrlEdit").setText("küche.json");
    get<QPlainTextEdit>("hsTooltipEdit").setPlainText("Zur Küche");
    enter("hsEffectBox", 2);
    click("OkButton");

    const std::wstring path = main.folder.file("tour.pap");
    ASSERT_TRUE(ProjectFile::saveProject(path, window().project()));
    // The restart makes sure that the values checked below come from the file. The umlauts must
    // survive it as well.
    main.restart();
    ASSERT_TRUE(main->loadProject(path));
    ASSERT_EQ(hotspots().size(), 1);
    EXPECT_EQ(hotspots().at(0)->url, "küche.json");
    EXPECT_EQ(hotspots().at(0)->tooltip, "Zur Küche");
    EXPECT_EQ(hotspots().at(0)->clickEffect, clickCrossFade);
}

TEST_F(HotspotPage, EverySymbolShowsItsPictureOnceItsMenuOpens)
{
    for (const char* symbol : {redMarker, rings}) {
        QAction& action = get<QAction>(symbol);
        auto* menu = qobject_cast<QMenu*>(action.associatedWidgets().value(0));
        ASSERT_TRUE(menu) << symbol;
        // The pictures are filled in when the menu is about to show. Emitting the signal does that
        // without opening a popup that would wait for a click.
        emit menu->aboutToShow();
        for (const QAction* entry : menu->actions()) {
            EXPECT_FALSE(entry->icon().isNull()) << qPrintable(entry->objectName());
            EXPECT_TRUE(entry->toolTip().contains("<img")) << qPrintable(entry->objectName());
        }
        // Opening it again changes nothing.
        emit menu->aboutToShow();
        EXPECT_FALSE(action.icon().isNull());
    }
}

TEST_F(HotspotPage, AGraphicFromAWebpFileReachesTheViewerPage)
{
    // An opaque red pixel beside a translucent blue one.
    QFile graphic(main.folder.qfile("dots.webp"));
    ASSERT_TRUE(graphic.open(QIODevice::WriteOnly));
    graphic.write(QByteArray::fromBase64("UklGRiAAAABXRUJQVlA4TBQAAAAvAQAAEA8Qx0Ee5Jf9R4UKRPQ/AA=="));
    // Closing writes the data out before the page reads the file.
    graphic.close();
    // Stands in for the file dialog. It refers to the local graphic, which therefore has to exist
    // while the hotspot is placed.
    PanoInterface->getHotspotBitmapFilename = [&](std::wstring& path) {
        path = graphic.fileName().toStdWString();
        return true;
    };
    place(get<QAction>("actionHotspotFromFile"));
    click("OkButton");

    window().project()->saveSettings().html5FileName = main.folder.file("tour.html");
    ASSERT_EQ(PanoExport::exportAppletSaveImage(*window().project(), *engine().renderedImage, /*quiet=*/true),
              AppletResult::success);
    const QImage copy(main.folder.qfile("tour_tiles/hotspot_1.png"));
    ASSERT_EQ(copy.size(), QSize(2, 1));
    // qRgb includes an alpha of 255, so this also checks that the red pixel stayed opaque.
    EXPECT_EQ(copy.pixel(0, 0), qRgb(200, 0, 0));
    EXPECT_EQ(copy.pixel(1, 0), qRgba(0, 0, 200, 100));
}

TEST_F(HotspotPage, CancelRestoresTheListAndTheDefaults)
{
    place(get<QAction>(redMarker)).url = "kept";
    click("OkButton");
    // Opening the page again sets the state that Cancel returns to: one hotspot, and the defaults
    // as they are now.
    main.trigger("actionHotspots");

    place(get<QAction>(rings), 100);
    enter("hsEffectBox", 1);
    place(lensFlare(2), -100);
    EXPECT_EQ(int(hotspots().active()->type), 9);
    // An effect chosen for one hotspot also becomes the default for new ones, which Cancel has to
    // undo too.
    EXPECT_EQ(globalConfig.hotspotBlendFX, clickZoomIn);

    hotspots().setActive(hotspots().at(0));
    // The hotspot about to be deleted is also the one under the mouse. That pointer has to be
    // cleared, or it would refer to a deleted object.
    window().displayProps()->hoverHotspot = hotspots().at(0);
    QTest::keyClick(window().canvas(), Qt::Key_Delete);
    EXPECT_EQ(hotspots().size(), 2);
    EXPECT_EQ(window().displayProps()->hoverHotspot, nullptr);

    // The symbol is picked but never placed, so Cancel also has to end the placing and remove its
    // cursor.
    lensFlare(0).trigger();
    EXPECT_TRUE(QApplication::overrideCursor());
    click("CancelButton");
    EXPECT_FALSE(QApplication::overrideCursor());
    // The two placed hotspots are gone and the deleted one is back with its address.
    ASSERT_EQ(hotspots().size(), 1);
    EXPECT_EQ(hotspots().at(0)->url, "kept");
    EXPECT_EQ(globalConfig.hotspotBlendFX, clickZoomIn | clickCrossFade);
    EXPECT_EQ(window().edit()->mode(), Mode::none);
}

TEST_F(HotspotPage, TheFormButtonChangesTheSelectedHotspot)
{
    place(get<QAction>(redMarker)).url = "kept";
    // The menu blocks the click below, so the choice is queued first and runs inside the menu's
    // event loop. Triggering an action from code does not close the menu, hence the explicit
    // close.
    QTimer::singleShot(0, [] {
        get<QAction>(rings).trigger();
        get<QPushButton>("newHSButton").menu()->close();
    });
    click("hsFormButton");
    ASSERT_EQ(hotspots().size(), 1);
    EXPECT_TRUE(hotspots().at(0)->isAnimated());
    EXPECT_EQ(hotspots().at(0)->url, "kept");
}

TEST_F(HotspotPage, ThePlacingHintNamesWhatIsPlaced)
{
    const auto hintFor = [](QAction& symbol) {
        symbol.trigger();
        return get<QLabel>("Desc").text();
    };
    EXPECT_TRUE(hintFor(get<QAction>(redMarker)).startsWith("Zum Einfügen des Hotspots"));
    EXPECT_FALSE(hintFor(get<QAction>(redMarker)).contains("Lens Flare"));
    EXPECT_TRUE(hintFor(lensFlare(1)).startsWith("Zum Einfügen des Lens Flares"));
}

TEST_F(HotspotPage, TheNumberOfHotspotsIsLimited)
{
    while (hotspots().size() < 249)
        hotspots().addHotspot(std::make_unique<hotSpotv3>());
    // The list was filled without the page knowing, so the form is refreshed. With 249 there is
    // room for one more, and the 250th disables the button.
    Toolbox->FormUpdate();
    EXPECT_TRUE(get<QWidget>("newHSButton").isEnabled());
    place(get<QAction>(redMarker));
    EXPECT_FALSE(get<QWidget>("newHSButton").isEnabled());
}

TEST_F(HotspotPage, ThePopupWritesOnlyWhatTheUserChanges)
{
    hotSpotv3& hotspot = place(get<QAction>(rings));
    // Set directly and not through the form, so the check below shows whether the popup writes
    // back fields that nobody touched.
    hotspot.iterations = -1;
    click("hsConfigButton");
    EXPECT_EQ(valueOf("frameRateEdit"), 25);
    enter("frameRateEdit", 10);
    enter("transparencyEdit", 40);
    // The animation has 32 frames, which take 3.2 at a rate of 10.
    EXPECT_DOUBLE_EQ(hotspot.loopDuration, 3.2);
    EXPECT_EQ(hotspot.transparency, 40);
    EXPECT_EQ(hotspot.iterations, -1);

    click("mouseOverAnimBox");
    EXPECT_TRUE(hotspot.animateOnHover);
    EXPECT_FALSE(shown("delayEdit"));
}

TEST_F(HotspotPage, TheLastFourFilesAreRemembered)
{
    const auto use = [&](const QString& name) {
        const QString file = main.folder.qfile(name + ".png");
        // Does not overwrite: for the second "c" the copy fails and the existing file serves
        // again.
        QFile::copy(":/hotspots/BMPS/hotspots/arrow1.png", file);
        LastUsedGraphics::add(
            *Hotspots::createHotspot(0, 0, 1, 1, tHotspotType::bitmap, 0, 0, 0, file.toStdWString(), {3, 4}));
    };
    const auto listed = [] {
        QString names;
        for (size_t index = 0; index < _CONFIG::lastUsedCount; ++index)
            names += QFileInfo(LastUsedGraphics::at(index).file).baseName();
        return names.toStdString();
    };
    for (const char* name : {"e", "d", "c", "b", "ä", "c"})
        use(name);
    place(get<QAction>(redMarker));
    // "ä" pushed "e" out as the fifth name, and the repeated "c" kept its place. The built-in
    // marker placed just before is not recorded.
    EXPECT_EQ(listed(), "äbcd");
    // The anchor {3, 4} given when the file was added is used again for the new hotspot.
    EXPECT_EQ(place(get<QAction>("actionLastUsed2"), 100).anchorY, 4);

    LastUsedGraphics::remove(main.folder.qfile("b.png"));
    click("OkButton");
    main.restart();
    EXPECT_EQ(listed(), "äcd");
}

TEST(DefaultSymbols, EveryPictureExistsAndIsVisibleAtItsAnchor)
{
    ASSERT_EQ(defaultIconTable().size(), 45u);
    for (const defaultHotspotData& entry : defaultIconTable()) {
        const QImage picture(entry.symbol.file);
        ASSERT_FALSE(picture.isNull()) << qPrintable(entry.symbol.file);
        const tpoint anchor = entry.symbol.anchor;
        // A negative anchor stands for the centre of the picture.
        const QPoint tip = anchor.x < 0 ? picture.rect().center() : QPoint(anchor.x, anchor.y);
        EXPECT_GT(qAlpha(picture.pixel(tip)), 100) << qPrintable(entry.symbol.file);
    }

    ASSERT_EQ(defaultAnimationTable().size(), 10u);
    for (const defaultHotspotData& entry : defaultAnimationTable()) {
        EXPECT_TRUE(Hotspots::animProperties().contains(entry.symbol.file.toStdWString()));
        EXPECT_FALSE(QImage(entry.symbol.previewFile()).isNull());
    }
}

} // namespace
} // namespace vlx::test
