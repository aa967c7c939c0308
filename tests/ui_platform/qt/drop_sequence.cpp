/*
 * Plays one whole drag synchronously through sendEvent, so that the mime data on the stack, which
 * the events only point to, outlives their handling.
 */
#include "drop_sequence.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

DropOutcome dragAndDrop(QObject *target, QPoint position, const QByteArray &uriList,
                        const QString &plainText) {
    QMimeData data;
    data.setData("text/uri-list", uriList);
    if (!plainText.isEmpty()) data.setText(plainText);
    QDragEnterEvent enter(position, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // As in Qt's own delivery, a target that refuses the enter gets no move or drop, so `dropped`
    // is false without having been asked.
    if (!enter.isAccepted()) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(target, &leave);
        return {false, false};
    }
    QDragMoveEvent move(position, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(position), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return {true, drop.isAccepted()};
}
