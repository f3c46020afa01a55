#include "ui/widgets/controls/interpolation_box.h"

using Mode = vlx::tInterpolationMode;

namespace {

constexpr int recommendedRow = 1;

} // namespace

InterpolationBox::InterpolationBox(QWidget* parent) : QComboBox(parent)
{
    const std::pair<Mode, QString> rows[] = {
        {Mode::bilinear, QObject::tr("Bilinear")},
        {Mode::bicubicNormal, QObject::tr("Bikubisch (normal)")},
        {Mode::bicubicSharper, QObject::tr("Bikubisch (schärfer)")},
        {Mode::bicubicSofter, QObject::tr("Bikubisch (weicher)")},
        {Mode::sinc36, QObject::tr("Lanczos3 (Sinc36)")},
        {Mode::sinc64, QObject::tr("Lanczos4 (Sinc64)")},
        {Mode::sinc256, QObject::tr("Lanczos8 (Sinc256)")},
        {Mode::spline16, QObject::tr("Spline16")},
        {Mode::spline36, QObject::tr("Spline36")},
        {Mode::spline64, QObject::tr("Spline64")},
        {Mode::nn, QObject::tr("Keine (NN)")},
    };
    for (const auto& [mode, name] : rows)
        addItem(name, int(mode));
    setMaxVisibleItems(count());

    QFont bold = font();
    bold.setBold(true);
    setItemData(recommendedRow, bold, Qt::FontRole);
}

Mode InterpolationBox::mode() const
{
    return Mode(currentData().toInt());
}

void InterpolationBox::setMode(Mode mode)
{
    const int row = findData(int(mode));
    setCurrentIndex(row >= 0 ? row : recommendedRow);
}
