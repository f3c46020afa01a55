// The entry points of the filter library: one per effect, in the order of the program's menu.

#include "filters/dialogs/dialogs.h"

#include <QCoreApplication>

#include <cstring>

namespace velfx {
namespace {

/// A whole-number parameter as batch callers see it.
template <class Effect>
struct Parameter {
    // Source text for the translation, which is looked up at each request rather than at load time
    // and so follows the language then in use.
    const char* name;
    int32_t min;
    int32_t max;
    int32_t initial;
    // A plain function pointer, so only lambdas without captures fit.
    void (*assign)(Effect& effect, int32_t value);
};

template <class Effect>
struct Description {
    int32_t id; ///< stored in project files
    const char* name;
    // Both answers are handed to the caller unchanged by Module::answer.
    uint64_t resetAnswer;
    uint64_t applyAnswer = 0;
    std::vector<Parameter<Effect>> parameters = {};
};

template <class Effect>
std::vector<uint8_t> blockOf(const Effect& effect)
{
    const auto bytes = std::bit_cast<std::array<uint8_t, sizeof effect>>(effect);
    return {bytes.begin(), bytes.end()};
}

/// A short block changes only the leading values.
template <class Effect>
void readBlock(Effect& effect, std::span<const uint8_t> block)
{
    // Starts from the present bytes, so what the block does not reach survives: four bytes given
    // to an UnsharpMask replace the radius and keep the threshold. Bytes beyond the size of the
    // effect are ignored.
    auto bytes = std::bit_cast<std::array<uint8_t, sizeof effect>>(effect);
    std::copy_n(block.begin(), std::min(block.size(), bytes.size()), bytes.begin());
    effect = std::bit_cast<Effect>(bytes);
}

// Curves have point lists of varying length and need their own format. As non-templates, this
// overload and the readBlock below win over the templates when Module holds a _CurveStruct.
std::vector<uint8_t> blockOf(const _CurveStruct& curves)
{
    return curves.block();
}

void readBlock(_CurveStruct& curves, std::span<const uint8_t> block)
{
    // A refused block leaves the curves as they were, so the result is not needed here.
    curves.readBlock(block);
}

uint64_t addressOf(const void* object)
{
    return reinterpret_cast<uint64_t>(object);
}

/// Keeps one effect's values between messages, and whatever its answers point to.
template <class Effect>
class Module {
public:
    explicit Module(Description<Effect> description) : description_(std::move(description)) {}

    // The slot works in both directions: for setValues it brings the address of the parameters and
    // is left untouched, for other messages it receives the answer. Without a slot nothing
    // happens, not even an apply.
    void receive(EffectMessage message, const _EffectRecord* record, uint64_t* slot)
    {
        if (!slot)
            return;
        if (message == EffectMessage::setValues)
            setValues(reinterpret_cast<const vlx::RawFilterParams*>(*slot)); // NOLINT(performance-no-int-to-ptr)
        else
            *slot = answer(message, record);
    }

private:
    // runDialog, apply and applyDescribed need a record; the other messages do not look at it.
    // Answers that are addresses point into members of this object, so they stay usable after the
    // return, until the same message is sent again.
    uint64_t answer(EffectMessage message, const _EffectRecord* record)
    {
        switch (message) {
        case EffectMessage::runDialog:
            return DoParameters(*record, values_);
        case EffectMessage::hasDialog:
            return true;
        case EffectMessage::reset:
            values_ = {};
            return description_.resetAnswer;
        case EffectMessage::apply:
            values_.apply(*record);
            return description_.applyAnswer;
        case EffectMessage::name:
            // Kept in a member because the answer is the address of its characters; a local string
            // would be gone on return.
            name_ = QObject::tr(description_.name).toStdWString();
            return addressOf(name_.c_str());
        case EffectMessage::describe:
            describe();
            return addressOf(&batch_);
        case EffectMessage::applyDescribed:
            // An effect without parameters changes no pixel here but still gives its usual answer.
            if (!description_.parameters.empty())
                describedValues().apply(*record);
            return description_.applyAnswer;
        case EffectMessage::getValues:
            // raw_ points into block_, so the block is built first and both are members that
            // outlast the call.
            block_ = blockOf(values_);
            raw_ = {description_.id, uint32_t(block_.size()), block_.data()};
            return addressOf(&raw_);
        default:
            return 0;
        }
    }

    void setValues(const vlx::RawFilterParams* raw)
    {
        // Null parameters or null data leave the values as they are.
        if (raw && raw->data)
            readBlock(values_, {raw->data, raw->length});
    }

    // Fills batch_ with the parameters and their initial values, not with the current values_. The
    // caller gets its address, and describedValues later reads the entries back from the same
    // place, including any changes made there.
    void describe()
    {
        // Clearing sets count back to 0; otherwise a second call would append after the first
        // call's entries.
        batch_ = {};
        batch_.id = description_.id;
        for (const Parameter<Effect>& parameter : description_.parameters) {
            _BatchParam& entry = batch_.parameters[batch_.count++];
            entry.min = parameter.min;
            entry.max = parameter.max;
            entry.value = parameter.initial;
            // Cuts off a name that is too long and still ends it with a zero. The temporary UTF-8
            // text lives just long enough for this copy.
            qstrncpy(entry.name, qUtf8Printable(QObject::tr(parameter.name)), sizeof entry.name);
        }
        // Covers only the part in use: it ends before count when there are no parameters, and
        // after the last filled entry otherwise.
        batch_.size =
            int32_t(batch_.count == 0 ? offsetof(_BatchRecord, count)
                                      : offsetof(_BatchRecord, parameters) + batch_.count * sizeof(_BatchParam));
    }

