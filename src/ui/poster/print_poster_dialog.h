#pragma once

#include "ui/poster/poster_printing.h"

#include <QDialog>

class PosterPreview;
class QDoubleSpinBox;
class Ui_PrintPosterDialog;

/// Lays a finished image out over several pages, shows them and prints those that the user selects.
class PrintPosterDialog : public QDialog {
    Q_OBJECT

public:
    /// What `poster` refers to outlives the dialog. The poster starts `initialColumns` pages wide.
    PrintPosterDialog(QWidget* parent, const PrintPosterDef& poster, int initialColumns);
    ~PrintPosterDialog() override;

    /// The printer for the next run.
    void setPrinter(std::unique_ptr<QPrinter> printer);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildToolBar();
    void connectSizeControls();
    void connectPageControls();
    void connectPreviewCommands();
    std::array<QDoubleSpinBox*, 4> borderEdits() const;
    LengthUnit sizeUnit() const;

    void setSide(Qt::Orientation axis, double length);
    void changeSetup(const std::function<void(PageSetup&)>& change);
    /// Brings the size edits and the preview up to date and fits the view.
    void showNewSize();
    void showSide(Qt::Orientation axis);
    void UpdateImageControls();
    void UpdateBorderControls();
    void UpdatePageLabel();

    void setUpPrinter();
    void followPrinter();
    /// Asks where to print: a system printer for its settings, a file for its name unless it has one. False when the
    /// user cancels.
    bool choosePrintTarget();
    void PrintPosterImg();

    std::unique_ptr<Ui_PrintPosterDialog> ui_;
    PrintPosterDef poster_;
    int initialColumns_;
    std::unique_ptr<QPrinter> printer_;
    PosterLayout layout_;
    std::unique_ptr<PosterPreview> preview_;
};
