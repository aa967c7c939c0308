// Code page 949 (Unified Hangul Code, as Windows has it) to Unicode.
#pragma once

#include <QByteArrayView>
#include <QString>

// Decodes through glibc's iconv "CP949", whose table is Windows code page 949
// (Qt's and ICU's "CP949" is IBM's, and "EUC-KR" lacks the extended Hangul
// syllables). A byte that starts no valid character becomes U+FFFD and
// decoding goes on with the next byte.
QString decodeCp949(QByteArrayView bytes);
