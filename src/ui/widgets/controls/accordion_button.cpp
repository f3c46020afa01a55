#include "ui/widgets/controls/accordion_button.h"

#include "ui/widgets/appearance/dpi_scale.h"
#include "ui/widgets/appearance/theme.h"
#include "ui/widgets/icons/svg_icon.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QShowEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {

constexpr int animationMilliseconds = 300;

bool isLimited(int maximumHeight)
{
    return maximumHeight < 10000;
}

QString shapesOf(AccordionIconType type)
{
    const QString chevron = R"(<polygon fill="black" points="%1"/>)";
    const QString dot = R"(<circle cx="20" cy="12" r="10" fill="%1" stroke="%2" stroke-width="2.47"/>)";
    switch (type) {
    case AccordionIconType::left:
        return chevron.arg("24.878,24 29,20 21,12 29,4 24.878,0 13,12");
    case AccordionIconType::right:
        return chevron.arg("17.122,24 13,20 21,12 13,4 17.122,0 29,12");
    case AccordionIconType::down:
        return chevron.arg("8,8.122 12,4 20,12 28,4 32,8.122 20,20");
    case AccordionIconType::doubleRight:
        return chevron.arg("23.122,24 19,20 27,12 19,4 23.122,0 35,12") +
               chevron.arg("9.122,24 5,20 13,12 5,4 9.122,0 21,12");
    case AccordionIconType::doubleLeft:
        return chevron.arg("16.878,24 21,20 13,12 21,4 16.878,0 5,12") +
               chevron.arg("30.878,24 35,20 27,12 35,4 30.878,0 19,12");
    case AccordionIconType::greenDot:
        return dot.arg("#4ce000", "#39ac00");
    case AccordionIconType::redDot:
        return dot.arg("#e02500", "#ac1d00");
    default:
        return {};
    }
}

} // namespace

AccordionButton::AccordionButton(QWidget* parent) : QToolButton(parent), baseFont_(font())
{
    const int capHeight = fontMetrics().capHeight();
    QPixmap placeholder(capHeight * 3 / 2, capHeight);
    placeholder.fill(Qt::transparent);
    placeholderIcon_ = QIcon(placeholder);
    setIconSize(placeholder.size());

    setCollapsible(false);
    setIconType(fixedIconType);
    updateStyle();

    connect(this, &QToolButton::toggled, this, &AccordionButton::followCheck);
    connect(&animationGroup_, &QAbstractAnimation::stateChanged, this, &AccordionButton::followAnimation);
}

void AccordionButton::setContent(QWidget* content, bool collapsible, bool scaleByDpi,
                                 const std::function<void(int)>& onHeight)
{
    content_ = content;
    const double scale = scaleByDpi && parentWidget() ? getDpiScale() : 1;
    if (isLimited(content->maximumHeight())) {
        maxTarget_ = int(content->maximumHeight() * scale);
        maxAnimation_ = addAnimation(content, "maximumHeight", 0, maxTarget_);
    }
    minTarget_ = int(content->minimumHeight() * scale);
    minAnimation_ = addAnimation(content, "minimumHeight", 0, minTarget_);
    if (onHeight)
        connect(minAnimation_, &QVariantAnimation::valueChanged, this,
                [onHeight](const QVariant& height) { onHeight(height.toInt()); });

    opacityEffect_ = new QGraphicsOpacityEffect(content);
    opacityEffect_->setOpacity(1);
    content->setGraphicsEffect(opacityEffect_);
    content->setAutoFillBackground(true);
    addAnimation(opacityEffect_, "opacity", 0.1, 1.0);

    setCollapsible(collapsible);
    expanded_ = !collapsed_;
    if (collapsible && !isChecked()) {
        content->setMinimumHeight(0);
        if (maxAnimation_)
            content->setMaximumHeight(0);
    }
}

QPropertyAnimation* AccordionButton::addAnimation(QObject* target, const char* property, const QVariant& closed,
                                                  const QVariant& open)
{
    auto* animation = new QPropertyAnimation(target, property, &animationGroup_);
    animation->setStartValue(closed);
    animation->setEndValue(open);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setDuration(animationMilliseconds);
    animationGroup_.addAnimation(animation);
    return animation;
}

