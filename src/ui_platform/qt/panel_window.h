// The window of one loaded panel: it owns the panel's widgets and tells the
// shared layer what happens to them.
#pragma once

#include <QWidget>
#include <string_view>
#include <vector>

#include "ui_platform/panel_resource.h"

class FieldText;
class QLineEdit;
class QPushButton;

class PanelWindow : public QWidget {
  public:
    PanelWindow(int handle, const PanelResource &resource);
    ~PanelWindow() override;

    // Null for an id that names no control.
    QWidget *control(int id) const;

  protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    friend void acceptFileDrops(PanelWindow *window);
    friend void showControlText(PanelWindow *window, int control, std::string_view bytes);
    friend void showControlPlaceholder(PanelWindow *window, int control, std::string_view bytes);

    struct Control {
        int id;
        QWidget *widget;
        QLineEdit *text;   // null for a button
        FieldText *taken;  // the texts `text` takes; null for a button
    };

    void addText(const ControlResource &resource);
    void addButton(const ControlResource &resource);
    const Control *find(int id) const;

    int handle_;
    std::vector<Control> controls_;
    QPushButton *defaultButton_ = nullptr;
};
