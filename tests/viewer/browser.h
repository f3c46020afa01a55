#pragma once

#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace vlx::test {

/// A headless Chromium with one tab of a fixed size, driven through its debugging pipe. Throws if it stops answering.
class Browser {
public:
    explicit Browser(QSize size);
    ~Browser();

    /// Each of these returns once the page has drawn itself and its pictures have loaded.
    void open(const QUrl& address);
    void dragMouse(QPoint from, QPoint to);
    void dragFinger(QPoint from, QPoint to);
    void click(QPoint position) { dragMouse(position, position); }
    /// With no button held, as a pointer passes over the page.
    void moveMouse(QPoint to);

    QJsonValue evaluate(const QString& script);
    QImage screenshot();

    /// The exceptions that the page's scripts have thrown.
    const QStringList& errors() const { return errors_; }

private:
    QJsonObject call(const QString& method, const QJsonObject& parameters = {});
    QJsonObject receive();
    void settle();

    QTemporaryDir profile_;
    QProcess process_;
    QByteArray received_;
    QString tab_;
    int lastCall_ = 0;
    bool loaded_ = false;
    QStringList errors_;
};

} // namespace vlx::test
