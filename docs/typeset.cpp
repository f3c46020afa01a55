// Sets a Markdown guide as a PDF file at build time. Usage: vexlora_typeset GUIDE.md OUTPUT.pdf

#include <QDir>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTextDocument>

int main(int argc, char** argv)
{
    // Read when the application object is made, so it must be set before that; no display is
    // needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // A missing argument yields an empty name, which fails to open below.
    QFile guide(arguments.value(1)), output(arguments.value(2));
    // The output is opened last, so an unreadable guide does not truncate an existing PDF file.
    if (!guide.open(QIODevice::ReadOnly) || !QDir().mkpath(QFileInfo(output).path()) ||
        !output.open(QIODevice::WriteOnly))
        return EXIT_FAILURE;

    QTextDocument document;
    document.setDefaultFont(QFont("DejaVu Sans", 10));
    document.setMarkdown(QString::fromUtf8(guide.readAll()));

    QPdfWriter pdf(&output);
    // The first line of the text, without its Markdown signs, becomes the title.
    pdf.setTitle(document.toPlainText().section('\n', 0, 0));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins({});
    document.print(&pdf);
    return output.flush() && output.size() > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
