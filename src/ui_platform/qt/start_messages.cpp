/*
 * Stands in for Qt's message handler while the application starts, collecting under a lock what Qt
 * reports. holdStartMessages comes first, then either releaseStartMessages or dropStartMessages,
 * which both put the saved handler back; a fatal message ends the process instead.
 */
#include "ui_platform/qt/start_messages.h"

#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "ui_platform/backend.h"

namespace {

// The category is copied because Qt's context holds only a pointer to it.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

// Qt's threads (its X event reader) may report while it starts.
std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler qtOwnHandler = nullptr;

std::string firstLine(const QString &text) {
    const QString line = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    return line.toLocal8Bit().toStdString();
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    const std::lock_guard lock(heldLock);
    const std::string category = context.category == nullptr ? "" : context.category;
    if (type != QtFatalMsg) {
        held.push_back({type, category, text});
        return;
    }
    std::string why = firstLine(text);
    for (const HeldMessage &message : held) {
        // rfind from position 0 tests for a prefix: "qt.qpa.plugin" matches, "qt.core" does not.
        if (message.category.rfind("qt.qpa", 0) == 0) {
            why = firstLine(message.text);
            break;
        }
    }
    writeStartProblem("cannot open a display: " + why);
    // Qt is part way through its start: nothing of it is to be torn down.
    _exit(255);
}

}  // namespace

void holdStartMessages() { qtOwnHandler = qInstallMessageHandler(holdMessage); }

void releaseStartMessages() {
    // Restored before the replay: a message given during it would otherwise reach holdMessage,
    // which would wait for the lock held here.
    qInstallMessageHandler(qtOwnHandler);
    const std::lock_guard lock(heldLock);
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qtOwnHandler(message.type, context, message.text);
    }
    held.clear();
}

void dropStartMessages() {
    qInstallMessageHandler(qtOwnHandler);
    const std::lock_guard lock(heldLock);
    held.clear();
}
