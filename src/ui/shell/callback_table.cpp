/*
 * Connects the engine's callback table to the windows, dialogs, progress display and image
 * formats. initPanoInterface() fills the table once, group by group, with small functions that
 * look up their target anew at every call. The table can therefore be filled before the windows
 * exist and stays valid when they go: a callback without its target does nothing or returns an
 * empty value.
 */
#include "ui/shell/callback_table.h"

#include "formats/host/image_formats.h"
#include "photo/options/global_config.h"
#include "ui/services/cursors.h"
#include "ui/services/messages.h"
#include "ui/services/progress.h"
#include "ui/services/shell_events.h"
#include "ui/shell/main_window.h"
#include "ui/shell/pano_import_dialog.h"
#include "ui/shell/pano_scroll_canvas.h"
#include "ui/shell/project_window.h"
#include "ui/toolboxes/dialog/tool_dialog.h"
#include "ui/toolboxes/hdr/hdr_mode_dialog.h"
#include "ui/widgets/controls/popup_menu.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QStatusBar>

using namespace vlx;

namespace {

/// The engine's notes on its decisions, such as where a focal length came from. Silent unless switched on through
/// QT_LOGGING_RULES, for instance "vexlora.log=true".
Q_LOGGING_CATEGORY(engineLog, "vexlora.log", QtWarningMsg)

MDIChildWin* activeWindow()
{
    return DavoRado ? DavoRado->activeProject() : nullptr;
}

/// Calls `member` of the object that the global pointer `target` holds by then; without one the result is empty.
template <class Target, class Member>
auto forwardTo(Target*& target, Member member)
{
    // Captures a reference to the pointer variable, not the pointer's value: a callback made while
    // Toolbox is null reaches the toolbox once the variable is set. The variable has to outlive
    // the callback, as a global does.
    return [&target, member](auto&&... arguments) {
        using Result = decltype(std::invoke(member, target, arguments...));
        // Result() also works for void, and gives false for bool, so toolboxVisible reports false
        // without a toolbox. The arguments are passed on as lvalues, so a member that takes one by
        // value gets a copy.
        return target ? std::invoke(member, target, arguments...) : Result();
    };
}

auto formatId(int ImageFormats::*format)
{
    // The identifier is read at each call, so a later change in Formats is seen.
    return [format] { return Formats ? Formats->*format : kNoFormat; };
}

void updateImportDialog()
{
    if (PanoImportDialog* dialog = PanoImportDialog::current())
        dialog->FormUpdate();
}

_MessageProcs messageProcs()
{
    // Designated initializers have to follow the order in which the struct declares its fields.
    // QWidget has several update() functions; the empty qOverload picks the one without arguments.
    return {
        .repaintActive =
            [] {
                if (MDIChildWin* window = activeWindow())
                    window->repaintPano();
            },
        .update = forwardTo(DavoRado, qOverload<>(&QWidget::update)),
        .updateControls = forwardTo(DavoRado, &VexloraQT::UpdateControls),
        .updateThumbnail = [] { ShellEvent::send(ShellEvent::panoramaChanged); },
        .updateTitle = forwardTo(DavoRado, &VexloraQT::UpdateActiveWinTitle),
        .horzImportEditUpdate = updateImportDialog,
        .messageBoxError =
            [](const std::wstring& text, const std::wstring& title) {
                // The engine passes the text first, Messages the title.
                Messages::critical(nullptr, QString::fromStdWString(title), QString::fromStdWString(text));
                return buttonOk;
            },
        .messageBoxQuestion =
            [](const std::wstring& text, const std::wstring& title) {
                return Messages::confirm(nullptr, QString::fromStdWString(title), QString::fromStdWString(text))
                           ? buttonYes
                           : buttonNo;
            },
    };
}

_ProgressProcs progressProcs()
{
    // Reading canceled leaves the flag as it is, so a cancelled operation stays cancelled until
    // the flag is reset.
    return {
        .show = [](bool cancelAllowed) { Progress::Show(cancelAllowed); },
        .closeProgress = Progress::Close,
        .clear = Progress::clear,
        .setStatus = [](const std::wstring& text) { Progress::setStatusMsg(text); },
        .setProgress = Progress::setFraction,
        .canceled = [] { return Progress::Canceled.load(); },
        .progressSetVisible = Progress::setVisible,
        .progressIsVisible = Progress::isVisible,
        .resetCanceled = [] { Progress::Canceled = false; },
        .progMsgBoxError =
            [](const std::wstring& text, const std::wstring& title) {
                // The result is a plain 0 here, not buttonOk as in messageBoxError.
                Progress::MessageBoxCritical(text, title);
                return 0;
            },
    };
}

void serveViews(_PanoramaInterface& table)
{
    table.statusText = [](const std::wstring& text) {
        if (DavoRado)
            DavoRado->statusBar()->showMessage(QString::fromStdWString(text));
    };
    table.scrollBars = [](void* window, bool horizontal, ScrollOperation operation, int value) {
        // The pointer has to come from an MDIChildWin*. A static_cast from void* neither checks
        // nor adjusts it, so a pointer to one of the window's base classes could lead to the wrong
        // address. Null gives 0.
        return window ? static_cast<MDIChildWin*>(window)->canvas()->scrollBars(horizontal, int(operation), value) : 0;
    };
    table.setCursor = [](void*, CursorShape shape) {
        // The window argument is ignored: the cursor goes to the active project's viewport,
        // whichever window the engine names.
        if (MDIChildWin* window = activeWindow())
            window->canvas()->viewport()->setCursor(cursorFor(shape));
    };
    table.setWaitCursor = [](bool waiting) {
        // Qt keeps override cursors on a stack, so each true needs its own false: after two calls
        // with true and one with false, the wait cursor is still shown.
        if (waiting)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    table.zoomIn = forwardTo(DavoRado, &VexloraQT::on_actionZoomIn_triggered);
    table.zoomOut = forwardTo(DavoRado, &VexloraQT::on_actionZoomOut_triggered);
    // Not an entry of the table but a hook of the popup menus, set here because it needs the same
    // active window.
    PopupMenu::activeViewport = [] { return activeWindow() ? activeWindow()->canvas()->viewport() : nullptr; };
}

// qCInfo tests the category before it streams anything, so a silent log formats no text. The
// callback's number is dropped.
void serveLog(_PanoramaInterface& table)
{
    // Any thread may write; Qt's message output is thread-safe.
    table.debugOut = [](const char* text, int) { qCInfo(engineLog).noquote() << text; };
}

void serveDialogs(_PanoramaInterface& table)
{
    table.toolboxUpdate = forwardTo(Toolbox, &ToolboxDialog::FormUpdate);
    table.toolboxVisible = forwardTo(Toolbox, &QWidget::isVisible);
    table.toolboxSetOverlap = forwardTo(Toolbox, &ToolboxDialog::SetOverlap);
    // Tells whether the dialog exists, not whether it is shown, unlike toolboxVisible.
    table.panoImportVisible = [] { return PanoImportDialog::current() != nullptr; };
    table.panoImportUpdate = updateImportDialog;
    // DavoRado is read when the question is asked, so the dialog gets the main window of that
    // moment, or null.
    table.showHDRSelection = [] { return int(HdrModeDialog::ask(DavoRado)); };
    table.getHotspotBitmapFilename = VexloraQT::getHotspotBitmapFilename;
    table.getOverlayBitmapFilename = VexloraQT::getOverlayBitmapFilename;
    // The folder is overwritten in either case; without a main window it comes back empty.
    table.panAlternativePath = [](const std::wstring& missingFile, std::wstring& folder) {
        folder = DavoRado ? DavoRado->alternativePath(missingFile) : std::wstring();
    };
}

void serveFiles(_PanoramaInterface& table)
{
    // Read at each call, so the engine follows when updateTempDir() chooses another folder.
    table.panoTempPath = [] { return globalConfig.tempPath; };
    table.writeJPG2Mem = forwardTo(Formats, &ImageFormats::writeJPG2Mem);
    table.freeJPGMem = forwardTo(Formats, &ImageFormats::freeJPGMem);
    table.getJPGFilterID = formatId(&ImageFormats::jpegFormat);
    table.getRAWFilterID = formatId(&ImageFormats::rawFormat);
    table.getDNGFilterID = formatId(&ImageFormats::dngFormat);
    // A pointer to the live options, not a copy: changed preferences reach the engine without
    // filling the table again.
    table.config = &globalConfig;
}

} // namespace

void initPanoInterface()
{
    // PanoInterface has to point to a table already. The entries are assigned in place, and those
    // not named here keep their values.
    _PanoramaInterface& table = *PanoInterface;
    table.messageProcs = messageProcs();
    table.progressProcs = progressProcs();
    serveViews(table);
    serveLog(table);
    serveDialogs(table);
    serveFiles(table);
}
