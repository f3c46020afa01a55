/*
 * Renders a picture on a worker thread and paints it on the widget's own thread. Requests pass
 * through submit() into the single slot pending_, awaitRequest() hands them to the worker, and
 * renderPass() works through the rows and queues a repaint. requestLock_ guards the slot, and
 * imageLock_ guards the picture and is held for one row at a time.
 */
#include "ui/widgets/canvas/callback_preview.h"

#include "core/threads/thread_start.h"
#include "ui/widgets/canvas/paint_canvas.h"

#include <QPainter>

#include <utility>

CallbackPreview::CallbackPreview(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

CallbackPreview::~CallbackPreview()
{
    // Destroying a std::thread that is still joinable would terminate the program.
    Stop();
}

void CallbackPreview::Start()
{
    if (worker_.joinable() || renderingHere_)
        return;
    resizePicture(size());
    stopRequested_ = false;
    worker_ = vlx::tryStartThread([this] {
        while (const auto request = awaitRequest())
            if (renderPass(*request))
                QMetaObject::invokeMethod(this, &CallbackPreview::imageRendered, Qt::QueuedConnection);
    });
    renderingHere_ = !worker_.joinable();
    Render();
}

void CallbackPreview::Render()
{
    submit(std::nullopt);
}

void CallbackPreview::Render(const QRect& region)
{
    submit(region);
}

void CallbackPreview::Stop()
{
    renderingHere_ = false;
    if (!worker_.joinable())
        return;
    {
        const std::lock_guard lock(requestLock_);
        stopRequested_ = true;
        // With the slot empty, awaitRequest() returns nothing, which ends the worker's loop.
        pending_.reset();
    }
    wakeUp_.notify_one();
    worker_.join();
}

void CallbackPreview::submit(std::optional<QRect> region)
{
    if (renderingHere_) {
        renderPass({size(), region});
        QMetaObject::invokeMethod(this, &CallbackPreview::imageRendered, Qt::QueuedConnection);
        return;
    }
    if (!worker_.joinable())
        return;
    const std::lock_guard lock(requestLock_);
    // A whole-picture request, whether waiting or new, absorbs any region; two regions become
    // their bounding rectangle.
    if (pending_ && region)
        region = pending_->region ? std::optional(pending_->region->united(*region)) : std::nullopt;
    pending_ = Request{size(), region};
    restartRequested_ = true;
    wakeUp_.notify_one();
}

std::optional<CallbackPreview::Request> CallbackPreview::awaitRequest()
{
    std::unique_lock lock(requestLock_);
    wakeUp_.wait(lock, [this] { return pending_ || stopRequested_; });
    // Cleared under the same lock that takes the request, so a request arriving later sets it
    // again and interrupts the coming pass.
    restartRequested_ = false;
    return std::exchange(pending_, std::nullopt);
}

/// Returns whether there is something new to show.
bool CallbackPreview::renderPass(const Request& request)
{
    if (!rowCallback || (request.region && !regionCallback))
        return false;
    resizePicture(request.size);

    const QRect whole(QPoint(), request.size);
    // Clipping keeps scanLine() within the picture. If nothing remains, neither the first row nor
    // the loop runs, so the modulo never divides by zero.
    const QRect area = request.region.value_or(whole) & whole;
    const auto region = request.region ? std::optional(area) : std::nullopt;
    if (!area.isEmpty())
        renderRow(area.top(), region);

    const int firstRow = std::exchange(breakLine_, 0);
    for (int i = 0; i < area.height() && !stopRequested_; ++i) {
        // In a whole picture of 100 rows interrupted at row 40, the next pass renders 40 to 99 and
        // then 0 to 39. Row 40 is repeated because the new request may change it.
        const int row = area.top() + (firstRow + i) % area.height();
        renderRow(row, region);
        if (restartRequested_) {
            breakLine_ = row;
            break;
        }
    }
    return !stopRequested_;
}

void CallbackPreview::resizePicture(QSize size)
{
    const std::lock_guard lock(imageLock_);
    if (image_.size() != size) {
        image_ = QImage(size, QImage::Format_RGB32);
        image_.fill(Qt::black);
    }
}

void CallbackPreview::renderRow(int row, const std::optional<QRect>& region)
{
    // A mutex is not fair: without this the worker could take it back for the whole pass.
    paintWaiting_.wait(true);

    const std::lock_guard lock(imageLock_);
    // QRect::right() is inclusive: a region from 10 with width 5 is passed as 10 and 15.
    if (region)
        regionCallback(region->left(), region->right() + 1, row, image_.scanLine(row));
    else
        rowCallback(row, image_.scanLine(row));
}

void CallbackPreview::imageRendered()
{
    // repaint() paints before it returns, unlike update(), so the signal follows the painting.
    repaint();
    emit rendered();
}

void CallbackPreview::paintEvent(QPaintEvent*)
{
    // Raised before locking, so that the worker pauses ahead of its next row, and lowered once the
    // lock is held, when the worker has to wait for the lock instead.
    paintWaiting_ = true;
    const std::lock_guard lock(imageLock_);
    paintWaiting_ = false;
    paintWaiting_.notify_one();

    makeOpaque(image_);
    QPainter(this).drawImage(0, 0, image_);
}
