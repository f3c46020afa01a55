#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vlx {

class tbaseImageProperties;

/// Buttons that end a message box. All are non-zero: compare, never test for truth.
enum MessageButton : int { buttonOk = 1024, buttonYes = 16384, buttonNo = 65536 };

/// The input field of an edit tool that receives the keyboard focus; the tools number their own fields.
enum class tToolControl : int { none = 0 };

enum class ScrollOperation : int { setPosition = 0, position = 1, setDocumentExtent = 2, documentExtent = 3 };

enum class CursorShape : int {
    pointingHand = 0,
    arrow = 1,
    standard = 2,
    moveAll = 3,
    resizeHorizontal = 4,
    resizeVertical = 5,
    resizeFallingDiagonal = 6,
    resizeRisingDiagonal = 7,
    rotate = 8,
    left = 9,
    right = 10,
    up = 11,
    down = 12,
    leftUp = 13,
    rightUp = 14,
    leftDown = 15,
    rightDown = 16,
    cross = 17,
    whatsThis = 18,
    openHand = 19,
    forbidden = 20,
    closedHand = 21,
};

/// The stored settings of one effect of the filter library. `data` is borrowed.
struct RawFilterParams {
    int32_t filterId = 0;
    uint32_t length = 0;
    const uint8_t* data = nullptr;
};

/// What tells this run of the program from others that share the temporary folder.
struct RunConfig {
    /// The number that the names of this program's files in the temporary folder carry (see runIdentifier()).
    uint64_t processId() const;
};

/// Shows `text` under `title` (which may be empty) and returns the MessageButton pressed.
using MessageBoxProc = std::function<int(const std::wstring& text, const std::wstring& title)>;

struct _MessageProcs {
    std::function<void()> repaintActive;
    std::function<void()> update;
    std::function<void()> updateControls;
    std::function<void()> updateThumbnail;
    std::function<void()> updateTitle;
    std::function<void()> horzImportEditUpdate;
    MessageBoxProc messageBoxError;
    MessageBoxProc messageBoxQuestion;
};

/// Only setProgress and canceled may be called from worker threads.
struct _ProgressProcs {
    std::function<void(bool cancelAllowed)> show;
    std::function<void()> closeProgress;
    std::function<void()> clear;
    std::function<void(const std::wstring& text)> setStatus;
    /// `fraction` is 0..1; a negative one leaves the bar as it is and only keeps the window alive.
    std::function<void(double fraction)> setProgress;
    std::function<bool()> canceled;
    std::function<void(bool visible)> progressSetVisible;
    std::function<bool()> progressIsVisible;
    std::function<void()> resetCanceled;
    MessageBoxProc progMsgBoxError;
};

/// The engine's only way to the user interface. No member is ever empty, and all are called on the
/// user-interface thread. `messageProcs` and `progressProcs` may be saved, replaced and restored as wholes.
struct _PanoramaInterface {
    /// The windowless filling: nothing is shown, questions are answered with No, nothing is ever cancelled or
    /// picked, no formats or effects are known, and temporary files go to the system's temporary folder.
    _PanoramaInterface();

    uint8_t* (*palloc)(int size);
    uint8_t* (*prealloc)(uint8_t* buffer, int size);
    void (*pfree)(uint8_t* buffer);

    _MessageProcs messageProcs;
    _ProgressProcs progressProcs;
    std::function<void(const std::wstring& text)> statusText;
    std::function<void(const char* text, int level)> debugOut;
    std::function<void(int status)> pan_exit;

    std::function<void()> toolboxUpdate;
    std::function<bool()> toolboxVisible;
    std::function<void(int index, bool select, tToolControl field)> toolboxSetOverlap;
    std::function<bool()> panoImportVisible;
    std::function<void()> panoImportUpdate;
    std::function<int(void* window, bool horizontal, ScrollOperation operation, int value)> scrollBars;
    std::function<void(void* window, CursorShape shape)> setCursor;
    /// Calls nest; use WaitCursor.
    std::function<void(bool waiting)> setWaitCursor;
    std::function<void()> zoomIn;
    std::function<void()> zoomOut;
    /// Asks how exposure brackets are merged: 0 not at all, 1 exposure fusion, 2 tone mapping.
    std::function<int()> showHDRSelection;

    /// The two pickers return whether `path` was set.
    std::function<bool(std::wstring& path)> getHotspotBitmapFilename;
    std::function<bool(std::wstring& path)> getOverlayBitmapFilename;
    /// Asks for the folder in which to look for `missingFile`; `folder` comes back empty when the user gives up.
    std::function<void(const std::wstring& missingFile, std::wstring& folder)> panAlternativePath;
    /// The folder for working files, ending in "/".
    std::function<std::wstring()> panoTempPath;

    /// Encodes contiguous four-byte pixels; null on failure. Release the result with freeJPGMem.
    std::function<uint8_t*(uint8_t* pixels, int width, int height, int* size)> writeJPG2Mem;
    std::function<void(uint8_t* jpeg)> freeJPGMem;
    /// Indexes into the format host's list, -1 when the format is absent.
    std::function<int()> getRAWFilterID;
    std::function<int()> getDNGFilterID;
    std::function<int()> getJPGFilterID;

    /// The number of the effect that has the stored identifier `filterId`.
    std::function<int(int filterId)> filterGetID;
    std::function<bool(int effect, RawFilterParams* params)> filterGetParams;
    std::function<void(const RawFilterParams* params)> filterSetParams;
    /// Runs an effect with its current settings over an in-memory or a stream image, recording nothing.
    std::function<void(int effect, tbaseImageProperties* image)> filterApply;

    const RunConfig* config;
};

/// Never null: points to a windowless table until the application publishes its own.
extern _PanoramaInterface* PanoInterface;

/// A path in the temporary folder that begins with `name` and that no other run of the program uses.
std::wstring workingFilePath(const std::wstring& name);

/// Shows the wait cursor for its lifetime.
class WaitCursor {
public:
    WaitCursor() { PanoInterface->setWaitCursor(true); }
    ~WaitCursor() { PanoInterface->setWaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

/// Puts the table back as it was when the guard was made, so that members can be replaced for a while.
class InterfaceOverride {
public:
    InterfaceOverride() : saved_(*PanoInterface) {}
    ~InterfaceOverride() { *PanoInterface = std::move(saved_); }
    InterfaceOverride(const InterfaceOverride&) = delete;
    InterfaceOverride& operator=(const InterfaceOverride&) = delete;

private:
    _PanoramaInterface saved_;
};

} // namespace vlx
