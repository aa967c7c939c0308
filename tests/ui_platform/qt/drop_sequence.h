// A drag carrying "text/uri-list" data, entered, moved and dropped as Qt
// delivers one from the window system.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPoint>

struct DropOutcome {
    bool entered;  // the drag enter was accepted
    bool dropped;  // the drop was accepted
};

// Sends the drag to `target` (a widget, or a window's QWindow) at `position`
// in its coordinates. File managers add the paths as plain text too, which a
// text control would take. A refused drag is left, not dropped.
DropOutcome dragAndDrop(QObject *target, QPoint position, const QByteArray &uriList,
                        const QString &plainText = {});
