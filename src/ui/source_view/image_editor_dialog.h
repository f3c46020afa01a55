#pragma once

#include <QDialog>

class QLabel;

/// The life cycle that the large editors for source images share: one set-up when first shown, and one wind-up,
/// whichever way the user leaves.
class ImageEditorDialog : public QDialog {
    Q_OBJECT

public:
    void done(int result) final;

protected:
    /// The editor covers the window of `parent`.
    explicit ImageEditorDialog(QWidget* parent);

    /// Call it once, after the form was set up. `instructions` is the label at its top.
    void completeForm(QLabel* instructions);
    virtual void begin() = 0;
    /// Called only after begin(), with the window hidden.
    virtual void finish(bool accepted) = 0;

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class Phase { constructed, editing, finished };

    void updateStyle();

    QLabel* instructions_ = nullptr;
    Phase phase_ = Phase::constructed;
};
