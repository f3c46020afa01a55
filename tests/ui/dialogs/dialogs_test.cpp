/*
 * Tests several small dialogs, each built directly or met through the function that opens it.
 * Where a call opens a modal window and waits, a NextModal handler is set up first to inspect and
 * close it. The update checks talk to a server on the local machine, whose address is written to
 * the settings beforehand.
 */
#include "color/icc/color_management.h"
#include "core/image/image_data.h"
#include "model/engine/panorama_base.h"
#include "support/fake_host.h"
#include "support/modal.h"
#include "support/scene_project.h"
#include "support/window_services.h"
#include "ui/dialogs/display_picture.h"
#include "ui/dialogs/info_dialog.h"
#include "ui/dialogs/location_dialog.h"
#include "ui/dialogs/rotate_dialog.h"
#include "ui/dialogs/size_dialog.h"
#include "ui/dialogs/update_check.h"
#include "ui/services/settings_file.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

using namespace vlx;
using namespace vlx::test;

TEST(SizeDialog, KeepsTheRatioWithinTheLargestSize)
{
    // Ten times the size would be 400,000 x 800,000. The height stops at 300,000, and the width
    // must follow to 150,000 to keep the ratio of 1 to 2.
    SizeDialog dialog(nullptr, {40'000, 80'000}, 300);
    control<QSpinBox>(dialog, "prozXEdit").setValue(1000);
    EXPECT_EQ(QSize(dialog.Width(), dialog.Height()), QSize(150'000, 300'000));
}

TEST(RotateDialog, TurnsClockwiseAndOffersNoUselessCrop)
{
    QImage square(100, 100, QImage::Format_RGB32);
    square.fill(Qt::blue);
    square.setPixelColor(10, 10, Qt::red);
    RotateDialog dialog(nullptr, square);
    control<QDoubleSpinBox>(dialog, "degEdit").setValue(90);
    // A clockwise quarter turn takes the red pixel from (10, 10) to (89, 10), a counterclockwise
    // one would take it to (10, 89). The preview shows the picture 150 pixels further right and
    // 130 further down, hence (239, 140).
    EXPECT_EQ(control<QLabel>(dialog, "preview").pixmap(Qt::ReturnByValue).toImage().pixelColor(239, 140), Qt::red);
    EXPECT_TRUE(control<QWidget>(dialog, "cropBox").isEnabled());
    control<QDoubleSpinBox>(dialog, "degEdit").setValue(45);
    EXPECT_FALSE(control<QWidget>(dialog, "cropBox").isEnabled());
}

TEST(DisplayPicture, ShowsHalfFloatsAsColours)
{
    tbaseImageData image(2, 1, tPixelType::rgbaHalf);
    image.row<PixelHalf>(0)[0] = {half(0.2f), half(0.2f), half(0.2f), half(1.0f)};
    const QColor grey = displayPicture(image, ColorManagement()).pixelColor(0, 0);
    // Half floats hold linear light: 0.2 becomes about 0.48 on the sRGB curve, or 124 of 255.
    // Scaled without the curve it would be 51.
    for (int value : {grey.red(), grey.green(), grey.blue()})
        EXPECT_NEAR(value, 124, 2);
}

TEST(LocationDialog, TakesBackAnUnreadableEntry)
{
    LocationDialog dialog(nullptr, {});
    auto& altitude = control<QLineEdit>(dialog, "altitudeEdit");
    // Selecting everything first makes the typed text replace the old entry. The signal is emitted
    // by hand because typing alone neither presses Enter nor moves the focus away.
    const auto enter = [&](const char* text) {
        altitude.selectAll();
        QTest::keyClicks(&altitude, text);
        emit altitude.editingFinished();
    };
    enter("120");
    const NextModal<QMessageBox> reader([](QMessageBox& box) { box.close(); });
    enter("high");
    EXPECT_TRUE(altitude.text().startsWith("120"));
}

