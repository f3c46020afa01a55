#pragma once

#include <QString>

class QProcess;
class QWidget;

/// Shows a document of the program in the system's viewer, without waiting for it. When the file is missing, or
/// `opener` cannot hand it to a viewer, a message under `parent` says so and names the file, so that the user can open
/// it some other way. `opener` takes the path as its only argument and ends with a failure code when nothing shows it.
/// Returns the running opener, which deletes itself once it has ended; null when the file is missing.
QProcess* showDocument(QWidget* parent, const QString& path, const QString& opener = QStringLiteral("xdg-open"));
