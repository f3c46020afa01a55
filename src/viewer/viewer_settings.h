#pragma once

#include "files/viewer/applet_interface.h"

#include <QByteArray>
#include <QString>

namespace quorfx {

/// The first settings block: its length, then the viewer's size and start view as JSON.
QByteArray settingsBlock(const _AppletRecord& record);

/// Takes over what the block holds; anything missing or unreadable stays as it is.
void applySettingsBlock(const QByteArray& block, _AppletRecord& record);

/// A block of its length and `contents`.
QByteArray blockOf(const QByteArray& contents = {});

/// A copy of a block of the program's, which may be null.
QByteArray copyOfBlock(const uint8_t* block);

bool isPageName(const QString& path);

/// `path` as the absolute path of a page.
QString pagePath(const QString& path);

} // namespace quorfx
