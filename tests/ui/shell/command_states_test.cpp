/*
 * Opens the main window and checks which commands, menu entries and views each kind of project
 * offers at each processing step. The command tests set task and step directly, call
 * UpdateControls() and compare the enabled actions with a table, so nothing has to be stitched.
 * The task tests switch the kind through the selector or the chooser and look at the project that
 * results.
 */
#include "model/engine/panorama_base.h"
#include "support/main_window.h"
#include "support/modal.h"
#include "ui/services/shell_events.h"
#include "ui/shell/project_type_dialog.h"
#include "ui/widgets/language/translator.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace vlx::test {
namespace {

// Returns the enabled ones of the given commands in the order they were given, so the result can
// be compared with a plain string. Names are passed without their "action" prefix.
std::string enabledAmong(MainWindow& window, const QString& commands)
{
    QStringList enabled;
    for (const QString& name : commands.split(' '))
        if (window->action(qPrintable("action" + name))->isEnabled())
            enabled.append(name);
    return enabled.join(' ').toStdString();
}

std::set<QString> allEnabled(MainWindow& window)
{
    std::set<QString> names;
    // The pattern "." needs at least one character and so leaves out actions without a name, which
    // could not be told apart in the set.
    for (const QAction* command : window->findChildren<QAction*>(QRegularExpression("."), Qt::FindDirectChildrenOnly))
        if (command->isEnabled())
            names.insert(command->objectName());
    return names;
}

TEST(CommandStates, FollowKindAndStepAndSurviveBeingFrozen)
{
    using enum ProcessingStep;
    // The expected lists below have to keep this order, because they are compared as text.
    const QString watched =
        "ImportImages ImportPanoImage Presets StitchPartial Stitch360 SaveProject Render EditKeyPoints "
        "EditDetails SaveAsImage PerspectiveProjection";
    const std::tuple<VexloraQT::Task, ProcessingStep, const char*> cases[] = {
        {VexloraQT::panoramaTask, empty, "ImportImages ImportPanoImage"},
        {VexloraQT::panoramaTask, imagesLoaded, "ImportImages Presets StitchPartial SaveProject EditKeyPoints"},
        {VexloraQT::panoramaTask, exposureCorrected, "SaveProject Render EditKeyPoints"},
        {VexloraQT::panoramaTask, rendered, "SaveProject Render EditKeyPoints SaveAsImage PerspectiveProjection"},
        {VexloraQT::singleRowTask, imagesLoaded, "ImportImages Presets StitchPartial Stitch360 SaveProject"},
        {VexloraQT::singleRowTask, rendered, "SaveProject Render EditDetails SaveAsImage PerspectiveProjection"},
        {VexloraQT::documentTask, empty, "ImportImages"},
        {VexloraQT::documentTask, imagesLoaded, "ImportImages StitchPartial SaveProject"},
        {VexloraQT::documentTask, rendered, "SaveProject Render SaveAsImage"},
    };

    MainWindow window;
    for (const auto& [task, step, expected] : cases) {
        SCOPED_TRACE(testing::Message() << "task " << task << ", step " << int(step));
        // Each case starts from a new project, so that no step or image of the case before carries
        // over.
        window->discardProjects();
        window->onNewProject();
        window->setTask(task);
        // The empty step is the only one without images.
        if (step != empty)
            window.import();
        // Written straight into the status in place of real processing; the controls learn of it
        // only through UpdateControls().
        window.project().panorama()->status.processingStep = step;
        window->UpdateControls();
        EXPECT_EQ(enabledAmong(window, watched), expected);
        // What the export button offers beyond the saving of the project needs a result.
        EXPECT_EQ(window->findChild<QAction*>("exportAction")->isEnabled(), step == rendered);
        EXPECT_EQ(control<QToolBar>(*window, "taskToolBar").isVisible(), step == empty);

        const std::set<QString> before = allEnabled(window);
        window->DisableAll();
        // An update while frozen must not switch anything back on; of the commands asked for, only
        // the manual stays available.
        window->UpdateControls();
        EXPECT_EQ(enabledAmong(window, watched + " NewProject OpenProject Quit OpenManual"), "OpenManual");
        window->EnableAll();
        // Thawing has to bring back exactly the former set, neither more nor less.
        EXPECT_EQ(allEnabled(window), before);
    }
}

TEST(CommandStates, TheImageMenuOfAMultiRowProjectLeavesOutTheQuarterTurnsButTheToolbarKeepsThem)
{
    MainWindow window;
    const auto* menu = window->findChild<QMenu*>("menuInputImages");
    const std::initializer_list<const char*> turns = {"actionRotate90", "actionRotate270"};
    for (const VexloraQT::Task task : {VexloraQT::panoramaTask, VexloraQT::singleRowTask}) {
        SCOPED_TRACE(testing::Message() << "task " << task);
        window->discardProjects();
        window->onNewProject();
        window->setTask(task);
        window.import();
        window->UpdateControls();

        std::vector<QAction*> shown;
        // exec() blocks until the menu closes, so the entries are collected from a timer that
        // fires in its event loop, while the menu is open. Closing the menu there lets exec()
        // return.
        QTimer::singleShot(0, [&] {
            for (QAction* entry : menu->actions())
                if (entry->isVisible())
                    shown.push_back(entry);
            const_cast<QMenu*>(menu)->close();
        });
        const_cast<QMenu*>(menu)->exec(QPoint(10, 10));
        for (const char* turn : turns) {
            EXPECT_EQ(std::ranges::count(shown, window->action(turn)), task == VexloraQT::panoramaTask ? 0 : 1) << turn;
            // Menu and toolbar share the action, so one hidden for the menu has to be visible
            // again once the menu has closed.
            EXPECT_TRUE(window->action(turn)->isVisible()) << turn << " on the toolbar";
        }
    }
}

TEST(CommandStates, NoTwoCommandsShareAShortcut)
{
    MainWindow window;
    std::set<QKeySequence> taken;
    // Searches at every depth, unlike allEnabled(), so actions of nested widgets count as well.
    for (const QAction* command : window->findChildren<QAction*>())
        for (const QKeySequence& keys : command->shortcuts())
            EXPECT_TRUE(taken.insert(keys).second) << keys.toString().toStdString();
}

TEST(Tasks, ChangingTheKindKeepsNameAndNumberAndSuitsTheView)
{
    MainWindow window;
    MDIChildWin& project = window.project();
    const std::wstring name = project.panorama()->name;
    auto& selector = control<QComboBox>(*window, "modeBox");

    for (const auto& [task, type] : {std::pair(VexloraQT::documentTask, tPanoramaType::document),
                                     {VexloraQT::singleRowTask, tPanoramaType::singleRow},
                                     {VexloraQT::panoramaTask, tPanoramaType::multiRow}}) {
        // The rows of the box follow the values of the task enumeration.
        selector.setCurrentIndex(task);
        EXPECT_EQ(project.panorama()->panoType(), type);
        EXPECT_EQ(project.panorama()->name, name);
        // Only a multi-row project has a 3D renderer and a choice of display modes; the other
        // kinds must drop both when the type changes.
        EXPECT_EQ(project.renderer3D() != nullptr, type == tPanoramaType::multiRow);
        EXPECT_EQ(project.isDisplayModeTabVisible(), type == tPanoramaType::multiRow);
    }
}

TEST(Tasks, TheTaskBoxShowsEveryTaskWholeInEveryLanguage)
{
    MainWindow window;
    for (const char* language : {"de-DE", "en-US", "fr-FR"}) {
        window.restart([language] { tTranslator::install(language); });
        // Looked up again after each restart instead of being kept from the previous language.
        const auto& selector = control<QComboBox>(*window, "modeBox");
        QStyleOptionComboBox option;
        option.initFrom(&selector);
        option.iconSize = selector.iconSize();
        // Asks the style for the area left to the text, without the arrow and the frame.
        const QRect field =
            selector.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &selector);
        for (int task = 0; task < selector.count(); ++task) {
            // An entry may bring its own font; without one it is measured in the font of the box.
            const QFont font = selector.itemData(task, Qt::FontRole).value<QFont>();
            const QFontMetrics metrics(selector.itemData(task, Qt::FontRole).isValid() ? font : selector.font());
            // Under a style sheet the box draws the picture and six pixels before the text.
            const int needed = selector.iconSize().width() + 6 + metrics.horizontalAdvance(selector.itemText(task));
            EXPECT_GE(field.width(), needed) << language << ": " << selector.itemText(task).toStdString();
        }
    }
    // The translator is global, so the language is set back for the tests that follow.
    tTranslator::install("de-DE");
}

