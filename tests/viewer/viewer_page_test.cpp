/*
 * Exports viewer pages to a scratch folder through export_applet and opens them in a headless
 * Chromium. The fixture fills one record with settings and callbacks, a test adjusts it or adds
 * hotspots, exportPage() runs the commands in order, and page() gives the address that the export
 * left in htmlPath. Screenshots are compared with views computed from the same scene, within a
 * tolerance for scaling and JPEG losses. Other tests look at the files and at the result of
 * exports that fail or are cancelled.
 */
#include "files/viewer/applet_interface.h"
#include "support/full_disk.h"
#include "support/modal.h"
#include "support/pictures.h"
#include "support/scene.h"
#include "support/scratch_folder.h"
#include "viewer/browser.h"

#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSpinBox>

#include <cerrno>
#include <map>
#include <numbers>

namespace vlx {
namespace {

using test::meanDifference;

constexpr QSize viewSize(640, 400);

class ViewerPage : public testing::Test {
protected:
    // The record only points to the paths and hotspots of the fixture, so a test can change them
    // up to the moment of the export. The angles describe a full sphere, with the top at -90.
    ViewerPage()
    {
        record.outputPath = outputPath.data();
        record.htmlPath = htmlPath.data();
        record.hotspots = &hotspots;
        record.noDialog = true;
        record.winX = viewSize.width();
        record.winY = viewSize.height();
        record.hEnd = 360;
        record.vTop = -90;
        record.vBottom = 90;
        record.fullCircle = record.spherical = true;
        record.progressShow = [](int) {};
        record.progressClose = [] {};
        record.ApplyDpiScale = [](QWidget*, bool) {};
        record.GetJsonLocationData = [](PanoramaBase*, QJsonObject*, bool, bool) {};
        record.WriteTiledImageData = ttiledImageExport::exportTiledImage;
        // A source that cannot be read gives a null image, whose save() returns false. That is how
        // a missing hotspot picture makes an export fail.
        record.ExportResourceHotspot = [](const wchar_t* source, const wchar_t* target) {
            return QImage(QString::fromWCharArray(source)).save(QString::fromWCharArray(target));
        };
    }

    // The default name has an umlaut, spaces, a percent sign and a number sign, which go wrong in
    // an address unless they are encoded: # would start a fragment and % an escape.
    AppletResult exportPage(const QImage& picture, const QString& name = "Grüne Au 100%y #1")
    {
        // The record borrows this picture for the length of the call, so each export sets the
        // pointer and the size afresh.
        const tbaseImageData image = test::imageOf(picture);
        record.image = &image;
        record.width = image.width();
        record.height = image.height();
        // toWCharArray() writes no terminator but returns the length, which is where the zero
        // goes.
        outputPath[folder.qfile(name).toWCharArray(outputPath.data())] = 0;

        const uint8_t* none = nullptr;
        AppletResult result{};
        export_applet(AppletCommand::setSettings, &record, &none);
        export_applet(AppletCommand::setSettings2, &record, &none);
        export_applet(AppletCommand::prepare, &record, &result);
        // Writing follows only a successful preparation, and both report in the same variable. A
        // cancelled dialog counts as success, so write is called after it too.
        if (result == AppletResult::success)
            export_applet(AppletCommand::write, &record, &result);
        return result;
    }

    QUrl page() const { return QUrl::fromLocalFile(QString::fromWCharArray(htmlPath.data())); }

    // What the page should show at these angles, with the size and the 90 degree width of its
    // first view.
    QImage truth(double yaw, double pitch) const
    {
        return scene.photograph({.width = viewSize.width(),
                                 .height = viewSize.height(),
                                 .yaw = yaw,
                                 .pitch = pitch,
                                 .hfov = 90,
                                 .noise = 0});
    }

