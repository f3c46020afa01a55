/*
 * Drives the tool dialog of a real main window on behalf of the tests. A test first imports or
 * stitches something, then calls open() to enter an edit mode, and from there finds controls by
 * object name to click, set or read them. The lookups go through the global Toolbox, so they act
 * on the page that is current at that moment. A failed ASSERT inside a helper ends that helper
 * only; the calling test runs on.
 */
#pragma once

#include "model/multi_row/panorama_multi_row.h"
#include "model/project/editor_helper.h"
#include "model/project/panorama_project.h"
#include "model/single_row/panorama_single_row.h"
#include "support/main_window.h"
#include "support/modal.h"
#include "ui/toolboxes/dialog/tool_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSlider>

namespace vlx::test {

/// The real main window, and a user's hands on the tool dialog.
class ToolFixture : public testing::Test {
protected:
    using Mode = tPanoEditMode;
    using Page = ToolboxDialog::Page;

    MDIChildWin& window() { return main.project(); }
    PanoramaBase& engine() { return *window().panorama(); }
    PanoramaMultiRow& sphere() { return *window().multiRow(); }
    // Throws std::bad_cast unless the current project is a single row, so importRow() has to come
    // first.
    singlerow::PanoramaSingleRow& row() { return dynamic_cast<singlerow::PanoramaSingleRow&>(engine()); }
    _panoconfig& config() { return engine().options.config; }

    void stitchSphere()
    {
        config().configValid = true;
        main.advanceTo(ProcessingStep::exposureCorrected);
    }

    void importRow()
    {
        main->setTask(VexloraQT::singleRowTask);
        main.import();
    }

    void stitchRow()
    {
        importRow();
        config().presetFocalLength = config().focalLength = 37;
        config().configValid = true;
        ASSERT_TRUE(row().Stitch(/*is360=*/false));
    }

    void open(Mode mode, int index = 0)
    {
        ASSERT_TRUE(window().enterEditMode(mode, index));
        // In these two modes the index is also the overlap to select in the dialog.
        if (mode == Mode::alignment || mode == Mode::exposure)
            Toolbox->SetOverlap(index, /*scroll=*/false);
        settle();
    }

    /// Of the current page, or else of the dialog.
    template <class Control>
    static Control& get(const char* name)
    {
        const ToolboxBase* page = Toolbox->currentTool();
        // Stays null when there is no page or the page has no such control. If page and dialog
        // share a name, the page wins.
        Control* onPage = page ? page->getWidget()->findChild<Control*>(name) : nullptr;
        return onPage ? *onPage : control<Control>(*Toolbox, name);
    }

    static void click(const char* name)
    {
        auto& button = get<QAbstractButton>(name);
        // QAbstractButton::click() does nothing on a disabled button but does press a hidden one,
        // which a user could not.
        ASSERT_TRUE(button.isVisible() && button.isEnabled()) << name;
        button.click();
        settle();
    }

    /// Sets a spin box, slider or combo box.
    static void enter(const char* name, double value)
    {
        QWidget& field = get<QWidget>(name);
        ASSERT_TRUE(field.isEnabled()) << name;
        // Going through the property spares a cast per widget type; QVariant turns the double into
        // an int where needed, so 2.0 selects entry 2 of a combo box.
        field.setProperty(qobject_cast<QComboBox*>(&field) ? "currentIndex" : "value", value);
    }

    // A widget without a value property, such as a combo box, reads as 0.
    static double valueOf(const char* name) { return get<QWidget>(name).property("value").toDouble(); }
    static std::string textOf(const char* name) { return get<QLabel>(name).text().toStdString(); }
    static bool shown(const char* name) { return get<QWidget>(name).isVisible(); }

    /// The offscreen platform's own font is a third larger than that of a desktop.
    struct DesktopFont {
        DesktopFont() { QApplication::setFont(QFont(before.family(), 9)); }
        ~DesktopFont() { QApplication::setFont(before); }
        // Initialized before the constructor body runs, so it still holds the font from before the
        // change.
        const QFont before = QApplication::font();
    } font;
    // Declared after font, so the window is built with the smaller font and destroyed before the
    // old one returns.
    MainWindow main;
};

} // namespace vlx::test
