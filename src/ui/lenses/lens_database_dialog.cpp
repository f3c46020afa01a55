/*
 * Shows the stored lenses in a list beside a name field and is in one of two states: a list row is
 * selected, or selectedIndex_ is -1 and the caller's lens under the typed name stands ready to be
 * saved. Changes of state go through select(), after which formUpdate() derives the buttons and
 * the parameter text. Saving and deleting change database_ first, then rebuild the list and select
 * anew, because a list row doubles as an index into database_.entries().
 */
#include "ui/lenses/lens_database_dialog.h"

#include "ui/lenses/lens_summary.h"
#include "ui/services/folders.h"
#include "ui/services/messages.h"
#include "ui_lens_database_dialog.h"

#include <QFocusEvent>

namespace {

// Anything but Yes counts as a refusal, so closing the box changes nothing.
bool askUser(QWidget* parent, const QString& title, const QString& text)
{
    return Messages::ask(parent, title, text, {.defaultButton = QMessageBox::NoButton}) == QMessageBox::Yes;
}

} // namespace

LensDatabaseDialog::LensDatabaseDialog(QWidget* parent, const lensDBEntry& current)
    : QDialog(parent, Qt::Tool), ui_(std::make_unique<Ui_LensDatabaseDialog>()), database_(getDBFilename()),
      current_(current)
{
    ui_->setupUi(this);
    refillList();
    // Fills the form for the first time; the signals are connected afterwards.
    select(-1);

    ui_->settingName->installEventFilter(this);
    connect(ui_->settingName, &QLineEdit::textChanged, this, [this] { select(-1); });
    connect(ui_->settingsList, &QListWidget::currentRowChanged, this, &LensDatabaseDialog::select);
    connect(ui_->settingsList, &QListWidget::itemDoubleClicked, this, [this](const QListWidgetItem* item) {
        // Selects the row before accepting, because the caller reads selectedEntry() once exec()
        // has returned.
        select(ui_->settingsList->row(item));
        accept();
    });
    connect(ui_->saveButton, &QPushButton::clicked, this, &LensDatabaseDialog::save);
    connect(ui_->deleteButton, &QPushButton::clicked, this, &LensDatabaseDialog::deleteSelected);
}

LensDatabaseDialog::~LensDatabaseDialog() = default;

std::wstring LensDatabaseDialog::getDBFilename()
{
    return AppDataDir + L"lensdb.dat";
}

std::optional<lensDBEntry> LensDatabaseDialog::selectedEntry() const
{
    return selectedIndex_ < 0 ? std::nullopt : std::optional(database_.entries()[selectedIndex_]);
}

lensDBEntry LensDatabaseDialog::namedEntry() const
{
    lensDBEntry entry = current_;
    // The name is converted here, so that the empty test in formUpdate() and the lookup in save()
    // see the same form that is stored.
    entry.name = LensDatabase::storableName(ui_->settingName->text());
    return entry;
}

bool LensDatabaseDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The focus also returns to the name field when a question closes, which is no wish to leave the list.
    if (watched == ui_->settingName && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
        select(-1);
    return QDialog::eventFilter(watched, event);
}

void LensDatabaseDialog::select(int index)
{
    selectedIndex_ = index;
    // Without the blocker, setCurrentRow() would emit currentRowChanged and enter select() a
    // second time.
    const QSignalBlocker quiet(ui_->settingsList);
    ui_->settingsList->setCurrentRow(index);
    formUpdate();
}

void LensDatabaseDialog::refillList()
{
    // Keeps select() from running on a half-filled list. selectedIndex_ is left as it was, so
    // callers must select again afterwards.
    const QSignalBlocker quiet(ui_->settingsList);
    ui_->settingsList->clear();
    for (const lensDBEntry& entry : database_.entries())
        ui_->settingsList->addItem(entry.name);
}

void LensDatabaseDialog::formUpdate()
{
    const bool isNew = selectedIndex_ < 0;
    const lensDBEntry entry = selectedEntry().value_or(namedEntry());
    ui_->loadButton->setEnabled(!isNew);
    ui_->deleteButton->setEnabled(!isNew);
    // A selected entry cannot be saved over directly; the user types its name instead, and save()
    // then asks.
    ui_->saveButton->setEnabled(isNew && !entry.name.isEmpty());
    ui_->parametersLabel->setText(describe(entry, isNew));
}

QString LensDatabaseDialog::describe(const lensDBEntry& entry, bool isNew) const
{
    const QString indent = QString("&nbsp;").repeated(4);
    // The label shows rich text, so an unescaped "<unbenannt>" would be taken for a tag and
    // vanish.
    const QString name = (entry.name.isEmpty() ? tr("<unbenannt>") : entry.name).toHtmlEscaped();
    const QStringList types{tr("reguläres Objektiv"), tr("Vollbild-Fischauge"), tr("Rundbild-Fischauge")};
    const QString lens = "<b>" + QString::number(entry.focalLength, 'f', 3) + tr(" mm</b>,  (") +
                         types.value(entry.lensType, types.front()) + ")";
    return QStringList{valueText("<b>" + (isNew ? tr("Neuer Eintrag: ") : tr("Datenbank-Eintrag: ")) + name + "</b>"),
                       captionText(tr("Brennweite:")) + indent + valueText(lens),
                       captionText(tr("Objektiv-Parameter [a, b, c, d, x-Shift, y-Shift]:")),
                       indent + coefficientsText(entry.distortion),
                       captionText(tr("Vignettierung [v1, v2, v3]:")) + indent + coefficientsText(entry.vignetting)}
        .join("<br/>");
}

void LensDatabaseDialog::save()
{
    const lensDBEntry entry = namedEntry();
    if (database_.indexOf(entry.name) >= 0 &&
        !askUser(this, tr("Eintrag vorhanden"), tr("Ein gleichnamiger Eintrag ist bereits vorhanden. Überschreiben?")))
        return;
    if (!database_.store(entry))
        return reportWriteFailure();
    refillList();
    ui_->settingsList->setFocus();
    // Looks the index up again, since the refilled list may hold the entry at another row.
    select(database_.indexOf(entry.name));
}

void LensDatabaseDialog::deleteSelected()
{
    // Taken before the question, so that a select() while the box is open cannot change which
    // entry is removed.
    const int index = selectedIndex_;
    if (index < 0 || !askUser(this, tr("Eintrag löschen"), tr("Möchten Sie diesen Eintrag wirklich löschen?")))
        return;
    if (!database_.remove(index))
        return reportWriteFailure();
    refillList();
    ui_->settingName->setFocus();
    // Needed even after setFocus(), which sends no FocusIn event if the field already has the
    // focus.
    select(-1);
}

void LensDatabaseDialog::reportWriteFailure()
{
    Messages::error(tr("Die Objektiv-Datenbank konnte nicht gespeichert werden:") + '\n' +
                        QString::fromStdWString(database_.path()),
                    this);
}