    const test::ScratchFolder folder;
    const test::Scene scene;
    std::array<wchar_t, _AppletRecord::pathCapacity> outputPath{}, htmlPath{};
    Hotspots::List hotspots;
    _AppletRecord record;
};

TEST_F(ViewerPage, ShowsTheMiddleOfASphereAndTurnsWithMouseAndFinger)
{
    QImage marker(8, 8, QImage::Format_RGB32);
    marker.fill(Qt::red);
    marker.save(folder.qfile("marker.png"));
    hotSpotv3& hotspot = *hotspots.emplace_back(std::make_unique<hotSpotv3>());
    hotspot.type = tHotspotType::bitmap;
    hotspot.imagePath = folder.file("marker.png");
    // 0.5 is the middle of the panorama and 360 degrees are its whole width, so this lies 30
    // degrees to the right.
    hotspot.x = 0.5 + 30.0 / 360;
    hotspot.y = 0.5;
    hotspot.kind = HotspotKind::info;
    // The closing tag would end the page's script early if the text were written into it as it
    // stands.
    hotspot.infoText = "<b>Mühle</b></script>";
    ASSERT_EQ(exportPage(scene.sphere(3600)), AppletResult::success);

    test::Browser browser(viewSize);
    browser.open(page());
    EXPECT_LT(meanDifference(browser.screenshot(), truth(0, 0)), 4);

    // At 90 degrees the focal distance is half the width.
    constexpr double degreesPerPixel = 180 / std::numbers::pi / 320;
    // 320 * tan(30°) is about 185, so the marker is expected at x = 505 on the horizon.
    const QPoint mark(320 + qRound(320 * std::tan(std::numbers::pi / 6)), 200);
    EXPECT_EQ(browser.screenshot().pixel(mark), qRgb(255, 0, 0));
    browser.click(mark);
    EXPECT_EQ(browser.evaluate("document.querySelector('.info:not([hidden]) b').textContent"), "Mühle");
    // Closes the info box, which would otherwise show in the screenshots that follow.
    browser.evaluate("document.querySelector('.info button').click()");

    // Dragging 250 pixels to the left turns the view right by about 45 degrees, and 200 pixels
    // down turn it up by about 36.
    browser.dragMouse({400, 50}, {150, 250});
    EXPECT_LT(meanDifference(browser.screenshot(), truth(250 * degreesPerPixel, 200 * degreesPerPixel)), 4);
    // This adds to the turn before: 250 - 500 = -250 pixels across and 200 - 380 = -180 down.
    browser.dragFinger({100, 390}, {600, 10});
    EXPECT_LT(meanDifference(browser.screenshot(), truth(-250 * degreesPerPixel, -180 * degreesPerPixel)), 4);
    EXPECT_EQ(browser.errors().join('\n').toStdString(), "");
}

TEST_F(ViewerPage, TheHtmlOfAProjectKeepsItsFormattingButRunsNothing)
{
    QImage marker(8, 8, QImage::Format_RGB32);
    marker.fill(Qt::red);
    marker.save(folder.qfile("marker.png"));
    // Adds a marker on the horizon, yaw degrees from the middle, and returns it for the test to
    // fill in.
    const auto add = [&](double yaw, HotspotKind kind) -> hotSpotv3& {
        hotSpotv3& hotspot = *hotspots.emplace_back(std::make_unique<hotSpotv3>());
        hotspot.type = tHotspotType::bitmap;
        hotspot.imagePath = folder.file("marker.png");
        hotspot.x = 0.5 + yaw / 360;
        hotspot.y = 0.5;
        hotspot.kind = kind;
        return hotspot;
    };
    add(-30, HotspotKind::info).tooltip = "<b>Mühle</b> <img src=x onerror=pwn()>";
    add(0, HotspotKind::info).infoText = "<i>1890</i><svg onload=pwn()></svg>";
    hotSpotv3& link = add(30, HotspotKind::link);
    // Browsers drop a tab inside an address, so this would run as a script although it does not
    // begin with "javascript:".
    link.url = "java\tscript:pwn()";
    link.target = "_self";
    ASSERT_EQ(exportPage(scene.sphere(3600)), AppletResult::success);

    test::Browser browser(viewSize);
    browser.open(page());
    // Counts the calls that get through. It has to follow open(), since a new page brings a new
    // window object; a handler that ran earlier would find no pwn and show up in errors().
    browser.evaluate("window.pwn = () => { window.pwned = (window.pwned ?? 0) + 1; }");
    const int side = qRound(320 * std::tan(std::numbers::pi / 6));
    browser.moveMouse({320 - side, 200});
    EXPECT_EQ(browser.evaluate("document.querySelector('.tooltip:not([hidden]) b')?.textContent"), "Mühle");
    browser.click({320, 200});
    EXPECT_EQ(browser.evaluate("document.querySelector('.info:not([hidden]) i')?.textContent"), "1890");
    browser.click({320 + side, 200});
    // The click on the link at +30 degrees must not have led anywhere.
    EXPECT_EQ(browser.evaluate("location.href"), page().toString(QUrl::FullyEncoded));

    // Pairs of the HTML given and the markup expected in the tooltip. Formatting, images and
    // ordinary links stay, with names in lower case and open tags closed. Event handlers, scripts
    // and script addresses go, also when written with entities: &#x09; is a tab and &colon; a
    // colon.
    const std::pair<const char*, const char*> cases[] = {
        {"<B>Mühle</B> &amp; <i>Wehr</I><br><span style=\"color: red\">1890</span>",
         "<b>Mühle</b> &amp; <i>Wehr</i><br><span style=\"color: red;\">1890</span>"},
        {"<IMG SRC=x OnError=\"pwn()\">", "<img src=\"x\">"},
        {"<a href=\"java&#x09;script:pwn()\">a</a><a href=\" javascript:pwn()\">b</a>", "<a>a</a><a>b</a>"},
        {"<a href=\"JAVASCRIPT&colon;pwn()\">c</a><a href=\"data:text/html,&lt;script&gt;pwn()&lt;/script&gt;\">d</a>",
         "<a>c</a><a>d</a>"},
        {"<img src=\"data:image/svg+xml,<svg onload='pwn()'/>\">", "<img>"},
        {"<svg onload=pwn()><circle r=5 /></svg><script>pwn()</script>e", "e"},
        {"<b>unclosed <i>nested <u>tags", "<b>unclosed <i>nested <u>tags</u></i></b>"},
        {"<p style=\"color: blue; background: url(javascript:pwn()); width: expression(pwn())\" "
         "onclick=\"pwn()\">f</p>",
         "<p style=\"color: blue;\">f</p>"},
        {"<iframe src=\"javascript:pwn()\"></iframe><object data=\"x.swf\"></object><details open ontoggle=pwn()>g",
         "g"},
        // What the browser would read once more as an image, were it written back as text, stays a title.
        {"<noscript><p title=\"</noscript><img src=x onerror=pwn()>\"></noscript>&lt;script&gt;",
         "<p title=\"&lt;/noscript&gt;&lt;img src=x onerror=pwn()&gt;\">&lt;script&gt;</p>"},
        {"<a href=\"https://example.org/?a=1\" target=\"_blank\">h</a> <a href=\"mailto:a@example.org\">i</a> "
         "<a href=\"../other.html#j\" target=\"frame\">j</a>",
         "<a href=\"https://example.org/?a=1\" target=\"_blank\">h</a> <a href=\"mailto:a@example.org\">i</a> "
         "<a href=\"../other.html#j\" target=\"frame\">j</a>"},
    };
    for (const auto& [html, shown] : cases) {
        // JSON does the quoting for the script. QJsonDocument takes only an array or an object at
        // the top, hence the array and the [0] below.
        const QString json = QJsonDocument(QJsonArray{QString::fromUtf8(html)}).toJson(QJsonDocument::Compact);
        browser.evaluate("viewer.showTooltip(" + json + "[0], {clientX: 10, clientY: 10})");
        // Nothing lies at this spot; the call matters for its settle(), which gives a picture time
        // to fail and its onerror time to run before the tooltip is read.
        browser.moveMouse({5, 5});
        EXPECT_EQ(browser.evaluate("document.querySelector('.tooltip').innerHTML").toString().toStdString(), shown)
            << html;
    }
    // Looks back over the hotspots and all the cases at once.
    EXPECT_EQ(browser.evaluate("window.pwned ?? 0"), 0);
    EXPECT_EQ(browser.errors().join('\n').toStdString(), "");
}

TEST_F(ViewerPage, DrawsEachLensFlareInTheColoursOfItsVariant)
{
    // Variant 3 glows orange and variant 4 blue, as their pictures in the menus do.
    for (const auto& [variant, yaw] : {std::pair{3, -30.0}, {4, 30.0}}) {
        hotSpotv3& flare = *hotspots.emplace_back(std::make_unique<hotSpotv3>());
        // The variants count from 1, so variant 3 is two types after the first.
        flare.type = tHotspotType(int(tHotspotType::firstLensFlare) + variant - 1);
        flare.x = 0.5 + yaw / 360;
        flare.y = 0.5;
    }
    QImage night(3600, 1800, QImage::Format_RGB32);
    // On black, the colours measured can only come from the flares.
    night.fill(Qt::black);
    ASSERT_EQ(exportPage(night), AppletResult::success);

    test::Browser browser(viewSize);
    browser.open(page());
    const QImage shot = browser.screenshot();
    // 30 degrees are again about 185 pixels, so the flares are centred at x = 135 and x = 505.
    const int side = qRound(320 * std::tan(std::numbers::pi / 6));
    // Below the white core, inside the coloured glow.
    const QRgb orange = shot.pixel(320 - side, 200 + 14), blue = shot.pixel(320 + side, 200 + 14);
    EXPECT_GT(qRed(orange), qBlue(orange) + 20) << std::hex << orange;
    EXPECT_GT(qBlue(blue), qRed(blue) + 20) << std::hex << blue;
    EXPECT_EQ(browser.errors().join('\n').toStdString(), "");
}

TEST_F(ViewerPage, APartialPanoramaStopsAtItsEdgesAndADocumentOpensWhole)
{
    test::Browser browser(viewSize);
    QImage blue(1000, 500, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 200));
    // 1000 pixels for 150 degrees and 500 for 75 give the same scale both ways.
    record.hEnd = 150;
    record.vTop = -55;
    record.vBottom = 20;
    record.fullCircle = false;
    ASSERT_EQ(exportPage(blue), AppletResult::success);
    browser.open(page());
    // Drags from one corner to the opposite one and later back. The second drag of each pair
    // starts with the view already moved that way and pushes on against the edge.
    for (const QPoint corner : {QPoint(1, 1), QPoint(638, 398)}) {
        for (int i = 0; i < 2; ++i)
            browser.dragMouse(corner, QPoint(639, 399) - corner);
        // The panorama is one plain blue, so anything shown from beyond its edges would count as a
        // difference.
        EXPECT_LT(meanDifference(browser.screenshot(), blue.copy({{}, viewSize})), 2);
    }

