/*
 * Reads or writes a file in one call; when the path cannot be opened, ReadFile records a failure
 * and carries on, while WriteFile returns early.
 */
#pragma once

// Whole files in and out, for tests.

#include <QFile>
#include <gtest/gtest.h>

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}
