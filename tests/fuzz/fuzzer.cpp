// The entry points of libFuzzer; scripts/fuzz drives them.

#include "core/io/atomic_file.h"
#include "fuzz/readers.h"
#include "support/running_engine.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Null until the initializer, which libFuzzer runs before the first input, has set it.
const vlx::fuzz::Bench* bench = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Static, so that these last for all inputs; they are built in this order, the application
    // first.
    static const QCoreApplication application(*argc, *argv);
    static const vlx::test::RunningEngine engine;
    static const vlx::fuzz::Bench chosen(qgetenv("READER").toStdString());
    bench = &chosen;

    const QDir corpus(qEnvironmentVariable("CORPUS"));
    for (size_t i = 0; i < chosen.samples.size(); ++i)
        if (!vlx::replaceFile(corpus.filePath(QString("sample%1").arg(i)).toStdWString(), chosen.samples[i]))
            qFatal("The corpus folder cannot be written");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    bench->feed({data, size});
    return 0;
}
