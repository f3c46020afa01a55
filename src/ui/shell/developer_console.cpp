#include "ui/shell/developer_console.h"

#include "core/stream/stream_image.h"
#include "core/working_files/bmp_io.h"
#include "model/multi_row/panorama_multi_row.h"
#include "ui/shell/main_window.h"
#include "ui/shell/project_window.h"
#include "ui/widgets/appearance/theme.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui_developer_console.h"

#include <QColorDialog>

#include <cstring>

using namespace vlx;
using namespace vlx::VxRenderer;

namespace {

DConsoleDialog* console = nullptr;

void copyPixels(const tbaseImageProperties& from, tbaseImageProperties& to)
{
    for (int y = 0; y < from.height(); ++y)
        std::memcpy(&LockedRow<uint8_t>(to, y)[0], &LockedRow<const uint8_t>(from, y)[0], from.rowBytes());
}

bool writeFiltered(const PanoImage& source, void (StreamImage::*filter)(bool), const std::wstring& name)
{
    StreamImage image(source.width(), source.height(), source.pixelType());
    copyPixels(source, image);
    (image.*filter)(/*wrap=*/true);

    PanoImage result(source.width(), source.height(), source.pixelType());
    copyPixels(image, result);
    return BmpIO::saveAsRGBBMP(&result, PanoInterface->panoTempPath() + name, /*alpha=*/false);
}

} // namespace

DConsoleDialog::DConsoleDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui_DConsoleDialog>()), colorDialog_(new QColorDialog(this))
{
    ui_->setupUi(this);
    connect(colorDialog_, &QColorDialog::currentColorChanged, this, &DConsoleDialog::trackColor);

    if (const PanoramaBase* panorama = activePanorama())
        tuning_ = panorama->options.blendTuning;
    bind(ui_->exposureSpinBox, tuning_.fusion.exposure);
    bind(ui_->saturationSpinBox, tuning_.fusion.saturation);
    bind(ui_->contrastSpinBox, tuning_.fusion.contrast);
    bind(ui_->sigmaSpinBox, tuning_.fusion.sigma);
    bind(ui_->alphaFactor, tuning_.imbalance.factor);
    bind(ui_->alphaMaskPower, tuning_.imbalance.power);
    bindFeather();
    connect(ui_->adaptiveFeather, &QCheckBox::toggled, this, &DConsoleDialog::bindFeather);
}

DConsoleDialog::~DConsoleDialog()
{
    if (console == this)
        console = nullptr;
}

DConsoleDialog* developerConsole()
{
    // Only a developer opens it, and building it at every start cost each job from the command line.
    if (!console && DavoRado)
        console = new DConsoleDialog(DavoRado);
    return console;
}

PanoramaBase* DConsoleDialog::activePanorama()
{
    const MDIChildWin* window = DavoRado ? DavoRado->activeProject() : nullptr;
    return window ? window->panorama() : nullptr;
}

/// Replaces whatever the box was bound to. `value` is a field of `tuning_`.
void DConsoleDialog::bind(QDoubleSpinBox* box, float& value)
{
    box->disconnect(this);
    box->setValue(value);
    connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this, &value](double edited) {
        value = float(edited);
        applyTuning();
    });
}

void DConsoleDialog::applyTuning() const
{
    PanoramaBase* panorama = activePanorama();
    if (!panorama)
        return;
    // The live preview copies the tuning when it begins a frame.
    if (auto* multiRow = dynamic_cast<PanoramaMultiRow*>(panorama))
        multiRow->cancelPreview();
    panorama->options.blendTuning = tuning_;
    DavoRado->activeProject()->repaintPano(MDIChildWin::UpdateLevel::pyramid);
}

void DConsoleDialog::bindFeather()
{
    SeamFeather& feather = ui_->adaptiveFeather->isChecked() ? tuning_.featherAdaptive : tuning_.featherStatic;
    bind(ui_->featherSpinBox, feather.largest);
    bind(ui_->factorSpinBox, feather.exponent);
    bind(ui_->limitSpinBox, feather.smallest);
}

void DConsoleDialog::safeTextOut(const QString& text, bool second)
{
    QMetaObject::invokeMethod(this, [this, text, second] { synchronousPrint(text, second); });
}

void DConsoleDialog::synchronousPrint(const QString& text, bool second)
{
    (second ? ui_->text2 : ui_->text)->append(text);
}

void DConsoleDialog::drawLineChart(const std::vector<_tpointd>& points, const QRectF& range)
{
    ui_->chartView->setGraph(points, range);
}

void DConsoleDialog::addLineChart(const std::vector<_tpointd>& points)
{
    ui_->chartView->addGraph(points);
}

void DConsoleDialog::on_clearButton_clicked()
{
    ui_->text->clear();
    ui_->text2->clear();
}

void DConsoleDialog::on_gauss2p_Button_clicked()
{
    const MDIChildWin* window = DavoRado->activeProject();
    PanoramaMultiRow* engine = window ? window->multiRow() : nullptr;
    if (!engine || !engine->swapInFullsize(0))
        return;
    const PanoImage& source = *engine->images.fullsize(0);
    if (writeFiltered(source, &StreamImage::apply5x5GaussFilter, L"gauss_2P.bmp"))
        writeFiltered(source, &StreamImage::apply5x5GaussFilterSM, L"gauss_SM.bmp");
}

uint32_t& DConsoleDialog::selectedIconColor() const
{
    DuotoneIcon& icon = IconList::icons[std::min(size_t(ui_->iconNumberBox->value()), IconList::icons.size() - 1)];
    if (ui_->secondaryColorButton->isChecked())
        return isDarkTheme() ? icon.colour2 : icon.colour3;
    return isDarkTheme() ? icon.colour0 : icon.colour1;
}

void DConsoleDialog::on_colorButton_clicked()
{
    const QSignalBlocker notAnEdit(colorDialog_);
    colorDialog_->setCurrentColor(QColor(selectedIconColor()));
    colorDialog_->open();
}

void DConsoleDialog::trackColor(const QColor& color)
{
    synchronousPrint(color.name(), /*second=*/true);
    selectedIconColor() = color.rgb() & RGB_MASK;
    DavoRado->setActionIcons();
}
