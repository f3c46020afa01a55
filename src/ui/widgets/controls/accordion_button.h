#pragma once

#include <QParallelAnimationGroup>
#include <QToolButton>

#include <functional>
#include <vector>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

enum class AccordionIconType { none, left, right, down, doubleRight, doubleLeft, greenDot, redDot };

/// The header of a collapsible section: checking it opens the content, unchecking closes it, both animated.
/// A new header is fixed (disabled, its content always open) until it is made collapsible.
class AccordionButton : public QToolButton {
    Q_OBJECT

public:
    explicit AccordionButton(QWidget* parent = nullptr);

    /// Borrows `content`; its present minimum and maximum height become those of the open section, enlarged if
    /// `scaleByDpi`. Only a content with a maximum height shrinks to nothing. `onHeight` follows the animation.
    void setContent(QWidget* content, bool collapsible, bool scaleByDpi, const std::function<void(int)>& onHeight = {});

    void setCollapsible(bool collapsible);

    /// Opens a closed section and closes those that it repels.
    void showContent(bool immediate);

    /// Closes the section without animation.
    void collapseAtOnce();

    /// `other` closes when this opens; not the other way round.
    void addRepelling(AccordionButton* other) { repelling_.push_back(other); }

    /// Disables and closes the section, or enables it again.
    void disableAndHideContent(bool hide);

    /// New heights for the open section.
    void updateMinMaxHeight(int minHeight, int maxHeight);

    /// True from the moment that the section starts to open until it starts to close.
    bool isExpanded() const { return expanded_; }

    /// True once the section has finished closing, until it has finished opening.
    bool isCollapsed() const { return collapsed_; }

    /// Hides the base class's, to set the title off from the icon.
    void setText(const QString& text) { QToolButton::setText(' ' + text); }

    void setIconType(AccordionIconType type);

    /// Follows the palette; null for `none`.
    static QIcon createIcon(AccordionIconType type);

    /// Applies the font and text colour for the present theme and `plain`.
    void updateStyle();

    bool plain = false; ///< paints as an ordinary tool button, in the palette's text colour
    bool repel = true;
    AccordionIconType fixedIconType = AccordionIconType::doubleRight; ///< owners apply it to a fixed header
    AccordionIconType openIconType = AccordionIconType::down;
    AccordionIconType closedIconType = AccordionIconType::right;

    /// Called on every move and resize, for owners that keep a widget placed on the header.
    std::function<void()> geometryCallback;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QPropertyAnimation* addAnimation(QObject* target, const char* property, const QVariant& closed,
                                     const QVariant& open);
    void animate(QAbstractAnimation::Direction direction);
    void setContentState(bool open);
    void followCheck(bool checked);
    void followAnimation(QAbstractAnimation::State state);

    QWidget* content_ = nullptr;
    QGraphicsOpacityEffect* opacityEffect_ = nullptr;
    QParallelAnimationGroup animationGroup_;
    QPropertyAnimation* maxAnimation_ = nullptr; ///< only for a content with a maximum height
    QPropertyAnimation* minAnimation_ = nullptr;
    int maxTarget_ = QWIDGETSIZE_MAX;
    int minTarget_ = 0;

    std::vector<AccordionButton*> repelling_;
    bool collapsed_ = false;
    bool expanded_ = false;
    bool hidden_ = false;

    QFont baseFont_;
    QIcon placeholderIcon_;
};
