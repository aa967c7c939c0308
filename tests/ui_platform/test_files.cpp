/*
 * Writes test files byte for byte and turns Qt paths into the local bytes that file calls take.
 */
#include "test_files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cstdio>
#include <memory>

void writeFile(const QByteArray &path, const QByteArray &bytes) {
    // Binary mode keeps newlines as given on Windows too. The file is closed on every way out, and
    // fclose is not called for a null pointer.
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(path.constData(), "wb"),
                                                                std::fclose);
    // A failed ASSERT leaves only this function; the calling test goes on, marked as failed.
    ASSERT_TRUE(file) << "cannot create " << path.constData();
    ASSERT_EQ(std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file.get()),
              static_cast<std::size_t>(bytes.size()));
}

QByteArray pathBytes(const QString &path) { return QFile::encodeName(path); }
