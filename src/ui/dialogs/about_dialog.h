#pragma once

class QWidget;

/// Shows name, version and licences. The link to the web site appears when the settings file names one, under
/// "Web/MainSite" or, for the German interface, "Web/GermanSite".
void showAboutDialog(QWidget* parent);
