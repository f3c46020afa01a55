#pragma once

#include "ui/toolboxes/tone/pp_category.h"

#include <QDialog>

#include <map>
#include <memory>

class QCheckBox;
class Ui_SavePostProcessingDialog;

/// Asks for the name of a tone preset and for the categories that it is to hold.
class SavePostProcessingDialog : public QDialog {
    Q_OBJECT

public:
    /// Shows the `available` categories, all checked.
    SavePostProcessingDialog(QWidget* parent, ppCategories available);
    ~SavePostProcessingDialog() override;

    /// The name as typed. It is empty, and `selected` untouched, when the user cancels.
    static QString getNameAndCategories(QWidget* parent, ppCategories available, ppCategories& selected);

    ppCategories getSelected() const;

private:
    void check(ppCategories categories, bool checked);
    void followSelection();

    std::unique_ptr<Ui_SavePostProcessingDialog> ui_;
    std::map<ppCategory, QCheckBox*> boxes_;
    ppCategories available_;
};
