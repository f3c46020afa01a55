#pragma once

#include <QString>
#include <QVersionNumber>

#include <optional>

// The two documents of the update server. Both readers answer nothing for any other text.

struct OfferedVersion {
    QVersionNumber version;
    QString changesUrl;
};

std::optional<OfferedVersion> parseVersionXML(const QByteArray& xml);

/// The rich text under the elements named `language`.
std::optional<QString> parseChangesXML(const QByteArray& xml, const QString& language);
