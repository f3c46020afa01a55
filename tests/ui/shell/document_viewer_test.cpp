#include "support/scratch_folder.h"
#include "ui/shell/document_viewer.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

namespace vlx::test {
namespace {

/// What the user is told while the document is handed on and the opener ends; empty when nothing.
QString toldOnShowing(const QString& path, const QString& opener)
{
    QString told;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->accept();
        }
    });
    watcher.start(5);
    // The opener deletes itself once it has ended and said what it had to.
    for (const QPointer<QProcess> running = showDocument(nullptr, path, opener); running;) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return told;
}

TEST(ShowingADocument, NamesTheFileWhenNothingCanShowIt)
{
    const ScratchFolder folder;
    const QString manual = folder.qfile("Vexlora Manual.pdf");
    ASSERT_TRUE(QFile(manual).open(QIODevice::WriteOnly));

    const struct {
        QString path;
        QString opener;
        bool told;
    } cases[] = {{manual, "true", false},
                 {manual, "false", true},
                 {manual, folder.qfile("no such opener"), true},
                 {folder.qfile("missing.pdf"), "true", true}};
    for (const auto& [path, opener, told] : cases) {
        const QString text = toldOnShowing(path, opener);
        EXPECT_EQ(text.contains(path), told) << opener.toStdString() << ": " << text.toStdString();
    }
}

} // namespace
} // namespace vlx::test
