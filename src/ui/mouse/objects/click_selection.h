#pragma once

class ProjectView;
class QString;

namespace vlx {

/// A left press in a list of thumbnails.
struct SelectionClick {
    int image = -1; ///< -1 beside all thumbnails
    bool shift = false;
    bool control = false;
    /// A plain press on a selected image leaves the others selected, so that all can be dragged.
    bool keepsGroup = false;
};

/// Changes the selection and the current image as file managers do, and shows that in the window's controls.
void selectByClick(ProjectView& window, const SelectionClick& click);

/// Tells the commands and the image manager that the selection has changed.
void announceSelection(ProjectView& window);

/// The status text that explains the keys.
QString selectionHint();

} // namespace vlx
