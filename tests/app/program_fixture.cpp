#include "program_fixture.h"

#include <QDir>

#include "app/app_state.h"
#include "test_files.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/ui_platform.h"

PanelWindow *Program::window() const { return panelWindow(panelHandle); }

QByteArray Program::dataFile(const QString &name, const QByteArray &contents) {
    const QByteArray path = pathBytes(QDir(directory_.path()).filePath(name));
    writeFile(path, contents);
    return path;
}
