#pragma once

#include "filters/preview/view_rows.h"

#include <QWidget>

#include <memory>
#include <mutex>
#include <optional>

class Ui_previewBoxFilter;

/// Shows the host's image before and after an effect, at one zoom and panned together. The before view is drawn in
/// its paint event, the after view by a worker that gets everything it needs with each request.
class PreviewBoxFilter : public QWidget {
    Q_OBJECT

public:
    enum ViewMode { BeforeAndAfter, AfterOnly };

    /// Shared by all dialogs.
    static inline ViewMode Mode = BeforeAndAfter;

    explicit PreviewBoxFilter(QWidget* parent = nullptr);
    ~PreviewBoxFilter() override;

    /// Shows the middle of the record's image at 1:1. The record's callbacks must stay usable until Stop().
    void setPic(const _EffectRecord& record);

    /// Renders the after view anew with `effect`.
    void UpdateResult(velfx::EffectFunction effect);

    /// Renders both views anew.
    void UpdateBoxes();

    void Start();
    void Stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildToolBar();
    void connectActions();

    QSize imageSize() const { return {record_->width, record_->height}; }
    int64_t fitFactor() const;
    int64_t zoomFactor() const;
    velfx::ViewMapping mappingOf(const QWidget* view, QPoint& offset) const;
    void zoomTo(int step);
    void moveZoomBar(int step);
    void ZoomBar2ZoomAll();
    void UpdateZoomValue();
    void ReCenter(int oldStep, int newStep);
    void centreViews();
    void setViewMode(ViewMode mode);
    void pan(const QWidget* view, const QMouseEvent& event);

    void BeforePaint();
    void requestAfter();
    void AfterCallback(int row, uint8_t* line);

    std::unique_ptr<Ui_previewBoxFilter> ui_;
    std::optional<_EffectRecord> record_;
    velfx::EffectFunction effect_;
    int lastZoom_;
    QPoint beforeOffset_;
    QPoint afterOffset_;
    std::optional<QPoint> dragAnchor_;
    bool centred_ = false;

    struct AfterRequest {
        velfx::ViewMapping mapping;
        velfx::EffectFunction effect;
    };
    std::mutex requestLock_;
    AfterRequest request_;
    std::optional<velfx::ViewRows> afterRows_; ///< the worker's own
};
