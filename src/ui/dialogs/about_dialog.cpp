/*
 * Runs the modal about box, whose two labels become links: one to the configured web site, the
 * other to the licence list shown on top.
 */
#include "ui/dialogs/about_dialog.h"

#include "ui/services/settings_file.h"
#include "ui/widgets/notices/licenses_dialog.h"
#include "ui_about_dialog.h"

void showAboutDialog(QWidget* parent)
{
    QDialog dialog(parent);
    Ui_AboutDialog ui;
    ui.setupUi(&dialog);
    ui.frame->setBackgroundRole(QPalette::Base);

    const QString link = "<a href=\"%1\">%2</a>";
    // tr() returns its argument when nothing translates it, so this is also true without a
    // translation.
    const bool german = QObject::tr("Abbrechen") == "Abbrechen";
    const QString site =
        QString::fromStdWString(iniReadString(L"Web", german ? L"GermanSite" : L"MainSite", {}, settingsFile()))
            .toHtmlEscaped();
    ui.linkLabel->setText(link.arg(site, site));
    ui.comments->setText(link.arg("third-party-licenses", QObject::tr("Drittanbieter-Lizenzinformation...")));
    QObject::connect(ui.comments, &QLabel::linkActivated, &dialog, [&] { LicensesDialog(&dialog).exec(); });
    dialog.exec();
}
