/*
 * Loads a library of image effects, gives each a number and a menu action, and runs them by
 * sending messages to their entry functions. The library gets at pixels and colours through
 * callbacks in one shared record. Those for lines find their image in currentJob, so initRecord
 * must run before a message that processes pixels. applyFilter works through an image in bands and
 * delays writing them back, because later bands still read the unfiltered rows above them.
 */
#include "ui/effects/filter_host.h"

#include "color/icc/color_management.h"
#include "core/stream/stream_image.h"
#include "formats/host/image_formats.h"
#include "model/engine/panorama_base.h"
#include "ui/widgets/appearance/dpi_scale.h"

#include <QApplication>
#include <QLibrary>
#include <QMenu>

#include <deque>

namespace {

using vlx::VxRenderer::StreamImage;

constexpr int effectsBeforeSeparator = 4;
// Rows filtered per call. Together with blocksHeldBack it decides how many rows above a band are
// still unfiltered: 2 x 16 = 32, which covers the 30 that are needed. Smaller bands need more of
// them held back.
constexpr int blockRows = 16;

/// The unsharp mask reads up to 30 rows above the one it writes, so that many must stay unfiltered.
constexpr size_t blocksHeldBack = 2;

/// The line callbacks of the record carry no context.
_PICINFOQT currentJob;

bool isStream(const vlx::tbaseImageProperties& image)
{
    return image.storage() == vlx::tbaseImageProperties::Storage::stream;
}

void* getSourceLine(int row, bool /*readOnly*/)
{
    // The job promises only to read the image, but getLine needs a mutable object. Stream rows are
    // therefore requested as read-only.
    auto& image = const_cast<vlx::tbaseImageProperties&>(*currentJob.image);
    return isStream(image) ? static_cast<StreamImage&>(image).getLine(row, /*readOnly=*/true)
                           : static_cast<vlx::tbaseImageData&>(image).getLine(row);
}

// Only rows of a stream image are locked by getSourceLine; those in memory need no release.
void unlockSourceLine(int row)
{
    if (isStream(*currentJob.image))
        static_cast<const StreamImage*>(currentJob.image)->unlockLine(row);
}

void* getDestinationLine(int row, bool /*readOnly*/)
{
    // The buffer begins at the job's first row, not at row 0: with top 48, row 50 lies two rows
    // into it.
    return currentJob.destination + (row - currentJob.top) * currentJob.image->rowBytes();
}

void applyDisplayCMSCb(void* colours, void* image, int x0, int y0, int x1, int y1, bool parallel)
{
    // A job without a panorama has no colour management, and its pixels then stay unconverted.
    if (colours)
        static_cast<vlx::ColorManagement*>(colours)->applyRGBA8iDisplayTransform(static_cast<QImage*>(image),
                                                                                 {x0, y0, x1, y1}, parallel);
}

void applyDisplayCMSLineCb(void* colours, uint8_t* line, int count)
{
    if (colours)
        static_cast<vlx::ColorManagement*>(colours)->applyLDRGammaToDisplayTransformLine(line, line, 0, count);
}

/// Filtered rows that wait to be written back.
struct Block {
    int top = 0;
    std::vector<uint8_t> pixels;
};

void writeBack(const Block& block, vlx::tbaseImageProperties& image)
{
    vlx::dispatchRgba(image.pixelType(), [&]<class P>(P) {
        // The last band can reach past the image: at a height of 40, the band from 32 ends at 40
        // instead of 48. Rows are independent, so they can be copied in parallel.
        vlx::parallelFor(block.top, std::min(block.top + blockRows, image.height()), [&](int y) {
            const auto* filtered = reinterpret_cast<const P*>(block.pixels.data() + (y - block.top) * image.rowBytes());
            const auto row = isStream(image) ? vlx::LockedRow<P>(static_cast<StreamImage&>(image), y)
                                             : vlx::LockedRow<P>(static_cast<vlx::tbaseImageData&>(image), y);
            // Copies three channels and leaves the fourth as it is in the image, which preserves
            // the transparency whatever the filter wrote there.
            for (int x = 0; x < image.width(); ++x)
                std::copy_n(filtered[x].c, 3, row[x].c);
        });
    });
}

} // namespace

