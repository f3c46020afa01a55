/*
 * Asks the configured server for its version document and, if that names a newer version, fetches
 * the list of changes and shows it in a modal dialog. checkForUpdates runs the steps in order, and
 * each request blocks in fetch, which spins a nested event loop while the main window is disabled.
 * Automatic and requested checks share this path; they differ in the waiting time between checks,
 * the time limit, the query sent and whether failures are reported.
 */
#include "ui/dialogs/update_check.h"

#include "core/interface/pano_interface.h"
#include "ui/dialogs/update_documents.h"
#include "ui/services/messages.h"
#include "ui/services/settings_file.h"

#include <QDate>
#include <QDesktopServices>
#include <QEventLoop>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace {

const QVersionNumber installed(4, 2, 6);
constexpr int daysBetweenChecks = 3;
constexpr int shortestReply = 17;
constexpr qint64 longestReply = 1 << 20;

// Reads the active language off the translation of one word: untranslated it means German,
// "Annuler" means French, and anything else falls back to English. A translation that words this
// button differently would change the pages asked for.
QString language()
{
    const QString cancel = QObject::tr("Abbrechen");
    return cancel == "Abbrechen" ? "de" : cancel == "Annuler" ? "fr" : "en";
}

QString site(bool german)
{
    return QString::fromStdWString(iniReadString(L"Web", german ? L"GermanSite" : L"MainSite", {}, settingsFile()));
}

// Addresses come from the settings file and from the server's documents. Other schemes, such as
// file:, are dropped both when fetching and when opening a page.
bool isWebAddress(const QUrl& url)
{
    return url.scheme() == "http" || url.scheme() == "https";
}

void openWebPage(const QUrl& url)
{
    if (isWebAddress(url))
        QDesktopServices::openUrl(url);
}

/// Empty on any failure.
QByteArray fetch(QWidget* mainWindow, const QUrl& url, std::chrono::milliseconds timeLimit)
{
    if (!isWebAddress(url))
        return {};
    const vlx::WaitCursor waitCursor;
    // Owns the reply, so leaving this function also ends a transfer that is still running.
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(url));
    QEventLoop loop;
    // The loop ends in one of three ways: the reply finishes, more than 1 MiB is waiting, or the
    // time is up.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        if (reply->bytesAvailable() > longestReply)
            loop.quit();
    });
    QTimer::singleShot(timeLimit, &loop, &QEventLoop::quit);
    // The nested loop goes on delivering events, so without this the user could start other work
    // in the window during the wait.
    mainWindow->setEnabled(false);
    loop.exec();
    mainWindow->setEnabled(true);

    // After a timeout or an oversized reply the transfer is unfinished, and part of a document
    // must not pass for the whole. The division accepts the statuses 200 to 299.
    const bool sound = reply->isFinished() && reply->error() == QNetworkReply::NoError &&
                       reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() / 100 == 2;
    return sound && reply->bytesAvailable() <= longestReply ? reply->readAll() : QByteArray();
}

