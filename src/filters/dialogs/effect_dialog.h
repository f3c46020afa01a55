#pragma once

#include "filters/preview/preview_box_filter.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace velfx {

/// What the dialogs of all effects share. A dialog edits a copy of the effect's values, and the preview gets a copy
/// of that with every change, so no two threads ever share one and Cancel has nothing to undo.
template <class Effect, class Form>
class EffectDialog : public QDialog {
public:
    /// Runs the dialog modally; `effect` takes the new values if it is accepted.
    bool edit(Effect& effect)
    {
        opening_ = effect;
        show(effect);
        form_.previewBox->Start();
        const bool accepted = exec() == Accepted;
        form_.previewBox->Stop();
        PosRect = geometry();
        if (accepted)
            effect = values_;
        return accepted;
    }

protected:
    explicit EffectDialog(const _EffectRecord& record) : QDialog(record.parent)
    {
        form_.setupUi(this);
        QPushButton* apply = form_.buttonBox->button(QDialogButtonBox::Apply);
        QPushButton* reset = form_.buttonBox->button(QDialogButtonBox::Reset);
        apply->setDefault(true);
        reset->setAutoDefault(false);
        connect(apply, &QPushButton::clicked, this, &QDialog::accept);
        connect(reset, &QPushButton::clicked, this, [this] { show(resetValues()); });
        connect(form_.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

        record.applyDpiScale(this, /*move=*/false);
        if (PosRect.isValid())
            setGeometry(PosRect);
        form_.previewBox->setPic(record);
    }

    /// Sets the controls from `values_`. Their changes are not taken for the user's meanwhile.
    virtual void FormUpdate() = 0;

    virtual Effect resetValues() const { return opening_; }

    /// Lets `edit` change `values_` whenever the user makes `sender` emit `signal`; then form and preview follow.
    template <class Sender, class Signal, class Edit>
    void onChange(Sender* sender, Signal signal, Edit edit)
    {
        connect(sender, signal, this, [this, edit] {
            if (updating_)
                return;
            edit();
            refresh();
        });
    }

    /// Ties a slider and its spin box to the number that `field` returns a reference to.
    template <class Field>
    void bind(QSlider* bar, QSpinBox* box, Field field)
    {
        onChange(bar, &QSlider::valueChanged, [=] { field() = bar->value(); });
        bind(box, field);
    }

    template <class Field>
    void bind(QSpinBox* box, Field field)
    {
        onChange(box, qOverload<int>(&QSpinBox::valueChanged), [=] { field() = box->value(); });
    }

    /// Leaves a control alone that shows `value` already, so that text being typed is not reformatted.
    template <class Value, class... Controls>
    static void display(Value value, Controls*... controls)
    {
        ((controls->value() != value ? controls->setValue(value) : void()), ...);
    }

    Form form_;
    Effect values_;

private:
    void show(const Effect& values)
    {
        values_ = values;
        refresh();
    }

    void refresh()
    {
        updating_ = true;
        FormUpdate();
        updating_ = false;
        form_.previewBox->UpdateResult([values = values_](const _EffectRecord& record) { values.apply(record); });
    }

    /// Where this effect's dialog stood last.
    static inline QRect PosRect;

    Effect opening_;
    bool updating_ = false;
};

} // namespace velfx
