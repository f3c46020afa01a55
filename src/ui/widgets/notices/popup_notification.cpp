/*
 * Shows a notice inside its parent and, if it hides itself, runs it through a cycle: show() starts
 * a fade and the timer, the timer calls hideAnimation(), and the end of that second fade calls
 * hide(). The opacity_ that the animation writes tells hide() which of the two fades has ended.
 */
#include "ui/widgets/notices/popup_notification.h"

#include "ui/widgets/appearance/dpi_scale.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QMessageBox>

namespace {

constexpr int gap = dpiScaled(8);
constexpr int iconSide = 24;
constexpr int fadeInMilliseconds = 150;
constexpr int shownMilliseconds = 3000;
constexpr int fadeOutMilliseconds = 1000;

} // namespace

PopUpNotifcation::PopUpNotifcation(QWidget* parent, int autoHide)
    : QWidget(parent, Qt::SubWindow | Qt::FramelessWindowHint), text_(new QLabel(this)), icon_(new QLabel(this)),
      fade_(this, "popupOpacity"), autoHide_(autoHide > 0)
{
    setAttribute(Qt::WA_StyledBackground);
    // The style sheet selects by this name, so that border and background apply to the notice and
    // not to its labels.
    setObjectName("popupNotification");
    setStyleSheet("QWidget#popupNotification { border-radius: 3px; padding: 1px; margin: 4px; border-width: 1px; "
                  "border-style: solid; border-color: #f7e38a; background-color: #fff0ac; color: #3a3109; "
                  "font-weight: normal; }");

    // The background stays yellow on a dark theme, and a label does not inherit the sheet's text colour.
    text_->setStyleSheet("color: #3a3109;");
    text_->setContentsMargins(gap, gap, gap, gap);
    text_->setWordWrap(true);
    icon_->setFixedSize(iconSide, iconSide);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(8);
    layout->addWidget(icon_, 0, 0, Qt::AlignVCenter);
    layout->addWidget(text_, 0, 1, Qt::AlignVCenter);
    layout->setColumnMinimumWidth(0, 2 * layout->horizontalSpacing() + iconSide);

    // Fires after the fade-in as well, where hide() does nothing because the opacity is then 1.
    connect(&fade_, &QAbstractAnimation::finished, this, &PopUpNotifcation::hide);
    connect(&hideTimer_, &QTimer::timeout, this, &PopUpNotifcation::hideAnimation);

    dpiScale(this);
    adjustSize();
    if (parent)
        parent->installEventFilter(this);
    // The class's own hide() would refuse here for an auto-hiding notice, whose opacity starts at
    // 1.
    QWidget::hide();
}

void PopUpNotifcation::setPopupText(const QString& text)
{
    text_->setText(text);
    // The width limit must be set before adjustSize(), and the position depends on the resulting
    // size. With a scale of 1, a parent 300 wide allows 200, and one 200 wide allows the minimum
    // of 160.
    if (parentWidget())
        setMaximumWidth(std::max(parentWidget()->width() - dpiScaled(100), dpiScaled(160)));
    adjustSize();
    updatePosition();
}

void PopUpNotifcation::setPopupIcon(const QIcon& icon)
{
    icon_->setPixmap(icon.pixmap(icon_->size()));
}

void PopUpNotifcation::setPopupOpacity(float opacity)
{
    opacity_ = opacity;
    setWindowOpacity(opacity);
}

void PopUpNotifcation::updatePosition()
{
    if (const QWidget* parent = parentWidget())
        move(parent->width() - width() - gap, parent->height() - height() - gap);
}

void PopUpNotifcation::show()
{
    raise();
    updatePosition();
    if (autoHide_) {
        fade(0, 1, fadeInMilliseconds);
        // Counts from the start of the fade-in, so the fade-out begins at 3000 ms and ends at
        // about 4000. Another show() restarts the count.
        hideTimer_.start(shownMilliseconds);
    }
    QWidget::show();
}

void PopUpNotifcation::hide()
{
    if (!autoHide_ || opacity_ == 0)
        QWidget::hide();
}

void PopUpNotifcation::hideAnimation()
{
    // The timer repeats by default; left running, it would start the fade-out again every three
    // seconds.
    hideTimer_.stop();
    if (autoHide_)
        fade(1, 0, fadeOutMilliseconds);
}

void PopUpNotifcation::fade(float from, float to, int milliseconds)
{
    fade_.stop();
    fade_.setDuration(milliseconds);
    fade_.setStartValue(from);
    fade_.setEndValue(to);
    fade_.start();
}

bool PopUpNotifcation::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        updatePosition();
    // Lets the parent handle its own events as usual.
    return false;
}

bool NotificationBox::show(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    // The box takes ownership of the check box and outlives exec(), so the answer can still be
    // read afterwards.
    box.setCheckBox(new QCheckBox(QObject::tr("Diesen Hinweis nicht mehr anzeigen")));
    box.exec();
    return box.checkBox()->isChecked();
}
