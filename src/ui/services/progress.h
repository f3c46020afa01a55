#pragma once

#include <QString>

#include <atomic>
#include <string>

class QWidget;

/// The one progress dialog of the program. Long operations run on the user-interface thread and keep the windows
/// alive by reporting here. Calls do not nest: an inner Close() ends the dialog for the outer operation too.
/// Without a dialog, all but Show() do nothing.
class Progress {
public:
    /// What a click on Cancel asks before it takes effect.
    enum CancelQuestion { warnOfLoss = 0, askNothing = 1, askPlainly = 2 };

    /// Opens the dialog over `parent` if that is visible, else over the main window, and clears `Canceled`.
    static void Show(bool cancelAllowed, QWidget* parent = nullptr);
    static void Close();

    /// A negative `total` leaves the bar as it is. Every third call processes the pending events. Calls from other
    /// threads are ignored.
    static void set(int done, int total);

    /// The same for a fraction 0..1, or a negative one.
    static void setFraction(double fraction);
    static void getProgress(int* done, int* total);
    static void clear();

    static void setStatusMsg(const std::wstring& text);
    static void setStatusMsg(const QString& text);
    static void setTitle(const QString& title);
    static void setVisible(bool visible);
    static bool isVisible();

    static void MessageBoxCritical(const std::wstring& text, const std::wstring& title);

    /// The button pressed, or 0 without a dialog.
    static int MessageBoxYesNo(const std::wstring& text, const std::wstring& title);

    static inline CancelQuestion Type = warnOfLoss; ///< Close() resets it
    static inline std::atomic<bool> Canceled = false;
};

/// Shows the progress dialog for its lifetime.
class ProgressScope {
public:
    explicit ProgressScope(bool cancelAllowed = false, QWidget* parent = nullptr)
    {
        Progress::Show(cancelAllowed, parent);
    }
    ~ProgressScope() { Progress::Close(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
};
