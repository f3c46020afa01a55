/*
 * Runs Chromium as a child process and talks to it in JSON messages, each ended by a zero byte.
 * call() sends a numbered request and reads through receive() until the answer with that number
 * arrives; on the way receive() notes script exceptions and load events. Nothing is read between
 * calls, so an event becomes known only when a later call fetches it. Navigation and input end in
 * settle(), so a screenshot taken next shows their effect.
 */
#include "viewer/browser.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <stdexcept>
#include <unistd.h>

namespace vlx::test {

Browser::Browser(QSize size)
{
    // The browser listens on descriptor 3 and answers on 4.
    QStringList arguments{"-c",
                          R"(exec chromium "$@" 3<&0 4>&1 >/dev/null 2>&1)",
                          "sh",
                          "--remote-debugging-pipe",
                          "--headless",
                          "--disable-gpu",
                          "--disable-quic",
                          "--no-first-run",
                          "--disable-background-networking",
                          "--disable-component-update",
                          "--disable-sync",
                          "--disable-dev-shm-usage",
                          "--user-data-dir=" + profile_.path()};
    // Chromium refuses to run as root with its sandbox on.
    if (geteuid() == 0)
        arguments << "--no-sandbox";
    // The shell copies its own input and output to 3 and 4 before it sends the output to
    // /dev/null; the other way round, the answers would be lost. The argument "sh" becomes $0, so
    // "$@" starts with the first option.
    process_.start("sh", arguments);

    // While tab_ is empty, requests go to the browser itself; afterwards they carry the session of
    // the tab.
    const QJsonValue target = call("Target.createTarget", {{"url", "about:blank"}})["targetId"];
    tab_ = call("Target.attachToTarget", {{"targetId", target}, {"flatten", true}})["sessionId"].toString();
    // Without these two, Chromium sends neither the exceptions nor the load events that receive()
    // looks for.
    call("Runtime.enable");
    call("Page.enable");
    call("Emulation.setDeviceMetricsOverride",
         {{"width", size.width()}, {"height", size.height()}, {"deviceScaleFactor", 1}, {"mobile", false}});
}

Browser::~Browser()
{
    // Chromium quits when its pipe closes. Waiting for that matters because the destructor of
    // profile_ then deletes the folder it was using.
    process_.closeWriteChannel();
    process_.waitForFinished();
}

QJsonObject Browser::receive()
{
    constexpr int patienceMilliseconds = 120'000;
    while (!received_.contains('\0')) {
        // The limit holds for each wait, not for the whole message. The wait also fails at once if
        // the process has ended.
        if (!process_.waitForReadyRead(patienceMilliseconds))
            throw std::runtime_error("Chromium does not answer");
        received_ += process_.readAll();
    }
    const int end = received_.indexOf('\0');
    QJsonObject message = QJsonDocument::fromJson(received_.left(end)).object();
    // What was read may already hold the start of the next message, so the rest is kept.
    received_.remove(0, end + 1);

    if (message["method"] == "Runtime.exceptionThrown")
        errors_ << QJsonDocument(message).toJson();
    // Only sets the flag; a later message of another kind must not clear it before open() looks.
    loaded_ |= message["method"] == "Page.loadEventFired";
    return message;
}

QJsonObject Browser::call(const QString& method, const QJsonObject& parameters)
{
    QJsonObject request{{"id", ++lastCall_}, {"method", method}, {"params", parameters}};
    if (!tab_.isEmpty())
        request["sessionId"] = tab_;
    process_.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\0');
    // Events have no id and so are passed over here, after receive() has noted them. An answer
    // that reports an error has no result and gives an empty object.
    for (;;)
        if (const QJsonObject message = receive(); message["id"] == lastCall_)
            return message["result"].toObject();
}

QJsonValue Browser::evaluate(const QString& script)
{
    // The inner result describes the value of the script. A promise is awaited first, which
    // settle() relies on.
    return call("Runtime.evaluate", {{"expression", script}, {"awaitPromise", true}, {"returnByValue", true}})
        .value("result")["value"];
}

void Browser::settle()
{
    // A frame callback runs before its frame is drawn, so it takes a second one to know that the
    // first was. allSettled lets a broken picture pass.
    evaluate(R"((async () => {
        const frame = () => new Promise(requestAnimationFrame);
        await frame();
        await frame();
        await Promise.allSettled([...document.images].map((image) => image.decode()));
        await frame();
        await frame();
    })())");
}

void Browser::open(const QUrl& address)
{
    // The answer to this comes after the events already sent, so a load event of the old page is
    // used up before the flag is cleared.
    evaluate("0");
    loaded_ = false;
    call("Page.navigate", {{"url", address.toString(QUrl::FullyEncoded)}});
    // The event may have come in before the answer to Page.navigate, and then there is nothing
    // left to wait for.
    while (!loaded_)
        receive();
    settle();
}

void Browser::dragMouse(QPoint from, QPoint to)
{
    for (const auto& [type, at] : {std::pair{"mousePressed", from}, {"mouseMoved", to}, {"mouseReleased", to}})
        call("Input.dispatchMouseEvent",
             {{"type", type}, {"x", at.x()}, {"y", at.y()}, {"button", "left"}, {"clickCount", 1}});
    settle();
}

void Browser::moveMouse(QPoint to)
{
    call("Input.dispatchMouseEvent", {{"type", "mouseMoved"}, {"x", to.x()}, {"y", to.y()}});
    settle();
}

void Browser::dragFinger(QPoint from, QPoint to)
{
    for (const auto& [type, at] : {std::pair{"touchStart", from}, {"touchMove", to}, {"touchEnd", to}})
        call("Input.dispatchTouchEvent",
             {{"type", type}, {"touchPoints", QJsonArray{QJsonObject{{"x", at.x()}, {"y", at.y()}}}}});
    settle();
}

QImage Browser::screenshot()
{
    return QImage::fromData(QByteArray::fromBase64(call("Page.captureScreenshot")["data"].toString().toLatin1()));
}

} // namespace vlx::test
