/*
 * Sends every message and question through ask(), which either runs a modal box or, when
 * unattended, prints a line and returns the harmless answer.
 */
#include "ui/services/messages.h"

#include "ui/services/project_host.h"

#include <cstdio>

namespace {

// With Ok in all three places, a notice has the same answer whether or not somebody is there.
Messages::Question notice(QMessageBox::Icon icon)
{
    return {icon, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
}

} // namespace

void Messages::critical(QWidget* parent, const QString& title, const QString& text)
{
    ask(parent, title, text, notice(QMessageBox::Critical));
}

void Messages::warning(QWidget* parent, const QString& title, const QString& text)
{
    ask(parent, title, text, notice(QMessageBox::Warning));
}

void Messages::information(QWidget* parent, const QString& title, const QString& text)
{
    ask(parent, title, text, notice(QMessageBox::Information));
}

void Messages::error(const QString& text, QWidget* parent)
{
    critical(parent, QObject::tr("Fehler!"), text);
}

Messages::Button Messages::ask(QWidget* parent, const QString& title, const QString& text, const Question& question)
{
    if (unattended) {
        // As the program's own lines read: "Error: ...", not "Error! ...". French sets its "!" apart by a space, which
        // would stand beside the one its own separator already has.
        QString heading = title.trimmed();
        // Trims after each "!", so "Fehler!" and "Fehler !!" both end as "Fehler". A title of
        // nothing but "!" leaves the text alone on its line.
        while (heading.endsWith('!'))
            heading = heading.chopped(1).trimmed();
        // Both arguments go into one arg() call, so a "%1" or "%2" inside the heading or text is
        // not replaced.
        const QString line = heading.isEmpty() ? text : QObject::tr("%1: %2").arg(heading, text);
        std::fprintf(stderr, "%s\n", line.toUtf8().constData());
        return question.harmless;
    }

    QMessageBox box(question.icon, title, text, question.buttons, parent ? parent : mainWidget());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(question.defaultButton);
    box.exec();
    // If the box ends without a pressed button, clickedButton() is null and this yields NoButton,
    // which the next line turns into the harmless answer.
    const Button answer = box.standardButton(box.clickedButton());
    return answer == QMessageBox::NoButton ? question.harmless : answer;
}

bool Messages::confirm(QWidget* parent, const QString& title, const QString& text)
{
    return ask(parent, title, text, {}) == QMessageBox::Yes;
}
