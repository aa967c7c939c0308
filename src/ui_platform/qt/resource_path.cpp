/*
 * Turns a resource file's name into a path: a name with a slash is passed through unchecked, a
 * bare one is tried in two folders.
 */
#include "ui_platform/qt/resource_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

QByteArray resourcePath(const char *file, std::string &message) {
    if (std::strchr(file, '/') != nullptr) return QByteArray(file);
    const QString programDirectory = QCoreApplication::applicationDirPath();
    const QByteArray places[] = {
        QFile::encodeName(programDirectory),
        QFile::encodeName(QDir::cleanPath(programDirectory + "/../share/durasum")),
    };
    // The order matters: a file beside the program hides an installed one of the same name.
    for (const QByteArray &place : places) {
        const QByteArray path = place + '/' + file;
        if (QFileInfo::exists(QFile::decodeName(path))) return path;
    }
    message = std::string(file) + ": not found beside the program (in " + places[0].toStdString() +
              ") nor in " + places[1].toStdString();
    return {};
}
