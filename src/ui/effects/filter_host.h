#pragma once

#include "files/effects/effect_interface.h"

#include <QString>

#include <map>
#include <vector>

class QAction;
class QMenu;

namespace vlx {
class ImgHistory;
class PanoramaBase;
} // namespace vlx

/// One call of an effect: an image, the area to process and, for applying, where the result goes.
struct _PICINFOQT {
    const vlx::tbaseImageProperties* image = nullptr; ///< in memory or a stream image; only read
    const vlx::PanoramaBase* panorama = nullptr;      ///< for the colours of a preview; may be null
    int top = 0;
    int bottom = INT32_MAX;         ///< inclusive
    uint8_t* destination = nullptr; ///< the packed rows from `top` to `bottom`
};

/// The program's side of the filter library. Effects are named by the data of their menu actions; an unknown number
/// gives false, 0 or null without a call into the library. One call at a time, on the user-interface thread.
class PFilters {
public:
    static constexpr int firstEffectId = 1801;

    /// Loads the library from the program's folder and adds an action per effect to `menu`; choosing one calls
    /// `triggered` with its number. `window` owns the actions and is the parent of the dialogs.
    PFilters(QMenu* menu, QWidget* window, const std::function<void(int id)>& triggered);

    /// 0 if the library is missing, which the caller reports.
    int effectCount() const { return int(effects_.size()); }
    /// The system's reason where the library was there but could not be loaded, such as under a tight memory limit.
    const QString& loadProblem() const { return loadProblem_; }

    /// The actions of the tone and colour effects, which come before the separator.
    const std::vector<QAction*>& firstActions() const { return firstActions_; }

    QString Name(int id) const;
    bool HasParameters(int id);

    /// Runs the effect's dialog on the job's image; 1 if the user accepted.
    int Parameters(int id, const _PICINFOQT& job);
    int Effect(int id, const _PICINFOQT& job);
    int getFXReach(int id);
    _BatchRecord* GetBatchPtr(int id);

    /// The number of the effect that stores its values under `filterId`, or 0.
    int effectOfStoredId(int filterId) const;

    /// `params` borrows the library's bytes until the next call for that effect.
    bool getParams(int id, vlx::RawFilterParams* params);
    bool setParams(const vlx::RawFilterParams* params);

    /// Runs the effect with its current values over all of `image`, keeps the transparency, reports progress, and
    /// appends the step to `history` unless that is null.
    bool applyFilter(const vlx::PanoramaBase* panorama, vlx::tbaseImageProperties& image, vlx::ImgHistory* history,
                     int id);

    /// Lets the engine replay the effects of edit histories through this host, for as long as it lives.
    void serve(vlx::_PanoramaInterface& table);

private:
    struct Entry {
        EffectEntry function;
        QString name;
    };

    void AddFX(const QString& path, QMenu* menu, const std::function<void(int id)>& triggered);
    void initRecord(const _PICINFOQT& job);
    uint64_t send(int id, EffectMessage message, uint64_t input = 0);

    QWidget* window_;
    _EffectRecord record_;
    std::map<int, Entry> effects_;
    std::map<int, int> batchIds_; ///< stored identifier to effect number
    std::vector<QAction*> firstActions_;
    QString loadProblem_;
};
