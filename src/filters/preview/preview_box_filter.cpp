/*
 * Shows a picture untouched in the before view and run through the current effect in the after
 * view, sharing one zoom step but keeping an offset for each. Zooming, panning and resizing change
 * this state and end in UpdateBoxes(), which schedules a paint of the before view and leaves a
 * copy of mapping and effect as a request for the worker. The worker's AfterCallback() takes up
 * the request at row 0 under requestLock_, but reads record_ without it, so Stop() has to come
 * before a change of record.
 */
#include "filters/preview/preview_box_filter.h"

#include "ui/widgets/canvas/paint_canvas.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui_preview_box_filter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>

using velfx::ViewMapping;

namespace {

// The zoom steps run from 16:1 through 1:1 to 1:16.
constexpr int realSizeStep = 15;
constexpr int lastStep = 30;

// Steps below 15 enlarge, the others reduce: step 0 gives 4096 / 16 = 256, step 14 gives 2048
// (2:1) and step 30 gives 65536. Uneven divisions round down, so 3:1 is 1365.
int64_t factorOfStep(int step)
{
    return step < realSizeStep ? ViewMapping::one / (realSizeStep + 1 - step)
                               : ViewMapping::one * (step - realSizeStep + 1);
}

} // namespace

PreviewBoxFilter::PreviewBoxFilter(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui_previewBoxFilter>()), lastZoom_(realSizeStep)
{
    ui_->setupUi(this);
    for (QWidget* view : {ui_->before, static_cast<QWidget*>(ui_->after)}) {
        view->setCursor(Qt::PointingHandCursor);
        view->installEventFilter(this);
    }
    ui_->after->rowCallback = [this](int row, uint8_t* line) { AfterCallback(row, line); };
    buildToolBar();
    connectActions();
    setViewMode(Mode);
}

PreviewBoxFilter::~PreviewBoxFilter()
{
    // The worker uses record_, request_ and afterRows_, which are destroyed before ui_, so it has
    // to stop while they exist.
    Stop();
}

void PreviewBoxFilter::buildToolBar()
{
    if (IconList::icons.empty())
        IconList::initialize();

    auto* bar = new QToolBar(ui_->bottomWidget);
    ui_->bottomWidget->layout()->addWidget(bar);
    bar->setIconSize({20, 20});
    const auto add = [bar](QAction* action, tIcons icon) {
        action->setIcon(IconList::get(icon));
        bar->addAction(action);
    };

    add(ui_->singlePrevAction, tIcons::window);
    add(ui_->doublePrevAction, tIcons::splitWindow);
    auto* gap = new QWidget(bar);
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(gap);
    add(ui_->waitIconAction, tIcons::hourglass);
    add(ui_->zoomAllAction, tIcons::fitWindow);
    add(ui_->zoom11Action, tIcons::fullSize);
    add(ui_->zoomInAction, tIcons::zoomIn);
    add(ui_->zoomOutAction, tIcons::zoomOut);
}

void PreviewBoxFilter::connectActions()
{
    connect(ui_->after, &CallbackPreview::rendered, this, [this] { ui_->waitIconAction->setVisible(false); });
    connect(ui_->zoomBar, &QSlider::valueChanged, this, &PreviewBoxFilter::zoomTo);
    connect(ui_->zoomInAction, &QAction::triggered, this, [this] { zoomTo(lastZoom_ - 1); });
    connect(ui_->zoomOutAction, &QAction::triggered, this, [this] { zoomTo(lastZoom_ + 1); });
    connect(ui_->zoom11Action, &QAction::triggered, this, [this] { zoomTo(realSizeStep); });
    connect(ui_->zoomAllAction, &QAction::triggered, this, &PreviewBoxFilter::ZoomBar2ZoomAll);
    // QAction sends triggered for the user's clicks but not for setChecked(), so setViewMode() can
    // set both buttons without being called again. A click on the button already pressed arrives
    // with `on` false and switches to the other mode.
    connect(ui_->singlePrevAction, &QAction::triggered, this,
            [this](bool on) { setViewMode(on ? AfterOnly : BeforeAndAfter); });
    connect(ui_->doublePrevAction, &QAction::triggered, this,
            [this](bool on) { setViewMode(on ? BeforeAndAfter : AfterOnly); });
}

