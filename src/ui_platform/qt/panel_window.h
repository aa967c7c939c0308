// The window of one loaded panel: it owns the panel's controls and the bytes
// of their values, and turns what happens to it into the program's callback
// events.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QWidget>
#include <vector>

#include "ui_platform/callback_binding.h"
#include "ui_platform/panel_resource.h"

class QLineEdit;
class QPushButton;

class PanelWindow : public QWidget {
  public:
    PanelWindow(int handle, const PanelResource &resource, const BoundCallbacks &callbacks);
    ~PanelWindow() override;

    // From now on a drop of local files anywhere on the window, its controls
    // included, raises EVENT_FILESDROPPED.
    void enableFileDrops();

    // Both give false (null) for a control that is not a text control.
    bool setValue(int control, QByteArrayView bytes);
    const QByteArray *value(int control) const;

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
    struct Control {
        int id;
        QWidget *widget;
        QLineEdit *text;  // null for a button
        CtrlCallbackPtr callback;
        QByteArray value;
    };

    void addText(const ControlResource &resource, CtrlCallbackPtr callback);
    void addButton(const ControlResource &resource, CtrlCallbackPtr callback);
    Control *find(int id);
    const Control *find(int id) const;
    void raisePanelEvent(int event, std::intptr_t data);

    int handle_;
    PanelCallbackPtr callback_;
    std::vector<Control> controls_;
    QPushButton *defaultButton_ = nullptr;
};
