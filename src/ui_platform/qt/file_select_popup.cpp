// The file dialog: Qt's own, so that it looks and behaves the same on every
// desktop and tests can drive it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <string_view>

#include "ui_platform/bounded_copy.h"
#include "ui_platform/qt/display_string.h"
#include "ui_platform/qt/runtime.h"
#include "ui_platform/ui_platform.h"

namespace {

QString acceptLabel(int code) {
    switch (code) {
        case VAL_SELECT_BUTTON:
            return QStringLiteral("Select");
        case VAL_SAVE_BUTTON:
            return QStringLiteral("Save");
        case VAL_LOAD_BUTTON:
            return QStringLiteral("Load");
        default:
            return QStringLiteral("OK");
    }
}

// "*.*" means every file, as on Windows, where it matches names without a dot
// too; Qt's "*" is that.
QString qtPattern(const QString &pattern) {
    return pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
}

bool isPattern(const QString &spec) { return spec.contains('*') || spec.contains('?'); }

// The file types are a ';'-separated list. A default file spec that is a
// pattern is the filter the dialog opens with.
QStringList nameFilters(const QString &fileSpec, const QString &fileTypes) {
    QStringList filters;
    if (isPattern(fileSpec)) filters.append(qtPattern(fileSpec));
    for (const QString &type : fileTypes.split(';', Qt::SkipEmptyParts)) {
        const QString filter = qtPattern(type.trimmed());
        if (!filter.isEmpty() && !filters.contains(filter)) filters.append(filter);
    }
    return filters;
}

}  // namespace

// The Qt dialog lets the user move to any directory, see every file type and
// cancel whatever the restrict and cancel flags ask; only making directories
// can be withheld.
int FileSelectPopupText(const char *defaultDirectory, const char *defaultFileSpec, const char *fileTypeList,
                        const char *title, int buttonLabel, int, int, int, int allowMakeDirectory, char *path,
                        std::size_t size) {
    if (!uiStarted()) return UI_ERR_NOT_STARTED;
    if (defaultDirectory == nullptr || defaultFileSpec == nullptr || fileTypeList == nullptr ||
        title == nullptr || path == nullptr) {
        return UI_ERR_BAD_ARGUMENT;
    }
    const QString directory =
        defaultDirectory[0] == '\0' ? QDir::currentPath() : QFile::decodeName(defaultDirectory);
    QFileDialog dialog(QApplication::activeWindow(), displayString(title), directory);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ReadOnly, allowMakeDirectory == 0);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::Accept, acceptLabel(buttonLabel));
    const QString fileSpec = displayString(defaultFileSpec);
    const QStringList filters = nameFilters(fileSpec, displayString(fileTypeList));
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!fileSpec.isEmpty() && !isPattern(fileSpec)) dialog.selectFile(fileSpec);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return VAL_NO_FILE_SELECTED;
    const QString chosen = dialog.selectedFiles().constFirst();
    if (!QFileInfo(chosen).isFile()) return VAL_NO_FILE_SELECTED;
    const QByteArray bytes = QFile::encodeName(chosen);
    const int copied = copyTerminated(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), path, size);
    return copied < 0 ? copied : VAL_EXISTING_FILE_SELECTED;
}