/// The server's markup must not reach local files.
class ChangesBrowser : public QTextBrowser {
    // Qt asks here for the images and style sheets that the markup names. The same transparent
    // pixel answers each request, so no name is looked up.
    QVariant loadResource(int, const QUrl&) override
    {
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
};

void showChanges(QWidget* parent, const QVersionNumber& offered, const QString& changes)
{
    QDialog dialog(parent);
    dialog.setMinimumSize(480, 335);
    dialog.setWindowTitle(QObject::tr("Neue Version %1 Pro verfügbar (installiert ist %2 Pro)")
                              .arg(offered.toString(), installed.toString()));
    // Only a higher major number counts as a new version: against 4.2.6, 5.0.0 is one, while 4.3.0
    // is an update.
    const QString heading = offered.majorVersion() > installed.majorVersion()
                                ? QObject::tr("Eine neue Version Vexlora %1 Pro ist verfügbar")
                                : QObject::tr("Ein Update auf Vexlora %1 Pro ist verfügbar");
    auto* text = new ChangesBrowser;
    // Otherwise a click would make the browser load the target in place of the text; now it only
    // emits anchorClicked, which leads to openWebPage.
    text->setOpenLinks(false);
    text->setHtml(changes);
    QObject::connect(text, &QTextBrowser::anchorClicked, openWebPage);

    auto* links = new QHBoxLayout;
    const auto addLink = [&](const QString& caption, Qt::Alignment side, auto follow) {
        auto* link = new QLabel("<a href=\"#\">" + caption + "</a>");
        QObject::connect(link, &QLabel::linkActivated, &dialog, follow);
        links->addWidget(link, 0, side);
    };
    // Both places take the language, as in "/fr/download_fr". German pages come from the German
    // site, the rest from the main one.
    addLink(QObject::tr("Zur Download-Seite..."), Qt::AlignLeft,
            [] { openWebPage(site(language() == "de") + QString("/%1/download_%1").arg(language())); });
    addLink(QObject::tr("Schließen"), Qt::AlignRight, &QDialog::close);

    // The widgets were created without a parent; this layout hands them to the dialog, which
    // deletes them when it goes out of scope.
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel("<b>" + heading.arg(offered.toString()) + "</b>"));
    layout->addWidget(text);
    layout->addLayout(links);
    dialog.exec();
}

} // namespace

void checkForUpdates(QWidget* mainWindow, UpdateCheck kind)
{
    const bool requested = kind == UpdateCheck::requested;
    const QString server = site(/*german=*/false);
    QSettings store("Vexlora", "Update");
    // Counts days with 1 January 1900 as day 2, so 1 January 2000 is 36526. The stored value uses
    // the same count, and another base would distort the interval.
    const qint64 today = QDate(1900, 1, 1).daysTo(QDate::currentDate()) + 2;
    // Without a stored day this is the whole count, so the first automatic check is due at once.
    const qint64 days = today - store.value("lastCheck").toInt();
    if (!requested && (server.isEmpty() || days < daysBetweenChecks))
        return;
    // Stored before the outcome is known, so a failed attempt also starts a new interval, as does
    // a requested check.
    store.setValue("lastCheck", QString::number(today));

    const auto fail = [&](const QString& text) {
        if (requested)
            Messages::critical(mainWindow, QObject::tr("Fehler"), text);
    };
    const auto timeLimit = requested ? 5s : 1s;
    const QString address = server + (language() == "fr" ? "/fr" : "") +
                            "/vexlo_update.xml?version=" + installed.toString() +
                            (requested ? QString() : "&lc=" + QString::number(days));
    const QByteArray reply = fetch(mainWindow, address, timeLimit);
    // Also catches the empty array with which fetch reports failure.
    if (reply.size() < shortestReply)
        return fail(
            QObject::tr("Prüfung auf eine neue Version fehlgeschlagen! Webseite konnte nicht erreicht werden."));

    const std::optional<OfferedVersion> offer = parseVersionXML(reply);
    // Compared number by number, so 4.10.0 is newer than 4.2.6.
    if (offer && offer->version <= installed) {
        if (requested)
            Messages::information(mainWindow, QObject::tr("Hinweis"),
                                  QObject::tr("Ihre Version von Vexlora ist auf dem neuesten Stand!"));
        return;
    }
    // French users get the English text, since only "de" and "en" are asked for. Without a valid
    // offer there is no second request.
    const std::optional<QString> changes =
        offer ? parseChangesXML(fetch(mainWindow, offer->changesUrl, timeLimit), language() == "de" ? "de" : "en")
              : std::nullopt;
    // Changes exist only where an offer does, so past this point the offer can be dereferenced.
    if (!changes)
        return fail(QObject::tr("Prüfung auf eine neue Version fehlgeschlagen!"));
    showChanges(mainWindow, offer->version, *changes);
}
