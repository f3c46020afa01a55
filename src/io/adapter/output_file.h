#pragma once

#include "io/bytes.h"

#include <QTemporaryFile>

namespace vlx::io {

/// A file that grows beside its target and replaces it on commit(). Without a commit it vanishes, which also makes
/// it a scratch file on the target's drive. Where the file system allows it, the file has no name until then, so
/// that a killed program leaves nothing behind either. Every failure throws.
class OutputFile {
public:
    /// The system's error number of the first file operation that failed on this thread since the last call, 0 for
    /// none.
    static int takeSystemError();
    /// Keeps `errno` as such an error, also for a codec that writes to device() and finds that a write failed.
    static void keepSystemError();

    explicit OutputFile(const QString& target);

    void write(ByteView bytes);
    /// Replaces bytes written earlier, and goes on where it was.
    void overwrite(int64_t position, ByteView bytes);
    /// Appends everything that `other` holds.
    void append(OutputFile& other);
    void seek(int64_t position);
    int64_t position() const { return file_.pos(); }
    void commit();

    const QString& target() const { return target_; }
    /// For codecs that do their own seeking and reading, and check their own writes.
    QFile& device() { return file_; }

private:
    QString target_;
    QTemporaryFile file_;
    bool failed_ = false; ///< some codecs swallow what is thrown while they close
};

} // namespace vlx::io
