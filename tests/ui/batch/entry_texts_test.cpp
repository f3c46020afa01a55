/*
 * Pins down the texts that a batch entry shows after a run. The reason for a failed save has to
 * reach both the info text and the tooltip, escaped for HTML, and only while the entry's code says
 * that saving failed. Error codes are checked against their German sentences.
 */
#include "ui/batch/entry_texts.h"

#include <gtest/gtest.h>

namespace batch {
namespace {

using vlx::BatchRenderEntry;
using vlx::tRenderError;

TEST(EntryTexts, AFailedSaveGivesTheReasonThatTheSystemGave)
{
    BatchRenderEntry entry;
    entry.result = vlx::tBatchResult::finished;
    entry.errorCode = tRenderError::saveError;
    entry.settings.ldrFileName = L"/full/<pano>.jpg";
    entry.saveProblem = L"/full/<pano>.jpg: No space left on device";
    const auto unchanged = [](const QString& name) { return name; };
    // The angle brackets in the file name make the escaping visible: `<pano>` has to arrive as
    // `&lt;pano&gt;`, while the `<br>` stays markup.
    const QString said = "Fehler beim Schreiben!<br>/full/&lt;pano&gt;.jpg: No space left on device";
    EXPECT_TRUE(toInfoText(entry, "#000000", unchanged).contains(said));
    EXPECT_TRUE(toTooltip(entry).contains(said));

    // A later refusal of the project has nothing to do with the save of the run before.
    entry.errorCode = tRenderError::noValidPanorama;
    // saveProblem is still filled here, so the code has to decide.
    EXPECT_FALSE(toInfoText(entry, "#000000", unchanged).contains("No space left"));
}

TEST(EntryTexts, ARenderThatRanOutOfMemoryOrTemporaryDiskSpaceSaysWhich)
{
    const std::pair<tRenderError, QString> cases[] = {
        {tRenderError::notEnoughMemory, "Nicht genug Arbeitsspeicher!"},
        {tRenderError::notEnoughTempSpace, "Nicht genug temporärer Speicherplatz auf der Festplatte!"},
        {tRenderError::unspecifiedError, "unbestimmter Fehler!"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(errorCodeToDescriptiveString(code), text) << int(code);
}

} // namespace
} // namespace batch
