#pragma once

#include <QImage>
#include <QWidget>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

/// Shows a picture of its own size that a worker thread renders row by row through the owner's callbacks.
///
/// A new request interrupts the pass in progress, and the next pass takes up at the interrupted row, so that all of
/// the picture keeps following a dragged slider. Painting and Stop() wait for at most one row.
class CallbackPreview : public QWidget {
    Q_OBJECT

public:
    explicit CallbackPreview(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~CallbackPreview() override;

    /// Starts the worker and requests the whole picture. The owner calls Stop() before what the callbacks use goes.
    /// Where the system makes no thread, every request is rendered at once on the calling thread instead.
    void Start();

    /// Request the whole picture, or a region. Requests that the worker has not taken yet are united.
    void Render();
    void Render(const QRect& region);

    /// Returns once the worker has ended.
    void Stop();

    /// The size of the picture being rendered. Only for the callbacks, which must not ask the widget.
    QSize pictureSize() const { return image_.size(); }

    /// Set while stopped; both run on the worker. `line` is the row's first 32-bit pixel; alpha need not be set.
    /// Every pass begins with its first row, and renders that row again in its turn. `right` is exclusive.
    std::function<void(int row, uint8_t* line)> rowCallback;
    std::function<void(int left, int right, int row, uint8_t* line)> regionCallback;

signals:
    /// A pass has ended, complete or interrupted, and has been painted.
    void rendered();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Request {
        QSize size;
        std::optional<QRect> region;
    };

    void submit(std::optional<QRect> region);
    std::optional<Request> awaitRequest();
    bool renderPass(const Request& request);
    void resizePicture(QSize size);
    void renderRow(int row, const std::optional<QRect>& region);
    void imageRendered();

    std::mutex requestLock_;
    std::condition_variable wakeUp_;
    std::optional<Request> pending_;
    std::atomic<bool> restartRequested_ = false;
    std::atomic<bool> stopRequested_ = false;

    std::mutex imageLock_;
    std::atomic<bool> paintWaiting_ = false;
    QImage image_;

    int breakLine_ = 0; ///< where the last pass was interrupted; the worker's own
    std::thread worker_;
    bool renderingHere_ = false; ///< started without a worker
};