    // Works on a copy, so applying described values does not alter values_, and members without a
    // parameter keep their current setting. Entries are matched by position, so describe has to
    // run first and both must follow the order in description_.
    Effect describedValues() const
    {
        Effect effect = values_;
        for (size_t i = 0; i < description_.parameters.size(); ++i)
            description_.parameters[i].assign(effect, batch_.parameters[i].value);
        return effect;
    }

    const Description<Effect> description_;
    Effect values_;
    std::wstring name_;
    _BatchRecord batch_;
    std::vector<uint8_t> block_;
    vlx::RawFilterParams raw_;
};

// The parameter order is the order of the batch entries. Gamma is given in hundredths and never
// falls below 0.25: 100 becomes 1, while 10 and 0 both become 0.25.
Module<BrightnessContrast> brightness({
    .id = 6,
    .name = QT_TRANSLATE_NOOP("QObject", "Helligkeit/Kontrast"),
    .resetAnswer = 7,
    .parameters =
        {
            {QT_TRANSLATE_NOOP("QObject", "Kontrast"), -127, 128, 0,
             [](BrightnessContrast& effect, int32_t value) { effect.contrast = value; }},
            {QT_TRANSLATE_NOOP("QObject", "Helligkeit"), -255, 255, 0,
             [](BrightnessContrast& effect, int32_t value) { effect.brightness = value; }},
            {QT_TRANSLATE_NOOP("QObject", "Gamma"), 0, 250, 100,
             [](BrightnessContrast& effect, int32_t value) { effect.gamma = std::max(0.25f, float(value) / 100); }},
        },
});

// This effect and the next two list no parameters, so describe reports a count of 0 and
// applyDescribed does nothing to the image.
Module<_CurveStruct> toneCurve({.id = 102, .name = QT_TRANSLATE_NOOP("QObject", "Tonkurve"), .resetAnswer = 7});
Module<Levels> levels({.id = 101, .name = QT_TRANSLATE_NOOP("QObject", "Ebenenausgleich"), .resetAnswer = 7});
Module<ColourBalance> balance({.id = 100, .name = QT_TRANSLATE_NOOP("QObject", "Farbausgleich"), .resetAnswer = 7});

// The parameter's range matches the three strengths that Sharpen::apply accepts; any other value
// would merely copy the area.
Module<Sharpen> sharpen({
    .id = 13,
    .name = QT_TRANSLATE_NOOP("QObject", "Schärfen"),
    .resetAnswer = 2,
    .parameters =
        {
            {QT_TRANSLATE_NOOP("QObject", "Schärfen (Stärke)"), 0, 2, 0,
             [](Sharpen& effect, int32_t value) { effect.strength = value; }},
        },
});

// The only effect here that answers an apply with 1; the others keep the default of 0. Batch
// callers are offered whole radii up to 30, although the effect itself goes up to maxRadius.
Module<UnsharpMask> unsharpMask({
    .id = 12,
    .name = QT_TRANSLATE_NOOP("QObject", "Unscharfmaske"),
    .resetAnswer = 0,
    .applyAnswer = 1,
    .parameters =
        {
            {QT_TRANSLATE_NOOP("QObject", "Radius"), 1, 30, 2,
             [](UnsharpMask& effect, int32_t value) { effect.radius = float(value); }},
            {QT_TRANSLATE_NOOP("QObject", "Grenzwert"), 0, 255, 0,
             [](UnsharpMask& effect, int32_t value) { effect.threshold = value; }},
        },
});

} // namespace
} // namespace velfx

extern "C" {

// Every entry point passes its arguments to one module that lives as long as the library is
// loaded, so values set by one message are still there for the next. C linkage keeps the exported
// names free of C++ decoration.
Q_DECL_EXPORT void FXEntry(EffectMessage message, _EffectRecord* record, uint64_t* answer)
{
    velfx::brightness.receive(message, record, answer);
}

Q_DECL_EXPORT void FXEntry2(EffectMessage message, _EffectRecord* record, uint64_t* answer)
{
    velfx::toneCurve.receive(message, record, answer);
}

Q_DECL_EXPORT void FXEntry3(EffectMessage message, _EffectRecord* record, uint64_t* answer)
{
    velfx::levels.receive(message, record, answer);
}

Q_DECL_EXPORT void FXEntry4(EffectMessage message, _EffectRecord* record, uint64_t* answer)
{
    velfx::balance.receive(message, record, answer);
}

Q_DECL_EXPORT void FXEntry5(EffectMessage message, _EffectRecord* record, uint64_t* answer)
{
    velfx::sharpen.receive(message, record, answer);
}

Q_DECL_EXPORT void FXEntry6(EffectMessage message, _EffectRecord* record, uint64_t* answer)
{
    velfx::unsharpMask.receive(message, record, answer);
}
}
