/*
 * Builds rows of tone sliders and ties them to the active panorama's options. An edit takes the
 * same path throughout: optionsToEdit stops the preview, the options change, and showEffect
 * updates the post-processing and repaints. Cancel relies on the copy that onShow takes, so onShow
 * must run before the first edit. Presets go through the subclass, which writes and reads their
 * content.
 */
#include "ui/toolboxes/tone/tone_page.h"

#include "model/multi_row/panorama_multi_row.h"
#include "ui/services/project_view.h"
#include "ui/services/shell_events.h"
#include "ui/toolboxes/tone/save_post_processing_dialog.h"
#include "ui/toolboxes/tone/tone_sliders.h"
#include "ui/widgets/appearance/dpi_scale.h"
#include "ui/widgets/appearance/theme.h"
#include "ui/widgets/controls/accordion_button.h"
#include "ui/widgets/numbers/double_slider_spin_box.h"

#include <QGridLayout>
#include <QLabel>

using namespace vlx;
using hdr::tHdrPPOptions;

namespace {

constexpr int leastLabelWidth = dpiScaled(100);

DoubleSliderSpinBox* createControl(const ToneSlider& slider, QWidget* parent)
{
    constexpr int pageStep = 10, ticks = 10;
    const ToneSlider::Scale& scale = slider.scale;
    auto* control = new DoubleSliderSpinBox(parent);
    control->setObjectName(slider.name);
    control->setToolTip(slider.toolTip());
    // The last argument spaces the ticks at a tenth of the range: 200 positions would give a tick
    // every 20.
    control->init(scale.leastPosition, ToneSlider::greatestPosition, scale.defaultPosition, /*singleStep=*/1, pageStep,
                  {}, /*decimals=*/0, (ToneSlider::greatestPosition - scale.leastPosition) / ticks);
    if (slider.category == ppBalance)
        control->setTickPosition(QSlider::NoTicks);
    return control;
}

// Walks the layout depth first in item order. A widget that takes focus is a stop and is not
// entered; one without focus is searched through its own layout, and spacers fall through both
// branches.
void collectTabStops(const QLayout& layout, QWidgetList& stops)
{
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        QWidget* widget = item->widget();
        if (widget && widget->focusPolicy() != Qt::NoFocus)
            stops.append(widget);
        else if (const QLayout* inner = widget ? widget->layout() : item->layout())
            collectTabStops(*inner, stops);
    }
}

} // namespace

TonePage::TonePage(ToolPageHost* dialog, const QString& presetFolder)
    : ToolboxBase(dialog, {.wide = true, .okCancel = true, .presets = true}), presets_(presetFolder)
{
}

void TonePage::addHeading(QGridLayout* grid, const QString& caption)
{
    auto* heading = new QWidget(grid->parentWidget());
    auto* line = new QFrame(heading);
    line->setFrameShape(QFrame::HLine);

    auto* layout = new QHBoxLayout(heading);
    layout->setContentsMargins(6, 2, 18, 2);
    if (!caption.isEmpty())
        layout->addWidget(new QLabel(caption, heading));
    layout->addWidget(line, 1);
    // rowCount is the first row below the existing ones, so headings and sliders stack in the
    // order of the calls.
    grid->addWidget(heading, grid->rowCount(), 0, 1, 2);
    headings_.push_back(heading);
}

void TonePage::addSliders(QGridLayout* grid, ppCategory category, size_t first, size_t count)
{
    size_t index = 0;
    for (const ToneSlider& slider : toneSliders()) {
        // index counts the sliders of this category only, as the first test skips the others
        // before the increment. With first 2 and count 3, the sliders 2, 3 and 4 pass: index is
        // then 3 to 5, and index - first 1 to 3. The subtraction cannot wrap, because it is
        // reached only once index exceeds first.
        if (slider.category != category || index++ < first || index - first > count)
            continue;
        auto* label = new QLabel(slider.caption(), grid->parentWidget());
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(leastLabelWidth);
        label->setToolTip(slider.toolTip());
        DoubleSliderSpinBox* control = createControl(slider, grid->parentWidget());
        // The handler and rows_ both refer to the slider by address, so the elements of
        // toneSliders() must outlive the page.
        onEdit(control, &DoubleSliderSpinBox::valueChanged,
               [this, &slider](ProjectView* window, double position) { sliderMoved(window, slider, position); });

        // Read once for both cells: adding the label already raises rowCount, and the control
        // would land one row lower.
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
        rows_.push_back({&slider, label, control});
    }
    grid->setColumnStretch(1, 1);
}

