#pragma once

#include <QDialog>
#include <QEvent>

#include <map>
#include <memory>

class Ui_ProjectTypeDialog;

/// Asks what a new project is to be. A choice is posted to the main window as one of the ShellEvent::choose... events.
class ProjectTypeDialog : public QDialog {
    Q_OBJECT

public:
    explicit ProjectTypeDialog(QWidget* parent);
    ~ProjectTypeDialog() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addChoice(QPushButton* button, const QString& picture, QEvent::Type event, const QString& description);
    void choose(QEvent::Type event);
    bool confirmClassicMode();

    std::unique_ptr<Ui_ProjectTypeDialog> ui_;
    std::map<QObject*, QString> descriptions_; ///< by button
};