    // 1920 by 1200 has the proportions of the view, so the scaling below distorts nothing although
    // it ignores them.
    const QImage document = scene.scan({0, 0, 1920, 1200}, /*noise=*/0);
    record.documentMode = true;
    ASSERT_EQ(exportPage(document, "map.htm"), AppletResult::success);
    browser.open(page());
    EXPECT_LT(meanDifference(browser.screenshot(),
                             document.scaled(viewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
              7);
    EXPECT_EQ(browser.errors().join('\n').toStdString(), "");
}

TEST_F(ViewerPage, AnExportThatFailsLeavesThePreviousPageWholeAndTheNextReplacesIt)
{
    const QDir tiles(folder.qfile("Grüne Au 100%y #1_tiles"));
    // Maps file names to hashes, so equal maps mean the same files with the same bytes.
    const auto contents = [&] {
        std::map<QString, QByteArray> files;
        for (const QFileInfo& file : tiles.entryInfoList(QDir::Files))
            if (QFile in(file.filePath()); in.open(QIODevice::ReadOnly))
                files[file.fileName()] = QCryptographicHash::hash(in.readAll(), QCryptographicHash::Md5);
        return files;
    };
    const auto pageBytes = [&] {
        QFile in(page().toLocalFile());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };

    // The sphere has two levels of tiles, the blue panorama one.
    ASSERT_EQ(exportPage(scene.sphere(3600)), AppletResult::success);
    // Stands for a file that the export did not write; it has to survive the replacement of the
    // tiles.
    ASSERT_TRUE(QFile(tiles.filePath("notes.txt")).open(QIODevice::WriteOnly));
    const auto first = contents();
    const QByteArray firstPage = pageBytes();

    // Its hotspot picture cannot be read, so this export fails after its tiles are done.
    hotSpotv3& hotspot = *hotspots.emplace_back(std::make_unique<hotSpotv3>());
    hotspot.type = tHotspotType::bitmap;
    hotspot.imagePath = folder.file("missing.png");
    QImage blue(1000, 500, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 200));
    // Neither a tile of the blue picture nor a changed file may be found after this, and the old
    // page must still open.
    EXPECT_EQ(exportPage(blue), AppletResult::writeFailed);
    EXPECT_EQ(contents(), first);
    test::Browser browser(viewSize);
    browser.open(page());
    EXPECT_LT(meanDifference(browser.screenshot(), truth(0, 0)), 4);

    // Takes away the hotspot that made the export fail.
    hotspots.clear();
    ASSERT_EQ(exportPage(blue), AppletResult::success);
    browser.open(page());
    EXPECT_LT(meanDifference(browser.screenshot(), blue.copy({{}, viewSize})), 2);
    // What changed lies all in the tiles folder; the page that loads it stays as it was.
    EXPECT_EQ(pageBytes(), firstPage);
    EXPECT_TRUE(tiles.exists("notes.txt"));
    // Neither the failed export nor the successful ones may leave a hidden entry beside the page.
    EXPECT_EQ(QDir(folder.qfile(""))
                  .entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot)
                  .filter(QRegularExpression("^\\.")),
              QStringList());
    EXPECT_EQ(browser.errors().join('\n').toStdString(), "");
}

TEST_F(ViewerPage, AFileThatCannotGrowFailsTheExportWithTheSystemsReason)
{
    // Tiles of one colour are small beside the script.
    QImage blue(1000, 500, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 200));
    ASSERT_EQ(exportPage(blue), AppletResult::success);
    EXPECT_EQ(record.systemError, 0);
    qint64 largestTile = 0;
    for (const QFileInfo& file : QDir(folder.qfile("Grüne Au 100%y #1_tiles")).entryInfoList({"*.jpg"}, QDir::Files))
        largestTile = std::max(largestTile, file.size());
    const qint64 script = QFileInfo(folder.qfile("Grüne Au 100%y #1_tiles/page.js")).size();
    // The limits below depend on this order. Half the largest tile stops the tiles, while a limit
    // between tile and script lets the tiles pass and stops the script.
    ASSERT_LT(largestTile, script);

