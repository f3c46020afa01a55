#pragma once

#include <memory>

class QMenu;
class QStyle;

/// Makes a menu draw its icons at 32 pixels, for menus whose entries are pictures. Menus otherwise take the small
/// icon size of the style, at which such pictures cannot be told apart.
class LargeMenuIcons {
public:
    /// The menu must outlive this.
    explicit LargeMenuIcons(QMenu* menu);
    /// Gives the menu the application's style again.
    ~LargeMenuIcons();

    LargeMenuIcons(const LargeMenuIcons&) = delete;
    LargeMenuIcons& operator=(const LargeMenuIcons&) = delete;

    /// Follows a change between the light and the dark appearance.
    void updateStyle();

private:
    QMenu* menu_;
    std::unique_ptr<QStyle> style_;
    bool styledForDark_ = false;
};
