/*
 * Edits tone curves by drawing, smoothing, straightening or loading them from a file, and can save
 * them. The curve editor works directly on the selected channel's curve inside `values_`, while
 * the other controls change `values_` through their handlers. Each handled change ends in
 * FormUpdate, which renders the curves, points the editor at the current channel and precedes the
 * preview's update.
 */
#include "filters/dialogs/dialogs.h"

#include "core/io/atomic_file.h"
#include "filters/dialogs/effect_dialog.h"
#include "filters/effects/tone_table.h"
#include "ui_tone_curve_dialog.h"

#include <QFileDialog>
#include <QMessageBox>

namespace velfx {
namespace {

class FXDlg : public EffectDialog<_CurveStruct, Ui_FXDialog> {
public:
    explicit FXDlg(const _EffectRecord& record) : EffectDialog(record)
    {
        form_.vertGradient->vertical = true;
        form_.curveEdit->setDpiScale(record.queryDpiScale());
        QApplication::setOverrideCursor(Qt::WaitCursor);
        form_.curveEdit->histogram = doHistogram(record);
        QApplication::restoreOverrideCursor();

        const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
        onChange(form_.channelBox, indexChanged, [this] { values_.channel = form_.channelBox->currentIndex(); });
        onChange(form_.modeBox, indexChanged,
                 [this] { values_.setMode(vlx::tCurveMode(form_.modeBox->currentIndex())); });
        // The handler must be connected although it does nothing: onChange refreshes after it,
        // which renders the curves and sends the preview a new copy.
        onChange(form_.curveEdit, &TCurveEdit::changed, [] { /* the editor writes into the values itself */ });
        onChange(form_.delButton, &QPushButton::clicked, [this] { values_.straighten(values_.channel); });
        onChange(form_.smButton, &QPushButton::clicked, [this] { form_.curveEdit->smooth(); });
        // A cancelled or failed load is followed by a refresh too.
        onChange(form_.openButton, &QPushButton::clicked, [this] { load(); });
        // Connected directly, since saving alters no values and needs no refresh.
        connect(form_.saveButton, &QPushButton::clicked, this, [this] { saveAs(); });
    }

private:
    static QString fileFilter() { return QObject::tr("Tonkurve (*.pcv)"); }

    void FormUpdate() override
    {
        // Renders all curves, and keeps what has been drawn free-hand.
        values_.setMode(values_.mode);

        form_.channelBox->setCurrentIndex(values_.channel);
        form_.modeBox->setCurrentIndex(int(values_.mode));
        // Smoothing is offered for free-hand curves only.
        form_.smButton->setEnabled(values_.mode == vlx::tCurveMode::freeHand);
        // The histogram counts the master as 0 and shifts the others up by one, so curve channel 0
        // is histogram channel 1.
        form_.curveEdit->histogramChannel = values_.channel == _CurveStruct::master ? 0 : values_.channel + 1;
        // The editor receives a pointer, not a copy, so it has to be set again whenever the
        // channel changes.
        form_.curveEdit->setChannel(&values_.curves[values_.channel]);
        form_.curveEdit->setMode(values_.mode);
    }

    void load()
    {
        constexpr int64_t sizeLimit = 1 << 16;
        const QString path = QFileDialog::getOpenFileName(this, QObject::tr("Kurve laden..."), {}, fileFilter());
        if (path.isEmpty())
            return;
        // An unreadable file and one whose contents are rejected give the same message. The test
        // of `bytes` comes first, because an empty result must not be dereferenced.
        if (const auto bytes = vlx::readFile(path.toStdWString(), sizeLimit); !bytes || !values_.readFile(*bytes))
            reportFailure(QObject::tr("Fehler beim Öffnen von '%ls'"), path);
    }

    void saveAs()
    {
        // Without its suffix the file would be missing from the list that load() offers.
        QFileDialog dialog(this, QObject::tr("Kurve speichern..."), {}, fileFilter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("pcv");
        if (dialog.exec() != QDialog::Accepted)
            return;
        // value(0) yields an empty string for an empty list, which the next test turns into doing
        // nothing.
        const QString path = dialog.selectedFiles().value(0);
        if (!path.isEmpty() && !vlx::replaceFile(path.toStdWString(), values_.file()))
            reportFailure(QObject::tr("Fehler beim Speichern von '%ls'"), path);
    }

    void reportFailure(QString text, const QString& path)
    {
        // `text` is taken by value because replace() alters it in place; the path is inserted as
        // plain text, not through printf formatting.
        QMessageBox::critical(this, QObject::tr("Fehler!"), text.replace("%ls", path));
    }
};

} // namespace

bool DoParameters(const _EffectRecord& record, _CurveStruct& effect)
{
    return FXDlg(record).edit(effect);
}

} // namespace velfx
