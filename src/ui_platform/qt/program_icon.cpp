/*
 * Builds the program's icon out of the PNG files in the icon theme folders installed beside it.
 */
#include "ui_platform/qt/program_icon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QIcon programIcon() {
    // applicationDirPath needs the application object, so this is called after that is made.
    const QDir theme(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/icons/hicolor"));
    const QString file = QStringLiteral("/apps/" DURASUM_APP_ID ".png");
    QIcon icon;
    for (const QString &size : theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = theme.filePath(size) + file;
        if (QFileInfo::exists(path)) icon.addFile(path);
    }
    return icon;
}