void PreviewBoxFilter::setPic(const _EffectRecord& record)
{
    Stop();
    record_ = record;
    // Holds requestAfter() back until showEvent() has centred the new picture.
    centred_ = false;
    moveZoomBar(realSizeStep);
}

void PreviewBoxFilter::Start()
{
    ui_->after->Start();
    UpdateBoxes();
}

void PreviewBoxFilter::Stop()
{
    ui_->after->Stop();
}

void PreviewBoxFilter::UpdateResult(velfx::EffectFunction effect)
{
    effect_ = std::move(effect);
    requestAfter();
}

void PreviewBoxFilter::UpdateBoxes()
{
    ui_->before->update();
    requestAfter();
}

void PreviewBoxFilter::showEvent(QShowEvent*)
{
    // The views have their sizes only now.
    if (!std::exchange(centred_, true))
        centreViews();
}

int64_t PreviewBoxFilter::fitFactor() const
{
    // The larger ratio makes the whole image fit, and 1.0 as the minimum keeps a small one from
    // being enlarged. For 4000 x 3000 in a view of 400 x 400 the ratio is 10, thus 40960.
    const QSize view = ui_->after->size();
    return int64_t(ViewMapping::one *
                   std::max({1.0, double(record_->width) / view.width(), double(record_->height) / view.height()}));
}

int64_t PreviewBoxFilter::zoomFactor() const
{
    return record_ && ui_->zoomAllAction->isChecked() ? fitFactor() : factorOfStep(lastZoom_);
}

ViewMapping PreviewBoxFilter::mappingOf(const QWidget* view, QPoint& offset) const
{
    // The clamped offset goes back into the caller's member, so dragging past an edge does not
    // pile up a distance that must be dragged back first.
    ViewMapping mapping{zoomFactor(), offset};
    mapping.clampOffset(imageSize(), view->size());
    offset = mapping.offset;
    return mapping;
}

void PreviewBoxFilter::zoomTo(int step)
{
    step = std::clamp(step, 0, lastStep);
    // Cleared first, because zoomFactor() ignores the step while fit is on. ReCenter() comes
    // before moveZoomBar(), which overwrites the old step.
    ui_->zoomAllAction->setChecked(false);
    ReCenter(lastZoom_, step);
    moveZoomBar(step);
    UpdateBoxes();
}

void PreviewBoxFilter::moveZoomBar(int step)
{
    // Without the blocker setValue() would reach zoomTo() through valueChanged and switch fit off
    // again.
    const QSignalBlocker quiet(ui_->zoomBar);
    ui_->zoomBar->setValue(step);
    lastZoom_ = step;
    UpdateZoomValue();
}

void PreviewBoxFilter::ZoomBar2ZoomAll()
{
    if (!record_)
        return;
    // The bar goes to the first step that reduces at least as much as the fit, 29 at most. A fit
    // of 1:2.5 is 10240; step 16 gives 8192 and step 17 gives 12288, so it goes to 17.
    int step = 0;
    while (step < lastStep - 1 && factorOfStep(step) < fitFactor())
        ++step;
    beforeOffset_ = afterOffset_ = {};
    moveZoomBar(step);
    UpdateBoxes();
}

void PreviewBoxFilter::UpdateZoomValue()
{
    const double reduction = double(zoomFactor()) / ViewMapping::one;
    // Steps are whole ratios, so only a fit such as 1:2.5 needs a decimal. Rounding also turns
    // 4096 / 1365 = 3.0007 into 3:1.
    const int decimals = ui_->zoomAllAction->isChecked() && reduction != 1 ? 1 : 0;
    ui_->zoomValue->setText(reduction >= 1 ? "1:" + locale().toString(reduction, 'f', decimals)
                                           : locale().toString(1 / reduction, 'f', decimals) + ":1");
}

void PreviewBoxFilter::ReCenter(int oldStep, int newStep)
{
    // Takes the image point in the middle of the view, cut to a whole pixel by the mask, and finds
    // the offset that keeps it there. With a view of 200, an offset of 50 and a change from 1:1 to
    // 2:1, pixel 150 moves to 300, so the offset becomes 200.
    const auto keepMiddle = [&](int offset, int size) {
        const int64_t middle = factorOfStep(oldStep) * (size / 2 + offset) & -ViewMapping::one;
        return int(middle / factorOfStep(newStep)) - size / 2;
    };
    beforeOffset_ = {keepMiddle(beforeOffset_.x(), ui_->before->width()),
                     keepMiddle(beforeOffset_.y(), ui_->before->height())};
    afterOffset_ = {keepMiddle(afterOffset_.x(), ui_->after->width()),
                    keepMiddle(afterOffset_.y(), ui_->after->height())};
}

