/*
 * Answers the caller's commands through one static exporter, so that they share state from call to
 * call. `prepare` settles the output path and the options, with the dialog unless the record
 * forbids it, and keeps the options as a settings block; `write` then applies that block and hands
 * the record to `writePage`. Both report through `parameter`, while `export_applet` itself returns
 * 0.
 */
#include "viewer/export_dialog.h"
#include "viewer/page_writer.h"
#include "viewer/viewer_settings.h"

#include <cerrno>

namespace quorfx {
namespace {

/// What the library remembers from one command to the next.
class Exporter {
public:
    void run(AppletCommand command, _AppletRecord& record, void* parameter)
    {
        // What `parameter` points to depends on the command: an `AppletResult` for `prepare` and
        // `write`, a block pointer for the settings commands. So `block` may be used only in the
        // cases of the latter.
        auto* const block = static_cast<const uint8_t**>(parameter);
        switch (command) {
        case AppletCommand::prepare:
            *static_cast<AppletResult*>(parameter) = prepare(record);
            break;
        case AppletCommand::write:
            *static_cast<AppletResult*>(parameter) = write(record);
            break;
        case AppletCommand::setSettings:
        case AppletCommand::setSettings2:
            (command == AppletCommand::setSettings ? settings_ : settings2_) = copyOfBlock(*block);
            break;
        // The caller gets a pointer into the stored array, not a copy. It holds only until that
        // block is replaced, by a set command or by a `prepare` that is not cancelled.
        case AppletCommand::getSettings:
        case AppletCommand::getSettings2:
            *block = reinterpret_cast<const uint8_t*>(
                (command == AppletCommand::getSettings ? settings_ : settings2_).constData());
            break;
        case AppletCommand::releaseSettings:
        case AppletCommand::releaseSettings2:
            *block = nullptr;
            break;
        }
    }

private:
    [[nodiscard]] static bool store(const QString& path, wchar_t* buffer)
    {
        // Strictly less, to leave room for the closing zero. A path that does not fit becomes an
        // empty string, not a shortened one.
        const bool fits = size_t(path.size()) < _AppletRecord::pathCapacity;
        buffer[fits ? path.toWCharArray(buffer) : 0] = 0;
        return fits;
    }

    AppletResult prepare(_AppletRecord& record)
    {
        const QString proposal = QString::fromWCharArray(record.outputPath);
        // The dialog writes into its record even if the user then cancels, so it works on a copy.
        _AppletRecord chosen = record;
        applySettingsBlock(settings_, chosen);
        QString page = pagePath(proposal);

        interactive_ = !record.noDialog;
        cancelled_ = interactive_ && !ExportDialog(chosen).edit(page);
        if (cancelled_) {
            // The caller keeps the HTML path as the project's output name, so an earlier choice must stay.
            record.outputPath[0] = 0;
            return store(isPageName(proposal) ? proposal : QString(), record.htmlPath) ? AppletResult::success
                                                                                       : AppletResult::writeFailed;
        }

        record = chosen;
        settings_ = settingsBlock(record);
        settings2_ = blockOf();
        return store(page, record.outputPath) && store(page, record.htmlPath) ? AppletResult::success
                                                                              : AppletResult::writeFailed;
    }

    AppletResult write(_AppletRecord& record)
    {
        // A cancel is no failure: nothing is written and the caller sees success.
        if (cancelled_)
            return AppletResult::success;
        if (!record.image || !record.outputPath[0])
            return AppletResult::writeFailed;

        if (interactive_)
            record.progressShow(0);
        AppletResult result = AppletResult::writeFailed;
        record.systemError = 0;
        try {
            // `setSettings` may have replaced the block since `prepare`, so it is applied again.
            applySettingsBlock(settings_, record);
            result = writePage(record, QString::fromWCharArray(record.outputPath));
        } catch (const std::bad_alloc&) {
            // Reported as a failed write; no exception may cross the interface.
            record.systemError = ENOMEM;
        }
        if (interactive_)
            record.progressClose();
        return result;
    }

    QByteArray settings_ = blockOf();
    QByteArray settings2_ = blockOf();
    bool interactive_ = false;
    bool cancelled_ = false;
};

} // namespace
} // namespace quorfx

int export_applet(AppletCommand command, _AppletRecord* record, void* parameter)
{
    static quorfx::Exporter exporter;
    exporter.run(command, *record, parameter);
    return 0;
}
