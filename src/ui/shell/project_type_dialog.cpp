/*
 * Offers the kinds of project as buttons and turns the one clicked into an application event.
 * addChoice() ties each button to its event, its digit key and a description, which the event
 * filter shows while the pointer is over the button. The buttons start disabled and are armed by a
 * timer after the dialog is shown. A click goes to choose(), which may first ask for confirmation,
 * then posts the event and closes the dialog.
 */
#include "ui/shell/project_type_dialog.h"

#include "formats/program_name.h"
#include "photo/options/global_config.h"
#include "ui/services/shell_events.h"
#include "ui/widgets/appearance/dpi_scale.h"
#include "ui/widgets/appearance/theme.h"
#include "ui_project_type_dialog.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QShowEvent>
#include <QTimer>

namespace {

/// A key or a click that was meant for the window before must not make a choice.
constexpr std::chrono::milliseconds armingDelay(300);
// Factor on the dialog's font size: 10 points become 11.7.
constexpr double mainChoiceEmphasis = 1.17;

} // namespace

ProjectTypeDialog::ProjectTypeDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui_ProjectTypeDialog>())
{
    // The widgets exist only from here on; the addChoice() calls below need them.
    ui_->setupUi(this);
    setWindowTitle(vlx::kProgramName);

    // The order of these calls sets the shortcuts, as addChoice() numbers the buttons from 1 in
    // the order they are added. Moving a call changes the digits.
    addChoice(ui_->panoramaButton, "multirow_small.png", ShellEvent::choosePanorama,
              tr("Bilder zu einem Panorama zusammenfügen. Bilder können in beliebiger Anordnung und Reihenfolge "
                 "vorliegen. Ermöglicht komplette Kugel-Panoramen."));
    addChoice(ui_->importPanoImageButton, "import_pano_small.png", ShellEvent::chooseImportPanoImage,
              tr("Ein bestehendes Panoramabild importieren - zur weiteren Bearbeitung oder zur Ausgabe etwa als "
                 "interaktives Panorama."));
    addChoice(ui_->projectButton, "importproject_small.png", ShellEvent::chooseOpenProject,
              tr("Ein bestehendes Vexlora-Projekt zur weiteren Bearbeitung öffnen."));
    addChoice(ui_->singleRowButton, "singlerow_mini.png", ShellEvent::chooseSingleRow,
              tr("Klassischer Modus aus Vexlora 1.\nErstellt einreihige Panoramen nach altem Verfahren."));
    addChoice(ui_->documentButton, "dokument_mini.png", ShellEvent::chooseDocument,
              tr("Eine Reihe von Teilbildern eines Dokuments zusammenfügen. Hilfreich um etwa gescannte Kartenteile "
                 "zusammenzufügen."));

    QFont emphasised = font();
    emphasised.setBold(true);
    emphasised.setPointSizeF(emphasised.pointSizeF() * mainChoiceEmphasis);
    for (QWidget* mainChoice : std::initializer_list<QWidget*>{ui_->panoramaButton, ui_->importPanoImageButton,
                                                               ui_->projectButton, ui_->headLabel2})
        mainChoice->setFont(emphasised);

    dpiScale(this);
    addDropShadow(ui_->headLabel2);
    addDropShadow(ui_->Desc);
    // The layout keeps the dialog at its size hint, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Defined here, where Ui_ProjectTypeDialog is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
ProjectTypeDialog::~ProjectTypeDialog() = default;

void ProjectTypeDialog::addChoice(QPushButton* button, const QString& picture, QEvent::Type event,
                                  const QString& description)
{
    descriptions_[button] = description;
    setIconAtNx(button, ":/projectWizard/inkscape/" + picture, getDpiScale());
    button->setStyleSheet("text-align:left;");
    // The description has already been stored, so the first button gets "1", not "0".
    button->setShortcut(QString::number(descriptions_.size()));
    // Stays disabled, for clicks and shortcut alike, until the timer in showEvent() enables it.
    button->setEnabled(false);
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this, event] { choose(event); });
}

void ProjectTypeDialog::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored; they need no new delay. With the dialog as its context object, the timer does
    // nothing if the dialog is destroyed first.
    if (!event->spontaneous()) {
        QTimer::singleShot(armingDelay, this, [this] {
            for (QPushButton* button : ui_->selectionBox->findChildren<QPushButton*>())
                button->setEnabled(true);
        });
        activateWindow();
    }
    QDialog::showEvent(event);
}

bool ProjectTypeDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only buttons registered by addChoice() are in the map. Their events are watched but not
    // consumed; the base class decides the result.
    if (const auto described = descriptions_.find(watched); described != descriptions_.end()) {
        if (event->type() == QEvent::Enter)
            ui_->Desc->setText(described->second);
        else if (event->type() == QEvent::Leave)
            ui_->Desc->clear();
    }
    return QDialog::eventFilter(watched, event);
}

void ProjectTypeDialog::choose(QEvent::Type event)
{
    // A refusal returns before anything is posted, so the dialog stays open for another choice.
    if (event == ShellEvent::chooseSingleRow && !confirmClassicMode())
        return;
    ShellEvent::post(event);
    accept();
}

bool ProjectTypeDialog::confirmClassicMode()
{
    if (!vlx::globalConfig.classicSingleRowMessage)
        return true;

    QMessageBox notice(QMessageBox::Information, QObject::tr("Hinweis"),
                       tr("Der klassische Modus ist zur Bearbeitung alter Projekte weiter verfügbar.\nFür alle neuen "
                          "Panoramen ist in der Regel der herkömmliche Panorama-Modus besser geeignet.\n\nFortfahren?"),
                       QMessageBox::Yes | QMessageBox::No, this);
    // The message box takes ownership of the check box.
    notice.setCheckBox(new QCheckBox(tr("Nicht mehr anzeigen.")));
    const int answer = notice.exec();
    // Stored whatever the answer: ticking the box and choosing No still suppresses the notice next
    // time, and the classic mode then starts without a question.
    vlx::globalConfig.classicSingleRowMessage = !notice.checkBox()->isChecked();
    return answer == QMessageBox::Yes;
}
