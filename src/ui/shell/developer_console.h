#pragma once

#include "core/math/rect.h"
#include "photo/options/blend_tuning.h"

#include <QDialog>

#include <memory>
#include <vector>

class QColorDialog;
class QDoubleSpinBox;
class Ui_DConsoleDialog;

namespace vlx {
class PanoramaBase;
}

/// A developer's window, which no command shows: diagnostic text and charts, and live tuning of the blender's
/// constants and the icons' colours. It starts from the tuning of the active project; each edit hands the whole
/// tuning that it shows to the project then active, which renders with it. Nothing of it is stored.
class DConsoleDialog : public QDialog {
    Q_OBJECT

public:
    explicit DConsoleDialog(QWidget* parent);
    ~DConsoleDialog() override;

    /// Appends a paragraph to one of the two panes. Any thread may call; others than the console's do not wait.
    void safeTextOut(const QString& text, bool second);

    void drawLineChart(const std::vector<vlx::_tpointd>& points, const QRectF& range);
    void addLineChart(const std::vector<vlx::_tpointd>& points);

public slots:
    void synchronousPrint(const QString& text, bool second);

private slots:
    void on_clearButton_clicked();
    void on_gauss2p_Button_clicked();
    void on_colorButton_clicked();

private:
    /// Of the main window's active project; null without one.
    static vlx::PanoramaBase* activePanorama();
    void bind(QDoubleSpinBox* box, float& value);
    void bindFeather();
    void applyTuning() const;
    uint32_t& selectedIconColor() const;
    void trackColor(const QColor& color);

    std::unique_ptr<Ui_DConsoleDialog> ui_;
    QColorDialog* colorDialog_;
    vlx::BlendTuning tuning_;
};

/// The one console, a child of the main window, made on the first call; null without a main window.
DConsoleDialog* developerConsole();