TEST(Tasks, TheChooserIgnoresEarlyClicksAndAsksBeforeTheClassicMode)
{
    MainWindow window;
    ProjectTypeDialog chooser(&*window);
    chooser.show();
    auto& classic = control<QPushButton>(chooser, "singleRowButton");
    EXPECT_EQ(classic.shortcut(), QKeySequence("4"));

    // Sent by hand, so the description appears without moving the real pointer.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&classic, &enter);
    EXPECT_TRUE(control<QLabel>(chooser, "Desc").text().contains("Vexlora 1"));

    // click() does nothing on a disabled button, so this early click has to be lost; the wait
    // below lasts until the chooser enables it.
    classic.click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return classic.isEnabled(); }));
    {
        const NextModal<QMessageBox> user([](QMessageBox& box) {
            // The standard buttons belong to the button row inside the box; this search takes only
            // direct children and so finds the extra button beside them.
            box.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)->click();
            box.button(QMessageBox::No)->click();
        });
        classic.click();
    }
    settle();
    EXPECT_TRUE(chooser.isVisible());
    // Declining leaves the chooser open and the project as it was.
    EXPECT_EQ(window.project().panorama()->panoType(), tPanoramaType::multiRow);

    // No answer is prepared for this click: after the extra button was pressed in the first
    // question, the mode has to change without another one.
    classic.click();
    settle();
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(window.project().panorama()->panoType(), tPanoramaType::singleRow);
}

} // namespace
} // namespace vlx::test