    // The tiles are written by the image library, the page and its script through Qt.
    for (const qint64 limit : {largestTile / 2, (largestTile + script) / 2}) {
        SCOPED_TRACE(limit);
        // Cleared each time, so the number from the round before cannot pass for a new one.
        record.systemError = 0;
        {
            // While this object lives, no file can grow beyond the limit, and the system answers
            // EFBIG. The block ends it before the next export.
            const test::FullDisk full{rlim_t(limit)};
            EXPECT_EQ(exportPage(blue), AppletResult::writeFailed);
        }
        EXPECT_EQ(record.systemError, EFBIG);
    }
    EXPECT_EQ(exportPage(blue), AppletResult::success);
    // The loop left EFBIG in the record and exportPage() does not touch it, so 0 shows that a
    // successful export clears it.
    EXPECT_EQ(record.systemError, 0);
}

TEST_F(ViewerPage, AnUnwritableFolderFailsAndCancelDoesNot)
{
    // A plain file where the path needs a folder makes the export fail even for root, whom
    // permissions would not stop.
    QFile(folder.qfile("file")).open(QIODevice::WriteOnly);
    EXPECT_EQ(exportPage(scene.sphere(64), "file/page"), AppletResult::writeFailed);

    record.noDialog = false;
    // Has to be in place before the export, which does not return while its dialog is open. The
    // width is changed first to show that cancelling discards it.
    const test::NextModal<QDialog> user([](QDialog& dialog) {
        test::control<QSpinBox>(dialog, "widthBox").setValue(50);
        dialog.reject();
    });
    EXPECT_EQ(exportPage(scene.sphere(64)), AppletResult::success);
    // The emptied path is what tells a cancelled export from a finished one, since both return
    // success.
    EXPECT_EQ(outputPath[0], 0);
    EXPECT_EQ(record.winX, viewSize.width());
    // Only the file made above is there, so neither attempt has left anything.
    EXPECT_EQ(QDir(folder.qfile("")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"file"});
}

} // namespace
} // namespace vlx
