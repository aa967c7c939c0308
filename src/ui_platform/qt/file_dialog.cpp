// The file dialog: Qt's own, so that it looks and behaves the same on every
// desktop and tests can drive it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSettings>

#include "ui_platform/backend.h"
#include "ui_platform/qt/display_string.h"

namespace {

QString qtString(const std::string &bytes) {
    return displayString(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// Qt's dialog keeps the folders it showed and the files chosen in it in the
// user's settings (QtProject.conf) when it goes; the program keeps nothing
// of a run. No folder can stand under /dev/null, so those settings are
// written nowhere and nothing is read back.
void keepNoHistory() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null/durasum"));
}

}  // namespace

bool runFileDialog(const FileDialogRequest &request, std::string &chosen) {
    const QString directory =
        request.directory.empty() ? QDir::currentPath() : QFile::decodeName(request.directory.c_str());
    keepNoHistory();
    QFileDialog dialog(QApplication::activeWindow(), qtString(request.title), directory);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ReadOnly, !request.allowMakeDirectory);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::Accept, QString::fromUtf8(request.acceptLabel));
    QStringList filters;
    for (const std::string &filter : request.filters) filters.append(qtString(filter));
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.fileName.empty()) dialog.selectFile(qtString(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    chosen = QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
    return true;
}
