#pragma once

#include <QMessageBox>

/// Message boxes that a script can live with. Texts are always shown as plain text, so they may hold file names.
/// A null `parent` means the main window.
class Messages {
public:
    using Button = QMessageBox::StandardButton;

    struct Question {
        QMessageBox::Icon icon = QMessageBox::Question;
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
        Button defaultButton = QMessageBox::Yes;
        Button harmless = QMessageBox::No; ///< the answer that destroys nothing, given when nobody is there
    };

    static void critical(QWidget* parent, const QString& title, const QString& text);
    static void warning(QWidget* parent, const QString& title, const QString& text);
    static void information(QWidget* parent, const QString& title, const QString& text);

    /// A critical message under the title "Fehler!".
    static void error(const QString& text, QWidget* parent = nullptr);

    static Button ask(QWidget* parent, const QString& title, const QString& text, const Question& question);

    /// Yes or No, with Yes as the default and No as the harmless answer.
    static bool confirm(QWidget* parent, const QString& title, const QString& text);

    /// Nobody is there to click: texts go to standard error, each after its title and a colon, and questions take
    /// their harmless answer. Whoever opens another kind of modal window on the road of a command-line job tests this
    /// first.
    static inline bool unattended = false;
};
