/*
 * Ties four input fields to a private copy of the location. A finished edit goes through the
 * matching setter, then all fields and hints are written again from the copy, and a rejected value
 * is reported last.
 */
#include "ui/dialogs/location_dialog.h"

#include "ui/services/messages.h"
#include "ui/widgets/appearance/tool_window.h"
#include "ui_location_dialog.h"

using vlx::LocationInformation;

LocationDialog::LocationDialog(QWidget* parent, const LocationInformation& location)
    : QDialog(parent, toolWindowFlags), ui_(std::make_unique<Ui_GeotaggingDialog>()), location_(location)
{
    ui_->setupUi(this);
    resize(width(), heightForWidth(width())); // the banner wraps
    formUpdate();

    // Connects one field with its setter, passed as a member pointer, and the complaint for a
    // rejected value.
    const auto bind = [this](QLineEdit* edit, auto set, const QString& complaint) {
        connect(edit, &QLineEdit::editingFinished, this, [=, this] {
            // The message takes the focus, which finishes the editing a second time.
            if (!edit->isModified())
                return;
            const bool valid = (location_.*set)(edit->text().toStdWString());
            // Must come before the message: setText() clears the modified flag, and that flag is
            // what stops the second call.
            formUpdate();
            if (!valid)
                Messages::error(complaint, this);
        });
    };
    const QString badCoordinate = tr("Kein gültiger Wert für Längen-/Breitengrad.");
    bind(ui_->latitudeEdit, &LocationInformation::setLatitude, badCoordinate);
    bind(ui_->longitudeEdit, &LocationInformation::setLongitude, badCoordinate);
    bind(ui_->directionEdit, &LocationInformation::setDirection,
         tr("Die Richtung muss eine Gradzahl zwischen 0 und 360 sein."));
    bind(ui_->altitudeEdit, &LocationInformation::setAltitude, tr("Die Höhe muss eine Zahl in Metern sein."));
}

LocationDialog::~LocationDialog() = default;

// Refreshes everything, not just the edited field, so the fields show the location's own spelling
// of a value and the hints match it.
void LocationDialog::formUpdate()
{
    const auto show = [](auto* control, const std::wstring& text) { control->setText(QString::fromStdWString(text)); };
    show(ui_->latitudeEdit, location_.getLatitude());
    show(ui_->latitudeLabel, location_.getLatitudeHint());
    show(ui_->longitudeEdit, location_.getLongitude());
    show(ui_->longitudeLabel, location_.getLongitudeHint());
    show(ui_->directionEdit, location_.getDirection());
    show(ui_->directionLabel, location_.getDirectionHint());
    show(ui_->altitudeEdit, location_.getAltitude());
}
