// Files the tests create, in temporary directories they own.
#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` to the file at `path` (local 8-bit bytes, not necessarily
// UTF-8), replacing it; fails the running test when it cannot.
void writeFile(const QByteArray &path, const QByteArray &bytes);

// Local 8-bit bytes of `path`, as the layer hands paths to the program.
QByteArray pathBytes(const QString &path);
