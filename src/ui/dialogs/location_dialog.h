/*
 * The dialog holds its own location, which location() returns with all accepted edits, even after
 * the dialog was rejected.
 */
#pragma once

#include "formats/location/location_information.h"

#include <QDialog>

#include <memory>

class Ui_GeotaggingDialog;

/// Edits a copy of a panorama's position, direction and altitude.
class LocationDialog : public QDialog {
    Q_OBJECT

public:
    LocationDialog(QWidget* parent, const vlx::LocationInformation& location);
    // Defined in the source file, where Ui_GeotaggingDialog is complete, as unique_ptr needs.
    ~LocationDialog() override;

    const vlx::LocationInformation& location() const { return location_; }

private:
    void formUpdate();

    std::unique_ptr<Ui_GeotaggingDialog> ui_;
    vlx::LocationInformation location_;
};
