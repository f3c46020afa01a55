#pragma once

#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>

/// A yellow notice that keeps to the bottom-right corner of its parent. It starts hidden.
class PopUpNotifcation : public QWidget {
    Q_OBJECT
    Q_PROPERTY(float popupOpacity READ getPopupOpacity WRITE setPopupOpacity)

public:
    /// With `autoHide` above 0 the notice fades in, and fades out by itself after three seconds.
    PopUpNotifcation(QWidget* parent, int autoHide);

    void setPopupText(const QString& text);
    void setPopupIcon(const QIcon& icon);
    float getPopupOpacity() const { return opacity_; }
    void setPopupOpacity(float opacity);
    void updatePosition();

public slots:
    void show();

    /// An auto-hiding notice goes only once it has faded out.
    void hide();
    void hideAnimation();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fade(float from, float to, int milliseconds);

    QLabel* text_;
    QLabel* icon_;
    QPropertyAnimation fade_;
    QTimer hideTimer_;
    float opacity_ = 1;
    bool autoHide_;
};

class NotificationBox {
public:
    /// Shows a modal notice. Returns whether the user asked not to see it again.
    static bool show(QWidget* parent, const QString& title, const QString& text);
};