PFilters::PFilters(QMenu* menu, QWidget* window, const std::function<void(int id)>& triggered) : window_(window)
{
    record_.parent = window;
    // These five give neutral answers. Progress is reported per band by applyFilter instead, and a
    // filter that asks whether to abort is told 0.
    record_.progress = [](int, int) {};
    record_.abort = [] { return 0; };
    record_.color = [](int) { return 0; };
    record_.gradient = [](uint32_t*) {};
    record_.themeMgr = [](void*) {};
    record_.getSrcLine = getSourceLine;
    record_.unlockSrcLine = unlockSourceLine;
    record_.displayCMS = applyDisplayCMSCb;
    record_.displayCMSLine = applyDisplayCMSLineCb;
    record_.queryDpiScale = [] { return getDpiScale(); };
    record_.applyDpiScale = dpiScale;
    record_.convertLine = ImageFormats::convertLine;
    // Comes last, because loading already sends messages that hand the record to the library.
    AddFX(QApplication::applicationDirPath() + "/libvelfx.so.1", menu, triggered);
}

void PFilters::AddFX(const QString& path, QMenu* menu, const std::function<void(int id)>& triggered)
{
    // Destroying a QLibrary does not unload the library, so the entry functions remain valid after
    // this object is gone.
    QLibrary library(path);
    if (!library.load()) {
        loadProblem_ = library.errorString();
        return;
    }
    for (int number = 1;; ++number) {
        // The first symbol has no number: FXEntry, FXEntry2, FXEntry3 and so on. The first gap
        // ends the search, so later entries would not be found.
        const QByteArray symbol = "FXEntry" + (number == 1 ? QByteArray() : QByteArray::number(number));
        const auto function = reinterpret_cast<EffectEntry>(library.resolve(symbol));
        if (!function)
            return;

        // Taken before the entry is added, so the effects count up from 1801 and the third one
        // gets 1803.
        const int id = firstEffectId + effectCount();
        // The entry must be in the map, with its function set, before the first send, which looks
        // the effect up by number.
        Entry& entry = effects_[id];
        entry.function = function;
        // A filter answers a message with a number, which is the address of the answer where there is one.
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        entry.name = QString::fromWCharArray(reinterpret_cast<const wchar_t*>(send(id, EffectMessage::name)));
        send(id, EffectMessage::reset);
        // An effect without a description still gets its action, but no stored step can be matched
        // to it.
        if (const _BatchRecord* description = GetBatchPtr(id))
            batchIds_[description->id] = id;

        auto* action = new QAction(entry.name, window_);
        action->setData(id);
        QObject::connect(action, &QAction::triggered, action, [triggered, id] { triggered(id); });
        menu->addAction(action);
        // The count already includes this effect, so the first four actions are collected and the
        // separator follows the fourth.
        if (effectCount() <= effectsBeforeSeparator)
            firstActions_.push_back(action);
        if (effectCount() == effectsBeforeSeparator)
            menu->addSeparator();
    }
}

void PFilters::initRecord(const _PICINFOQT& job)
{
    // The line callbacks read this copy. It holds pointers, so the image and the destination must
    // outlive the call to the effect.
    currentJob = job;
    record_.width = record_.right = job.image->width();
    record_.height = job.image->height();
    record_.pixelType = job.image->pixelType();
    record_.top = job.top;
    record_.bottom = std::min(job.bottom, record_.height);

    // The filter adds the row's offset to this address itself, so it lies where row 0 would, outside the band that is
    // held; only integers may point there.
    record_.destinationBase =
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        job.destination ? reinterpret_cast<void*>(uintptr_t(job.destination) - job.top * job.image->rowBytes())
                        : nullptr;
    // Without a destination, as when only a dialog runs, both destination callbacks are null. With
    // one, unlocking does nothing, since the target is plain memory.
    record_.getDstLine = job.destination ? getDestinationLine : nullptr;
    record_.unlockDstLine = job.destination ? +[](int) {} : nullptr;

    vlx::ColorManagement* colours = job.panorama ? job.panorama->colorManagement.get() : nullptr;
    record_.displayContext = colours;
    // Lines are treated as default sRGB when no panorama supplies its own colours.
    record_.lineCMS = colours ? &colours->internalCMS : &vlx::InternalCMS::default_sRGB;
    record_.lineToneMap =
        job.panorama ? const_cast<vlx::hdr::PostProcessTonemap*>(&job.panorama->postProcess) : nullptr;
}

