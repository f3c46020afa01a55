#pragma once

#include <QTemporaryDir>

#include <string>

namespace vlx::test {

/// An empty folder that disappears with its contents at the end of a test.
class ScratchFolder {
public:
    /// The folder, ending in "/".
    std::wstring path() const { return file(""); }
    std::wstring file(const QString& name) const { return qfile(name).toStdWString(); }
    QString qfile(const QString& name) const { return folder_.path() + '/' + name; }

private:
    QTemporaryDir folder_;
};

} // namespace vlx::test
