#pragma once

#include <QEvent>

#include <string>

/// The custom events through which the main window, or a project window, is asked to act.
namespace ShellEvent {

// Choices of the project-type dialog.
inline constexpr auto chooseSingleRow = QEvent::Type(1704);
inline constexpr auto chooseDocument = QEvent::Type(1705);
inline constexpr auto choosePanorama = QEvent::Type(1706);
inline constexpr auto chooseImportPanoImage = QEvent::Type(1707);
inline constexpr auto chooseOpenProject = QEvent::Type(1708);

inline constexpr auto viewMoved = QEvent::Type(1710);       ///< the overviews move their rectangles
inline constexpr auto panoramaChanged = QEvent::Type(1711); ///< the overviews are drawn again
inline constexpr auto showProjectChooser = QEvent::Type(1712);
inline constexpr auto startUp = QEvent::Type(1713); ///< opens a project window if there is none
inline constexpr auto commandLineDone = QEvent::Type(1714);
inline constexpr auto openKeypointEditor = QEvent::Type(1750);
inline constexpr auto openImgAlign = QEvent::Type(1751);
inline constexpr auto openProject = QEvent::Type(1752);
inline constexpr auto loadProject = QEvent::Type(1753);
inline constexpr auto editGridSettings = QEvent::Type(1754);

/// Deliver a plain event to the main window, at once or through the event loop. Nothing happens without one.
void send(QEvent::Type type);
void post(QEvent::Type type);

} // namespace ShellEvent

/// The desktop asks for a project to be opened.
struct OpenProjectEvent : QEvent {
    explicit OpenProjectEvent(std::wstring path) : QEvent(ShellEvent::openProject), path(std::move(path)) {}
    std::wstring path;
};

struct LoadProjectEvent : QEvent {
    LoadProjectEvent(std::wstring path, bool noRender)
        : QEvent(ShellEvent::loadProject), path(std::move(path)), noRender(noRender)
    {
    }
    std::wstring path;
    bool noRender;
};

/// For a project window.
struct OpenImgAlignEvent : QEvent {
    explicit OpenImgAlignEvent(int imageIndex) : QEvent(ShellEvent::openImgAlign), imageIndex(imageIndex) {}
    int imageIndex;
};

/// For a project window.
struct KeypointEditorEvent : QEvent {
    KeypointEditorEvent(int firstImage, int secondImage)
        : QEvent(ShellEvent::openKeypointEditor), firstImage(firstImage), secondImage(secondImage)
    {
    }
    int firstImage;
    int secondImage; ///< -1 for none
};
