/*
 * Reads the server's two XML documents with a stream reader, accepting each by the name of its
 * root element. The version comes from attributes of the root, while the changes are copied token
 * by token as markup.
 */
#include "ui/dialogs/update_documents.h"

#include "core/text/leading_number.h"

#include <QXmlStreamReader>

namespace {

constexpr int shortestChanges = 11;

void copyContent(QXmlStreamReader& reader, QXmlStreamWriter& writer)
{
    // The reader stands just inside the element, and the depth turns negative at its own end tag,
    // which is not copied: <en><b>x</b></en> passes 1, 1, 0 and -1 and leaves <b>x</b>.
    for (int depth = 0; !reader.atEnd() && reader.readNext() != QXmlStreamReader::Invalid;) {
        depth += reader.isStartElement() - reader.isEndElement();
        if (depth < 0)
            return;
        writer.writeCurrentToken(reader);
    }
}

} // namespace

std::optional<OfferedVersion> parseVersionXML(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("vexloraVersion"))
        return std::nullopt;
    const auto text = [&](const char* name) { return reader.attributes().value(name).toString(); };
    // A part without a number counts as 0, so major 4 and minor 3 alone give 4.3.0.
    const auto number = [&](const char* name) {
        return vlx::leadingNumber<int32_t>(text(name).toStdString()).value_or(0);
    };
    return OfferedVersion{QVersionNumber(number("major"), number("minor"), number("revision")), text("url")};
}

std::optional<QString> parseChangesXML(const QByteArray& xml, const QString& language)
{
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("vexloraChanges"))
        return std::nullopt;
    QString changes;
    QXmlStreamWriter writer(&changes);
    // Several elements of the language are joined in document order.
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == language)
            copyContent(reader, writer);
    // Also covers a document without the language, where the text stays empty.
    return changes.size() < shortestChanges ? std::nullopt : std::optional(changes);
}
