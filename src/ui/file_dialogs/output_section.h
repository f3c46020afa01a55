#pragma once

#include "color/color_spaces.h"
#include "formats/host/image_formats.h"

#include <QSize>
#include <QString>

#include <array>
#include <span>

class AccordionButton;
class PopUpNotifcation;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

/// The controls of one output of the save-as-image dialog, and the rules that the LDR and the HDR output share.
struct OutputSection {
    bool isOpen() const;
    /// Without animation.
    void setOpen(bool open);

    /// Empty while the section is closed.
    QString outputName() const;
    /// Another name withdraws the consent to replace its file.
    void setName(const QString& name);
    void giveNameExtensionOfType();
    void browse(const QString& caption);
    /// Asks if the output's file exists and the user has not yet agreed to replace it.
    bool mayWrite(const QString& title) const;

    void setFileTypes(const std::vector<vlx::SaveFilters::Type>& types);
    /// vlx::kNoFormat without a file type.
    int format() const;
    /// The first of `formats` that is offered, else the first row.
    void selectFormat(std::initializer_list<int> formats);

    vlx::tPixelType depth() const;
    /// Disables the depths that the format cannot write, and moves away from such a one.
    void allowDepths(bool shallow, bool deep);
    /// Unless that depth is disabled.
    void selectDepth(bool deep);

    vlx::tColorSpaceType colorSpace() const;
    /// The first row for a space that is not offered.
    void selectColorSpace(vlx::tColorSpaceType space);
    void showColorSpace(bool shown);

    /// Warns when an image of this size would make too large a DNG file.
    void updateFormatWarning(QSize imageSize);

    AccordionButton* header;
    QWidget* box;
    QLineEdit* nameEdit;
    QPushButton* browseButton;
    QComboBox* typeBox;
    QPushButton* compressionButton;
    QComboBox* depthBox;
    QLabel* colorSpaceLabel;
    QComboBox* colorSpaceBox;
    std::array<vlx::tPixelType, 2> depths;             ///< by row
    std::span<const vlx::tColorSpaceType> colorSpaces; ///< by row
    PopUpNotifcation* notice = nullptr;
    bool overwriteConfirmed = false;
};
