#pragma once

// The pictures of the controls' own tests, which know nothing of the shop's:
// files of tests/jpeg/fixtures (made by make-fixtures.sh there),
// built into each test program that uses them as Qt resources under
// :/fixtures.
#include <QByteArray>
#include <QFile>
#include <QString>

// The bytes of the fixture file `name`, or none if it is not built in.
inline QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(":/fixtures/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Two baseline JPEGs of the sizes of the window's pictures: 400 x 270 and
// 400 x 419.
inline QByteArray widePicture() { return fixture("wide.jpg"); }
inline QByteArray tallPicture() { return fixture("tall.jpg"); }
