#pragma once

#include "core/math/rect.h"
#include "ui/toolboxes/toolbox_base.h"

#include <array>
#include <memory>

class QPushButton;
class Ui_detailsWidget;

/// Shifts the fine-tuning tiles of a single row's current overlap. The public slots also serve the keyboard.
class ToolboxDetails : public ToolboxBase {
    Q_OBJECT

public:
    explicit ToolboxDetails(ToolPageHost* dialog);
    ~ToolboxDetails() override;

    void updateStyle() override;

public slots:
    // An offset says where the pixels are fetched from, so it runs against the direction in which they move.
    void tileLeftButtonClicked() { moveActiveTiles({1, 0}); }
    void tileRightButtonClicked() { moveActiveTiles({-1, 0}); }
    void tileUpButtonClicked() { moveActiveTiles({0, 1}); }
    void tileDownButtonClicked() { moveActiveTiles({0, -1}); }
    void tileResetButtonClicked();
    void tileNextButtonClicked() { activateNeighbour(+1); }
    void tilePrevButtonClicked() { activateNeighbour(-1); }

private:
    void formUpdate(vlx::PanoramaProject* project) override;
    std::array<QPushButton*, 5> crossButtons() const;
    void moveActiveTiles(vlx::tpoint step);
    void activateNeighbour(int direction);
    template <class Change>
    void changeActiveTiles(Change change);
    template <class Change>
    void changeAllTiles(Change change);

    std::unique_ptr<Ui_detailsWidget> ui_;
    bool iconsInverted_ = false;
};
