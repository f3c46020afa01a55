#pragma once

class QString;

/// Opens the desktop's file manager at the folder that holds `path`.
void showFileInExplorer(const QString& path);
