// The text a control shows for its bytes.
#pragma once

#include <QByteArrayView>
#include <QString>

// Valid UTF-8 is shown as UTF-8; any other bytes are read as code page 949.
QString displayString(QByteArrayView bytes);
