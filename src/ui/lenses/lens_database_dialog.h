#pragma once

#include "ui/lenses/lens_database.h"

#include <QDialog>

#include <memory>
#include <optional>

class Ui_LensDatabaseDialog;

/// Stores the caller's lens under a name, deletes stored lenses, and is accepted when the user picks one to load.
/// Every change goes to the file at once.
class LensDatabaseDialog : public QDialog {
    Q_OBJECT

public:
    LensDatabaseDialog(QWidget* parent, const lensDBEntry& current);
    ~LensDatabaseDialog() override;

    static std::wstring getDBFilename();
    /// As the file holds it, unchecked.
    std::optional<lensDBEntry> selectedEntry() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// -1 shows the caller's lens as a new entry.
    void select(int index);
    void refillList();
    void formUpdate();
    QString describe(const lensDBEntry& entry, bool isNew) const;
    lensDBEntry namedEntry() const;
    void save();
    void deleteSelected();
    void reportWriteFailure();

    std::unique_ptr<Ui_LensDatabaseDialog> ui_;
    LensDatabase database_;
    lensDBEntry current_;
    int selectedIndex_ = -1;
};
