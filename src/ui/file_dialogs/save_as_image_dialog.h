#pragma once

#include "model/project/save_panorama_settings.h"
#include "ui/file_dialogs/output_section.h"

#include <QDialog>

#include <memory>
#include <optional>

class Ui_SaveAsImgDlg;

namespace vlx {
class ImgMetadata;
} // namespace vlx

/// Asks for the files that an image is saved to: an LDR file and, for floating-point pixels, an HDR file. It writes
/// nothing itself. Call the set-up operations in the order in which they stand here; chooseImageOutputs() does so for
/// a project.
class SaveAsImageDialog : public QDialog {
    Q_OBJECT

public:
    explicit SaveAsImageDialog(QWidget* parent);
    ~SaveAsImageDialog() override;

    /// For the format host's listener.
    void setFileTypes(const vlx::SaveFilters& filters);

    /// The proposal; a bare name lies in `folder`. Forgets the names, depth and metadata of the last use.
    void setFileName(const QString& name, const QString& folder);
    /// Names from an earlier save, which go before the proposal unless they are empty.
    void setFileNames(const QString& ldrName, const QString& hdrName);
    /// Offers what suits an image of this size and pixel type. `metadata` may be null and is borrowed.
    void initHdrFiltersMetadata(const vlx::OutputSize& image, const vlx::ImgMetadata* metadata,
                                const vlx::SavePanoramaSettings& settings, vlx::tSaveDialogInitState state);
    /// The pixel type of the source images, and the size of the image to save.
    void setInputColorDepthAndSize(vlx::tPixelType type, int width, int height);
    /// An LDR format that cannot hold the image gives way to its larger relative.
    void setFilterIndex(int ldrFormatId, int hdrFormatId);
    void setOutputColorspace(vlx::tColorSpaceType ldr, vlx::tColorSpaceType hdr);
    /// The depth that the project plans for its LDR image; without one the preferences decide.
    void setLdrColorDepth(vlx::tPixelType type);
    void setHdrColorDepth(vlx::tPixelType type);

    int execute() { return exec(); }

    /// An output that is not wanted gets an empty name. That of the interactive viewer stays as it is.
    void getSettings(vlx::SavePanoramaSettings& settings) const;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpSection(OutputSection& section);
    void init();
    void arrangeSections();
    void fitHeight();
    void sectionToggled(OutputSection& section);
    void followFileType(OutputSection& section);
    void browse(OutputSection& section);
    void updateLDROptions();
    void updateHDROptions();
    void updateMetadataOptions();

    std::unique_ptr<Ui_SaveAsImgDlg> ui_;
    OutputSection ldr_;
    OutputSection hdr_;
    vlx::tSaveDialogInitState initState_ = vlx::tSaveDialogInitState::ldr;
    bool hdrEnabled_ = true;
    QString proposal_;
    QString storedLdrName_;
    QString storedHdrName_;
    const vlx::ImgMetadata* metadata_ = nullptr;
    vlx::tPixelType inputPixelType_ = vlx::tPixelType::rgba8;
    std::optional<vlx::tPixelType> plannedLdrDepth_;
    QSize inputSize_;
};

/// The one dialog that all projects share. The first call makes it, as a child of the main window and in the middle
/// of it, with the format host's file types; both must exist. The main window deletes it before the format host.
SaveAsImageDialog& saveAsImageDialog();

/// That dialog; null before the first call and after it has gone.
extern SaveAsImageDialog* SaveAsImgDlg;