// Carries the input and the answer in the same slot. An effect that does not touch the slot thus
// returns the input, which by default is 0 and reads as "no" or null.
uint64_t PFilters::send(int id, EffectMessage message, uint64_t input)
{
    const auto effect = effects_.find(id);
    if (effect == effects_.end())
        return 0;
    // Reading and setting values involve no image, so these messages go without the record and
    // need no initRecord.
    const bool withoutRecord = message == EffectMessage::getValues || message == EffectMessage::setValues;
    uint64_t slot = input;
    effect->second.function(message, withoutRecord ? nullptr : &record_, &slot);
    return slot;
}

QString PFilters::Name(int id) const
{
    return effects_.contains(id) ? effects_.at(id).name : QString();
}

bool PFilters::HasParameters(int id)
{
    return send(id, EffectMessage::hasDialog) != 0;
}

int PFilters::Parameters(int id, const _PICINFOQT& job)
{
    initRecord(job);
    return int(send(id, EffectMessage::runDialog));
}

int PFilters::Effect(int id, const _PICINFOQT& job)
{
    initRecord(job);
    return int(send(id, EffectMessage::apply));
}

int PFilters::getFXReach(int id)
{
    // The answer is in the upper 16 bits, and the cast keeps its sign: 30 * 65536 + 16 gives 30.
    // An effect that leaves the input of 16 in place gives 0.
    return int32_t(send(id, EffectMessage::reach, blockRows)) >> 16;
}

_BatchRecord* PFilters::GetBatchPtr(int id)
{
    return reinterpret_cast<_BatchRecord*>(send(id, EffectMessage::describe)); // NOLINT(performance-no-int-to-ptr)
}

int PFilters::effectOfStoredId(int filterId) const
{
    // 0 can stand for "not found" because effect numbers start at 1801.
    return batchIds_.contains(filterId) ? batchIds_.at(filterId) : 0;
}

bool PFilters::getParams(int id, vlx::RawFilterParams* params)
{
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    const auto* answer = reinterpret_cast<const vlx::RawFilterParams*>(send(id, EffectMessage::getValues));
    // Copies the structure itself; without an answer `params` keeps its old content.
    if (answer)
        *params = *answer;
    return answer != nullptr;
}

bool PFilters::setParams(const vlx::RawFilterParams* params)
{
    const int id = params ? effectOfStoredId(params->filterId) : 0;
    // For null or an unknown filter the number is 0, which no effect has, so send returns without
    // calling the library.
    send(id, EffectMessage::setValues, reinterpret_cast<uint64_t>(params));
    return id != 0;
}

bool PFilters::applyFilter(const vlx::PanoramaBase* panorama, vlx::tbaseImageProperties& image,
                           vlx::ImgHistory* history, int id)
{
    if (!effects_.contains(id))
        return false;

    std::deque<Block> pending;
    for (int top = 0; top < image.height(); top += blockRows) {
        Block block;
        // Before the band at row 48 is filtered, rows 0 to 15 are written back, while those from
        // 16 to 47 still hold their original pixels in the image. The written block's buffer is
        // then reused.
        if (pending.size() > blocksHeldBack) {
            block = std::move(pending.front());
            pending.pop_front();
            writeBack(block, image);
        }
        block.top = top;
        // Always room for full bands, even where the image ends earlier; writeBack skips the
        // surplus rows.
        block.pixels.resize(blockRows * image.rowBytes());
        Effect(id, {&image, panorama, top, top + blockRows - 1, block.pixels.data()});
        pending.push_back(std::move(block));
        vlx::PanoInterface->progressProcs.setProgress(double(top) / image.height());
    }
    // Up to three bands are left, and they can go now that no filter call will read the image
    // again.
    for (const Block& block : pending)
        writeBack(block, image);

    // Recorded after the run, and only for effects that report values of non-zero length.
    if (vlx::RawFilterParams params; history && getParams(id, &params) && params.length > 0)
        history->addFilter(params);
    // Stream errors are not checked per band but once here; an image in memory always counts as a
    // success.
    return !isStream(image) || !static_cast<StreamImage&>(image).getErrorStatus();
}

void PFilters::serve(vlx::_PanoramaInterface& table)
{
    table.filterGetID = [this](int filterId) { return effectOfStoredId(filterId); };
    table.filterGetParams = [this](int id, vlx::RawFilterParams* params) { return getParams(id, params); };
    table.filterSetParams = [this](const vlx::RawFilterParams* params) { setParams(params); };
    // A replayed step comes from a history already, so none is passed and it is not added twice.
    // The result of applyFilter is dropped here.
    table.filterApply = [this](int id, vlx::tbaseImageProperties* image) { applyFilter(nullptr, *image, nullptr, id); };
}
