#pragma once
// Where the print tests leave their pictures for a person to look at.

#include <QDir>
#include <QImage>
#include <QString>

inline QString printTestOut(const QString& fileName) {
    QString dir = qEnvironmentVariable("VT_TEST_OUT");
    if (dir.isEmpty()) dir = "/tmp/vt-print";
    QDir().mkpath(dir);
    return dir + "/" + fileName;
}
