// bench_shoot FOLDER HFOV PITCH:COUNT...
// Photographs the generated scene in rows around the horizon, as upright JPEG files of twelve megapixels.

#include "on_threads.h"
#include "support/scene.h"

#include <QCoreApplication>
#include <QDir>

using vlx::test::Camera;

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name counts as well, so four arguments mean at least one row.
    if (arguments.size() < 4)
        qFatal("usage: bench_shoot FOLDER HFOV PITCH:COUNT...");

    std::vector<Camera> cameras;
    for (const QString& row : arguments.mid(3)) {
        // A row "-30:8" gives a pitch of -30 and eight cameras, with 360 / 8 = 45 degrees passed
        // on to row().
        const Camera first{.width = 3000,
                           .height = 4000,
                           .pitch = row.section(':', 0, 0).toDouble(),
                           .hfov = arguments[2].toDouble(),
                           .vignetting = 0.2};
        const int count = row.section(':', 1, 1).toInt();
        std::ranges::copy(vlx::test::row(first, count, 360.0 / count), std::back_inserter(cameras));
    }

    const QDir folder(arguments[1]);
    // Shared by all threads and only ever changed to false, so a single failed save decides the
    // exit code.
    std::atomic<bool> saved = true;
    onThreads(int(cameras.size()), [&](int i) {
        constexpr int quality = 92;
        // The number is the index over all rows together, so no row overwrites another's files.
        const QString path = folder.filePath(QString::asprintf("%03d.jpg", i));
        // Each job builds a scene of its own instead of sharing one between threads.
        if (!vlx::test::Scene().photograph(cameras[i]).save(path, nullptr, quality))
            saved = false;
    });
    return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}
