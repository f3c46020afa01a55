/*
 * Enlarges a finished form by the common factor and prepares icons for it. dpiScale() walks the
 * widget tree, and at each widget changes the geometry first, then the parts and icons, then the
 * children, and the font last. The steps read the widget's present values and write larger ones
 * back, so their order matters. scaleActionIcon() serves that walk and can also be called alone,
 * while setIconAtNx() is independent of it.
 */
#include "ui/widgets/appearance/dpi_scale.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

#include <optional>

namespace {

constexpr int largestSizeLimit = 99999;
constexpr int smallButtonHeight = 30;
constexpr int raisedButtonHeight = 32;
constexpr int controlPointSize = 12;

QSize scaled(QSize size, double factor = getDpiScale())
{
    return {int(size.width() * factor), int(size.height() * factor)};
}

// A widget without a maximum reports Qt's very large default, which must stay as it is to go on
// meaning no limit. A real limit of 200 becomes 240.
int scaledLimit(int limit)
{
    return limit <= largestSizeLimit ? dpiScaled(limit) : limit;
}

void scaleGeometry(QWidget* widget, bool move)
{
    // Size and minimum are read before any limit changes, since new limits can resize the widget
    // at once. A widget fixed at 100 would otherwise grow to 120 through its limits and then to
    // 144.
    const QSize size = scaled(widget->size());
    const QSize minimum = scaled(widget->minimumSize());
    widget->setMaximumSize(scaledLimit(widget->maximumWidth()), scaledLimit(widget->maximumHeight()));
    widget->setMinimumSize(minimum);
    if (move)
        widget->setGeometry({QPoint(dpiScaled(widget->x()), dpiScaled(widget->y())), size});
    else
        widget->resize(size);
}

std::optional<double> scaledPointSize(const QFont& font)
{
    const QString family = font.family();
    // A font whose size was set in pixels reports -1 points and is left alone.
    if (font.pointSize() <= 0)
        return std::nullopt;
    if (family == "Segoe UI")
        return font.pointSizeF() * 1.33;
    if (family == "Arial Black" || family == "Arial" || family == "Tahoma" || family == "Verdana")
        return font.pointSizeF() * 1.5;
    if ((family == ".SF NS Text" || family == ".AppleSystemUIFont") && font.pointSize() == 9)
        return 12;
    if (family == ".AppleSystemUIFont" && font.pointSize() == 8)
        return 10.5;
    return std::nullopt;
}

void setPointSize(QWidget* widget, double pointSize)
{
    QFont font = widget->font();
    font.setPointSizeF(pointSize);
    widget->setFont(font);
}

void scaleFont(QWidget* widget)
{
    if (const auto pointSize = scaledPointSize(widget->font()))
        setPointSize(widget, *pointSize);
    // This looks at the font as the step above left it: a Segoe UI label of 10 points is now 13.3,
    // which pointSize() rounds to 13, and so ends at 12. Tool buttons end at 12 whatever their
    // font was.
    if (qobject_cast<QToolButton*>(widget) || (qobject_cast<QLabel*>(widget) && widget->font().pointSize() == 13))
        setPointSize(widget, controlPointSize);
}

template <class... Kinds>
void scaleIconSize(QWidget* widget)
{
    // These classes each declare an icon size of their own, with no common base for it, so the
    // fold below tries every kind in turn. A cast that does not fit gives null and is skipped.
    const auto scale = [](auto* match) {
        if (match)
            match->setIconSize(scaled(match->iconSize()));
    };
    (scale(qobject_cast<Kinds*>(widget)), ...);
}

void scaleParts(QWidget* widget)
{
    // The height is already the enlarged one: a base height of 25 has become 30 and is raised to
    // 32, while 26 has become 31 and stays.
    if (qobject_cast<QPushButton*>(widget) && widget->height() <= smallButtonHeight) {
        widget->setFixedHeight(raisedButtonHeight);
        widget->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, widget->sizePolicy().horizontalPolicy()));
    }
    if (const auto* table = qobject_cast<QTableWidget*>(widget))
        for (QHeaderView* header : {table->horizontalHeader(), table->verticalHeader()}) {
            header->setDefaultSectionSize(dpiScaled(header->defaultSectionSize()));
            header->setMinimumSectionSize(dpiScaled(header->minimumSectionSize()));
        }
    scaleIconSize<QTableWidget, QAbstractButton, QToolBar, QTabWidget, QComboBox>(widget);
    if (qobject_cast<QToolBar*>(widget) || qobject_cast<QMenu*>(widget))
        for (QAction* action : widget->actions())
            scaleActionIcon(action, getDpiScale());
    // ScaledPictures is no QObject, so qobject_cast cannot find it.
    if (auto* pictures = dynamic_cast<ScaledPictures*>(widget))
        pictures->initButtons(getDpiScale());
}

QPixmap scaledPicture(const QIcon& icon, QSize size, double factor)
{
    return icon.pixmap(size).scaled(scaled(size, factor), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

void dpiScale(QWidget* widget, bool move)
{
    scaleGeometry(widget, move);
    scaleParts(widget);
    // Only direct children, because the recursion reaches the deeper ones and would otherwise
    // enlarge them repeatedly. They always move, as their positions are relative to a parent that
    // has grown.
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        dpiScale(child, /*move=*/true);

    // Last, or a child that inherits the font would be enlarged twice.
    scaleFont(widget);
}

void scaleActionIcon(QAction* action, double factor)
{
    constexpr QSize small(16, 16), large(32, 32);
    QIcon icon = action->icon();
    const QList<QSize> sizes = icon.availableSizes();
    if (sizes.size() == 1) {
        icon.addPixmap(scaledPicture(icon, sizes.first(), factor));
        action->setIcon(icon);
    } else if (sizes.size() == 2 && sizes.contains(small) && sizes.contains(large)) {
        // The enlarged small picture is made from the large one, which has more detail, hence half
        // the factor: at 1.2, 32 shrinks to 19 beside the original 16 and 32. A second call then
        // finds three sizes and changes nothing.
        QIcon extended(scaledPicture(icon, large, factor / 2));
        for (const QSize& size : sizes)
            extended.addPixmap(icon.pixmap(size));
        action->setIcon(extended);
    }
}

void setIconAtNx(QAbstractButton* button, const QString& path, double scale, const QSize& size, QIcon::Mode mode,
                 QIcon::State state)
{
    QIcon icon;
    icon.addFile(path, size, mode, state);
    // Taken before the companion is added, so that its larger size cannot become the button's icon
    // size.
    if (const QList<QSize> sizes = icon.availableSizes(); !sizes.isEmpty())
        button->setIconSize(sizes.first());

    const int dot = path.lastIndexOf('.');
    const QString companion = QString(path).insert(dot < 0 ? path.size() : dot, "@2x");
    if (scale > 1 && QFile::exists(companion))
        icon.addFile(companion, size, mode, state);
    button->setIcon(icon);
}
