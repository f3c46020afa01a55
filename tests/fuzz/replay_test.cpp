/*
 * Feeds each reader its last sample and then its recorded inputs, passing when nothing crashes or
 * throws.
 */
#include "core/io/atomic_file.h"
#include "fuzz/readers.h"

#include <QDir>
#include <gtest/gtest.h>

namespace vlx::fuzz {
namespace {

TEST(Readers, SurviveTheInputsThatOnceHarmedThem)
{
    for (const Reader& reader : Bench::allReaders()) {
        SCOPED_TRACE(reader.name);
        const Bench bench(reader.name);
        ASSERT_FALSE(bench.samples.empty());
        bench.feed(bench.samples.back());

        const QDir findings(QStringLiteral(FINDINGS_FOLDER "/") + QLatin1String(reader.name.data()));
        // A reader without a findings folder gets an empty list here and is tested on its sample
        // alone.
        for (const QFileInfo& finding : findings.entryInfoList(QDir::Files))
            bench.feed(readFile(finding.filePath().toStdWString()).value());
    }
}

} // namespace
} // namespace vlx::fuzz