void TonePage::addLightAndColor(QGridLayout* grid)
{
    addHeading(grid, tr("Licht"));
    addSliders(grid, ppLight);
    addHeading(grid, tr("Farbe"));
    addSliders(grid, ppColor);
}

void TonePage::addClosedSection(AccordionButton* header, QWidget* content)
{
    addSection(header, content);
    header->collapseAtOnce();
}

// Call it after the page is built, since widgets added later are not in the chain.
void TonePage::chainTabOrder()
{
    QWidgetList stops;
    collectTabStops(*getWidget()->layout(), stops);
    for (int i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

void TonePage::updateStyle()
{
    const QString sheet =
        QString("QWidget { font-weight: bold; color: %1; }").arg(isDarkTheme() ? "#AAAAAA" : "#555555");
    for (QWidget* heading : headings_)
        if (heading->styleSheet() != sheet)
            heading->setStyleSheet(sheet);
}

void TonePage::showSliders(const tHdrPPOptions& options)
{
    for (const Row& row : rows_)
        row.control->setValue(row.slider->position(options));
}

// Finds rows by the option they edit; a field without a slider on this page changes nothing.
void TonePage::enableSlider(float tHdrPPOptions::*field, bool enabled)
{
    for (const Row& row : rows_) {
        if (row.slider->field == field) {
            row.label->setEnabled(enabled);
            row.control->setEnabled(enabled);
        }
    }
}

tHdrPPOptions& TonePage::optionsToEdit(ProjectView* window)
{
    if (PanoramaMultiRow* engine = window->multiRow())
        engine->cancelPreview();
    return window->panorama()->options.hdrOptions;
}

// The update comes before the repaint, which would otherwise show the previous settings.
void TonePage::showEffect(ProjectView* window, UpdateLevel level)
{
    window->panorama()->postProcess.update();
    if (level != UpdateLevel::result)
        return redraw(window, level);
    window->repaintPano(level);
    ShellEvent::send(ShellEvent::panoramaChanged);
}

void TonePage::sliderMoved(ProjectView* window, const ToneSlider& slider, double position)
{
    slider.setPosition(optionsToEdit(window), position);
    // Fusion and clarity need the pyramid level; a light or color slider, for instance, gets by
    // with the cheaper result level.
    const bool affectsBlending = slider.category == ppFusion || slider.category == ppClarity;
    showEffect(window, affectsBlending ? UpdateLevel::pyramid : UpdateLevel::result);
}

// Without an active window the earlier copy stays as it is.
void TonePage::onShow()
{
    if (ProjectView* window = activeWindow())
        window->panorama()->options.hdrOptions.transferUserParamsTo(userParamsBackup_);
}

bool TonePage::okClicked(ProjectView* window)
{
    leaveEditMode(*window);
    return true;
}

void TonePage::cancelClicked(ProjectView* window)
{
    leaveEditMode(*window);
    userParamsBackup_.transferUserParamsTo(optionsToEdit(window));
    // Any slider may have moved since the copy was made, including those of fusion and clarity,
    // hence the pyramid level.
    showEffect(window, UpdateLevel::pyramid);
}

void TonePage::resetClicked(ProjectView* window)
{
    optionsToEdit(window).resetUserParams();
    showEffect(window, UpdateLevel::pyramid);
}

void TonePage::saveButtonClicked()
{
    const ProjectView* window = activeWindow();
    if (!window)
        return;
    ppCategories chosen;
    const QString name =
        SavePostProcessingDialog::getNameAndCategories(getWidget(), offeredCategories(*window->panorama()), chosen);
    // An empty name means cancelled, and `chosen` is then unset.
    if (!name.isEmpty())
        presets_.saveAsking(getWidget(), name, [&] { return saveSetting(name, chosen); });
}

void TonePage::loadButtonClicked()
{
    if (const std::optional<QString> name = presets_.choose(getWidget()))
        loadSetting(*name);
}

bool TonePage::saveSetting(const QString& name, ppCategories categories)
{
    const ProjectView* window = activeWindow();
    // Without a window the && stops before a file is touched.
    return window && presets_.save(name, [&](PresetFile& file) { writePreset(file, *window->panorama(), categories); });
}

bool TonePage::loadSetting(const QString& name)
{
    ProjectView* window = activeWindow();
    return window && presets_.load(name, [&](const PresetFile& file) {
        // Called only to stop the preview before readPreset writes to the engine; the reference is
        // not needed.
        optionsToEdit(window);
        // readPreset runs first, as an argument, so showEffect already works with the loaded
        // options.
        showEffect(window, readPreset(file, *window->panorama()));
        parentFormUpdate();
    });
}
