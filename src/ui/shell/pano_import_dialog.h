#pragma once

#include <QDialog>
#include <QPointer>

#include <memory>

class MDIChildWin;
class Ui_PanoImportDialog;

namespace vlx {
enum class tTransformType : int32_t;
namespace singlerow {
class PanoramaSingleRow;
}
} // namespace vlx

/// Asks for projection and extent of an imported panorama, and writes every change into its project at once. The
/// commands are frozen until it closes, which leads on to cropping or to straightening. It deletes itself then.
class PanoImportDialog : public QDialog {
    Q_OBJECT

public:
    explicit PanoImportDialog(MDIChildWin* window);
    ~PanoImportDialog() override;

    /// The one that is showing, or null.
    static PanoImportDialog* current();

    /// Shows the project's values in all controls but `typedInto`.
    void FormUpdate(const QWidget* typedInto = nullptr);

    void done(int result) override;
    /// Closes without going on to another tool.
    void abandon() { done(abandoned); }

private:
    enum { straighten = Accepted + 1, abandoned };

    vlx::singlerow::PanoramaSingleRow& row() const;
    vlx::tTransformType projection() const;
    QSizeF imageSize() const;
    void connectControls();
    void setTilts(double low, double high, const QWidget* typedInto);
    void setExtent(double hFov, double horizon, const QWidget* typedInto = nullptr);

    std::unique_ptr<Ui_PanoImportDialog> ui_;
    QPointer<MDIChildWin> window_;
};
