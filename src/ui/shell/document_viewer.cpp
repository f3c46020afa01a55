#include "ui/shell/document_viewer.h"

#include "ui/services/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

QProcess* showDocument(QWidget* parent, const QString& path, const QString& opener)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile()) {
        Messages::warning(parent, QObject::tr("Hinweis"),
                          QObject::tr("Das Dokument wurde nicht gefunden:\n%1").arg(shownPath));
        return nullptr;
    }

    // The desktop services cannot tell whether a viewer came up, so the opener's exit code has to.
    auto* process = new QProcess(parent ? static_cast<QObject*>(parent) : QCoreApplication::instance());
    const auto tellUser = [parent, shownPath] {
        Messages::warning(parent, QObject::tr("Hinweis"),
                          QObject::tr("Es wurde kein Programm gefunden, das PDF-Dateien anzeigt. Sie finden das "
                                      "Dokument hier:\n%1")
                              .arg(shownPath));
    };
    QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
                     [process, tellUser](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || code != 0)
                             tellUser();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, tellUser](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        tellUser();
    });
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(opener, {path});
    return process;
}