TEST(Dialogs, ThePropertiesWindowWidensForALongValueAsFarAsTheScreenAllows)
{
    const FormatHost formats;
    const ScratchFolder folder;
    PanoramaProject project(L"long", 1, tPanoramaType::multiRow);
    advance(project, writePhotographs(folder, smallRow()), ProcessingStep::imagesLoaded);
    const NextModal<QDialog> reader([](QDialog& dialog) {
        const auto& values = control<QTreeWidget>(dialog, "treeView");
        int widest = 0;
        for (int row = 0; row < values.topLevelItemCount(); ++row)
            widest = std::max(widest, values.fontMetrics().horizontalAdvance(values.topLevelItem(row)->text(1)));
        const int room = values.viewport()->width() - values.columnWidth(0);
        // This is the room the values would have if the window filled the screen. With a screen of
        // 800, a window of 500 and a room of 300, the other parts take 200 and leave at most 600,
        // so a value 700 wide needs to get only 600.
        const int mostRoom = dialog.screen()->availableGeometry().width() - (dialog.width() - room);
        EXPECT_GE(room, std::min(widest, mostRoom));
        dialog.accept();
    });
    showPanoInfoDialog(nullptr, *project.panorama());
}

TEST(UpdateCheck, ShowsTheChangesOfASoundReplyOnly)
{
    const WindowServices services;
    const FakeHost host;
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString site = "http://127.0.0.1:" + QString::number(server.serverPort());
    iniWriteString(L"Web", L"MainSite", site.toStdWString(), settingsFile());
    // The server's handler refers to this variable, so changing it later changes the answer to the
    // next check.
    QByteArray status = "200 OK";
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&, socket] {
            // The first request, naming version 4.2.6, is told of 4.2.7 and an address for the
            // changes. A request for anything else receives the list of changes.
            const QByteArray body =
                socket->readAll().startsWith("GET /vexlo_update.xml?version=4.2.6 ")
                    ? "<vexloraVersion major='4' minor='2' revision='7' url='" + site.toUtf8() + "/changes'/>"
                    : QByteArray(
                          "<vexloraChanges><en>Faster blending</en><de>Viel <b>schneller</b></de></vexloraChanges>");
            socket->write("HTTP/1.0 " + status + "\r\n\r\n" + body);
            // The reply states no length, so closing the connection marks the end of the body.
            // Data still waiting is written before the socket closes.
            socket->disconnectFromHost();
        });
    });

    const NextModal<QDialog> reader([](QDialog& dialog) {
        // A window without a text browser fails the comparison instead of crashing the test.
        const auto* changes = dialog.findChild<QTextBrowser*>();
        EXPECT_EQ(changes ? changes->toPlainText() : "", "Viel schneller");
        dialog.reject();
    });
    checkForUpdates(mainWidget(), UpdateCheck::requested);

    // The body remains well formed, so the status alone has to make the check fail and bring up a
    // message box.
    status = "500 Error";
    const NextModal<QDialog> disappointed([](QDialog& dialog) {
        EXPECT_TRUE(qobject_cast<QMessageBox*>(&dialog));
        dialog.close();
    });
    checkForUpdates(mainWidget(), UpdateCheck::requested);
    EXPECT_TRUE(mainWidget()->isEnabled());
}

TEST(UpdateCheck, AsksEveryThirdDayAndGivesUpOnASilentServer)
{
    const WindowServices services;
    QWidget window;
    // The server accepts connections but nothing ever answers them, so the test ends only if the
    // check stops waiting by itself.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    iniWriteString(L"Web", L"MainSite", L"http://127.0.0.1:" + std::to_wstring(server.serverPort()), settingsFile());
    // Dates are stored as the number of days since 30 December 1899.
    const qint64 today = QDate(1899, 12, 30).daysTo(QDate::currentDate());

    for (const int days : {1, 3}) {
        QSettings("Vexlora", "Update").setValue("lastCheck", today - days);
        checkForUpdates(&window, UpdateCheck::automatic);
        // After one day the stored date stays in the past, after three it moves to today, even
        // though no reply came. Comparing with >= allows for midnight passing during the test.
        EXPECT_EQ(QSettings("Vexlora", "Update").value("lastCheck").toInt() >= today, days == 3);
        EXPECT_TRUE(window.isEnabled());
    }
}
