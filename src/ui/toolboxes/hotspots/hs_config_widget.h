#pragma once

#include <QWidget>

#include <memory>

class Ui_hsConfigPopup;
namespace vlx {
struct hotSpotv3;
}

/// The content of the pop-up menu with a hotspot's transparency and animation. Writes every change at once.
class HsConfigWidget : public QWidget {
    Q_OBJECT

public:
    explicit HsConfigWidget(QWidget* parent);
    ~HsConfigWidget() override;

    /// Fills the controls from `hotspot`, which is borrowed until the next call. Null lets go of it.
    void initControls(vlx::hotSpotv3* hotspot);

    void updateStyle();

signals:
    void appearanceChanged();

private:
    void setUpSliders();
    void connectEdits();
    void showAnimation(const vlx::hotSpotv3& hotspot);
    void showRepetitionRows(bool shown);
    void fitMenu();

    std::unique_ptr<Ui_hsConfigPopup> ui_;
    vlx::hotSpotv3* hotspot_ = nullptr; ///< null while the controls are being filled
};
