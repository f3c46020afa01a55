#pragma once

class QWidget;

/// The main window as the services know it: the parent of their message boxes and progress dialog, and the receiver
/// of the shell's events. Null while there is none. The main window sets it; only the GUI thread reads it.
QWidget* mainWidget();
void setMainWidget(QWidget* window);