void PreviewBoxFilter::centreViews()
{
    if (!record_)
        return;
    const auto centred = [&](const QWidget* view) {
        const auto middle = [&](int image, int size) {
            return int(image * ViewMapping::one / factorOfStep(lastZoom_) - size) / 2;
        };
        return QPoint(middle(record_->width, view->width()), middle(record_->height, view->height()));
    };
    beforeOffset_ = centred(ui_->before);
    afterOffset_ = centred(ui_->after);
    UpdateBoxes();
}

void PreviewBoxFilter::setViewMode(ViewMode mode)
{
    Mode = mode;
    ui_->singlePrevAction->setChecked(mode == AfterOnly);
    ui_->doublePrevAction->setChecked(mode == BeforeAndAfter);
    ui_->leftWidget->setVisible(mode == BeforeAndAfter);
    ui_->splitter->refresh();
    centreViews();
}

void PreviewBoxFilter::pan(const QWidget* view, const QMouseEvent& event)
{
    if (!(event.buttons() & Qt::LeftButton))
        return;
    // The first move of a drag finds no anchor and only sets one. A later move from x = 100 to x =
    // 90 adds 10 to the offset, so the image follows the mouse.
    if (const auto anchor = std::exchange(dragAnchor_, event.pos())) {
        beforeOffset_ = afterOffset_ = (view == ui_->before ? beforeOffset_ : afterOffset_) + *anchor - event.pos();
        UpdateBoxes();
    }
}

bool PreviewBoxFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint:
        if (watched == ui_->before)
            BeforePaint();
        return watched == ui_->before;
    case QEvent::MouseMove:
        pan(static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        // Otherwise the next drag would start from the end of this one and the image would jump.
        dragAnchor_.reset();
        return true;
    case QEvent::Wheel:
        if (const auto* wheel = static_cast<QWheelEvent*>(event);
            wheel->angleDelta().y() != 0 && !(wheel->buttons() & Qt::LeftButton))
            zoomTo(lastZoom_ + (wheel->angleDelta().y() > 0 ? -1 : 1));
        return true;
    case QEvent::Resize:
        UpdateZoomValue();
        UpdateBoxes();
        return false;
    default:
        return false;
    }
}

void PreviewBoxFilter::BeforePaint()
{
    if (!record_)
        return;
    QImage picture(ui_->before->size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    velfx::ViewRows rows(*record_, mappingOf(ui_->before, beforeOffset_), picture.width());
    for (int y = 0; y < picture.height(); ++y)
        rows.render(y, picture.scanLine(y));
    if (record_->displayCMS)
        record_->displayCMS(record_->displayContext, &picture, 0, 0, picture.width(), picture.height(),
                            /*parallel=*/true);
    makeOpaque(picture);
    QPainter(ui_->before).drawImage(0, 0, picture);
}

void PreviewBoxFilter::requestAfter()
{
    if (!record_ || !centred_)
        return;
    {
        const std::lock_guard lock(requestLock_);
        request_ = {mappingOf(ui_->after, afterOffset_), effect_};
    }
    ui_->waitIconAction->setVisible(true);
    ui_->after->Render();
}

void PreviewBoxFilter::AfterCallback(int row, uint8_t* line)
{
    try {
        const int width = ui_->after->pictureSize().width();
        // A picture keeps the request it began with, so a change halfway through cannot mix two
        // zooms or effects. This needs row 0 to come before the others. With no effect set,
        // afterRows_ stays empty and the rows are left as they are.
        if (row == 0) {
            const std::lock_guard lock(requestLock_);
            afterRows_.reset();
            if (request_.effect)
                afterRows_.emplace(*record_, request_.mapping, width, request_.effect);
        }
        if (!afterRows_)
            return;
        afterRows_->render(row, line);
        if (record_->displayCMSLine)
            record_->displayCMSLine(record_->displayContext, line, width);
    } catch (const std::exception&) {
        // Short of memory, a stale row of the preview is better than ending the program.
    }
}
