#pragma once

#include "ui/control_points/keypoint_editor_mgr.h"
#include "ui/control_points/record_table.h"

/// Lists the control points of one link. The selected rows are the selected points, and the current row, if it is
/// one of them, is the focused point.
class KeypointTable : public RecordTable {
    Q_OBJECT

public:
    explicit KeypointTable(QWidget* parent = nullptr);

    /// `leftSide` is the index of the position that lies in the left image.
    void showKeypoints(std::vector<vlx::_kp_key_info> points, int leftSide);
    /// Shows new values for the same points, which all stay in their rows.
    void updateKeypoints(const std::vector<vlx::_kp_key_info>& points);

    /// In the order of the rows.
    const std::vector<vlx::_kp_key_info>& keypoints() const { return keyRecords_; }

signals:
    /// The user has changed `selected` or `focused` of keypoints().
    void selectionEdited();

private:
    void refill() override;
    void showRows();
    void showSelection();
    void readSelection();

    std::vector<vlx::_kp_key_info> keyRecords_;
    int leftSide_ = 0;
    bool filling_ = false;
};