void AccordionButton::setCollapsible(bool collapsible)
{
    if (isEnabled() && !collapsible)
        showContent(/*immediate=*/true);

    setEnabled(collapsible);
    setCheckable(collapsible);
    setIconType(!collapsible ? AccordionIconType::none : isChecked() ? openIconType : closedIconType);
    setCursor(collapsible ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void AccordionButton::showContent(bool immediate)
{
    if (!collapsed_ || !content_)
        return;
    setChecked(true);
    content_->setEnabled(true);
    expanded_ = true;

    if (repel)
        for (AccordionButton* other : repelling_)
            other->setChecked(false);

    if (immediate)
        setContentState(/*open=*/true);
    else
        animate(QAbstractAnimation::Forward);
}

void AccordionButton::collapseAtOnce()
{
    if (!content_)
        return;
    setContentState(/*open=*/false);
    setChecked(false);
}

void AccordionButton::setContentState(bool open)
{
    animationGroup_.stop();
    if (isLimited(maxTarget_))
        content_->setMaximumHeight(open ? maxTarget_ : 0);
    content_->setMinimumHeight(open ? minTarget_ : 0);
    content_->setEnabled(open);
    opacityEffect_->setOpacity(open ? 1 : 0);
    expanded_ = open;
    collapsed_ = !open;
}

void AccordionButton::animate(QAbstractAnimation::Direction direction)
{
    animationGroup_.setDirection(direction);
    animationGroup_.start();
}

void AccordionButton::followCheck(bool checked)
{
    animationGroup_.stop();
    if (!content_)
        return;
    setIconType(checked ? openIconType : closedIconType);
    if (checked) {
        showContent(/*immediate=*/false);
    } else if (!collapsed_) {
        expanded_ = false;
        animate(QAbstractAnimation::Backward);
    }
}

void AccordionButton::followAnimation(QAbstractAnimation::State state)
{
    if (state != QAbstractAnimation::Stopped)
        return;
    collapsed_ = animationGroup_.direction() == QAbstractAnimation::Backward;
    content_->setEnabled(!collapsed_);
}

void AccordionButton::disableAndHideContent(bool hide)
{
    setEnabled(!hide);
    if (content_)
        content_->setEnabled(!hide);
    if (hide) {
        fixedIconType = AccordionIconType::none;
        setChecked(false);
        setIconType(AccordionIconType::none);
    }
    setCheckable(!hide);
    hidden_ = hide;
}

void AccordionButton::updateMinMaxHeight(int minHeight, int maxHeight)
{
    if (!content_)
        return;
    minTarget_ = minHeight;
    maxTarget_ = maxHeight;
    if (maxAnimation_ && isLimited(maxHeight)) {
        maxAnimation_->setEndValue(maxHeight);
        if (expanded_)
            content_->setMaximumHeight(maxHeight);
    }
    minAnimation_->setEndValue(minHeight);
    if (expanded_)
        content_->setMinimumHeight(minHeight);
}

void AccordionButton::setIconType(AccordionIconType type)
{
    if (const QIcon icon = type == AccordionIconType::none ? placeholderIcon_ : createIcon(type); !icon.isNull())
        setIcon(icon);
}

QIcon AccordionButton::createIcon(AccordionIconType type)
{
    const QString shapes = shapesOf(type);
    if (shapes.isEmpty())
        return {};
    const QString svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 24">)" + shapes + "</svg>";
    return SvgIcon::iconFromBase64(svg.toLatin1().toBase64());
}

void AccordionButton::updateStyle()
{
    const QString title = QString("font-size: %1pt; font-weight: bold;").arg(baseFont_.pointSizeF() * 1.1);
    const QString colour = plain ? "" : isDarkTheme() ? "color:#ffffff;" : "color:#000000;";
    const QString sheet =
        QString("AccordionButton{ %1 background:none; %2} AccordionButton:disabled{ %1 %2}").arg(title, colour);

    // Setting a sheet sends the change event that leads back here.
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

bool AccordionButton::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool hover = type == QEvent::HoverEnter || type == QEvent::HoverLeave || type == QEvent::HoverMove;
    if (hover && content_ && !isCheckable())
        return true;

    if (!isEnabled() && type == QEvent::MouseButtonPress)
        mousePressEvent(static_cast<QMouseEvent*>(event));
    else if (!isEnabled() && type == QEvent::MouseButtonRelease)
        mouseReleaseEvent(static_cast<QMouseEvent*>(event));
    return QToolButton::event(event);
}

void AccordionButton::paintEvent(QPaintEvent* event)
{
    if (isEnabled() || plain)
        return QToolButton::paintEvent(event);

    // A fixed header is disabled, but should not look it.
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.state |= QStyle::State_Enabled;
    option.activeSubControls |= QStyle::SC_ToolButton;
    QStylePainter(this).drawComplexControl(QStyle::CC_ToolButton, option);
}

void AccordionButton::moveEvent(QMoveEvent* event)
{
    if (geometryCallback)
        geometryCallback();
    QToolButton::moveEvent(event);
}

void AccordionButton::resizeEvent(QResizeEvent* event)
{
    QToolButton::resizeEvent(event);
    if (geometryCallback)
        geometryCallback();
}

void AccordionButton::showEvent(QShowEvent* event)
{
    if (!content_ || event->spontaneous())
        return;
    if (!hidden_)
        setCollapsible(isCheckable());

    if (!hidden_ && (!isCheckable() || isChecked()))
        showContent(/*immediate=*/true);
    else
        collapseAtOnce();
    if (expanded_)
        updateMinMaxHeight(minTarget_, maxTarget_);
}

void AccordionButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        updateStyle();
    QToolButton::changeEvent(event);
}
