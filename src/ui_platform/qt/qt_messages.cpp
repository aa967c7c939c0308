#include "ui_platform/qt/qt_messages.h"

#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <mutex>
#include <string>

#include "ui_platform/backend.h"

namespace {

// Qt's threads (its X event reader) may report while it starts.
std::mutex reasonLock;
std::string platformReason;  // under reasonLock
std::atomic<bool> starting{true};

std::string firstLine(const QString &text) {
    const QString line = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    return line.toLocal8Bit().toStdString();
}

void takeMessage(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    const bool fromPlatform =
        context.category != nullptr && std::string_view(context.category).rfind("qt.qpa", 0) == 0;
    const std::lock_guard lock(reasonLock);
    if (type != QtFatalMsg) {
        if (starting.load() && fromPlatform && platformReason.empty()) platformReason = firstLine(text);
        return;
    }
    if (!starting.load()) {
        writeStartProblem(firstLine(text));
    } else {
        writeStartProblem("cannot open a display: " +
                          (platformReason.empty() ? firstLine(text) : platformReason));
    }
    // Qt is part way through what it was doing: nothing of it is to be torn
    // down.
    _exit(255);
}

}  // namespace

void takeQtMessages() { qInstallMessageHandler(takeMessage); }

void qtStarted() { starting.store(false); }
