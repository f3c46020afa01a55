#pragma once

#include "ui/lenses/group_lens.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class Ui_LensParametersDialog;

/// Edits the lens of one align group. Every edit shows in the project at once, so after exec() the owner must call
/// either acceptSettings() or restoreSettings().
class LensParametersDialog : public QDialog {
    Q_OBJECT

public:
    LensParametersDialog(QWidget* parent, vlx::PanoramaBase* panorama, int group);
    ~LensParametersDialog() override;

    void acceptSettings();
    void restoreSettings();

private:
    struct Coefficient {
        QDoubleSpinBox* edit;
        double* value;
        QCheckBox* automatic; ///< goes off when the value is edited
    };

    std::vector<Coefficient> coefficients();
    void connectValueControls();
    static void makeCollapsible(QGroupBox* box, QWidget* edits, QWidget* summary, QCheckBox* automatic);
    void updateValueControls();
    void updateHFovEdit();
    void updateSummaries();
    void openDatabase();

    std::unique_ptr<Ui_LensParametersDialog> ui_;
    GroupLens lens_;
    lensDBEntry values_; ///< unrounded, and not held to the ranges of the controls
};
