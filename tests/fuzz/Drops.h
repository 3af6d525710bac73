#pragma once
// Files a user drops on the window: the file fuzzers' seed captures, good and damaged SER
// videos and FITS images, with a file whose name alone gives a time, one that gives none,
// and a name of no file at all; written once into a folder of the test's own.

#include "tests/fuzz/files/Harnesses.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace fuzz {

inline QStringList dropFiles()
{
    static const QTemporaryDir folder;
    static const QStringList files = [] {
        const std::filesystem::path root = QFile::encodeName(folder.path()).toStdString();
        fuzzfiles::SerSeeds(root / "ser");
        fuzzfiles::FitsSeeds(root / "fits");
        QStringList all;
        for (const char* kind : {"ser", "fits"}) {
            const QDir seeds(folder.filePath(QString::fromLatin1(kind)));
            for (const QString& name : seeds.entryList(QDir::Files, QDir::Name))
                all << seeds.filePath(name);
        }
        for (const char* name : {"2026-12-25-1620_5.png", "jupiter.png"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            if (file.open(QIODevice::WriteOnly))
                all << file.fileName();
        }
        return all << folder.filePath(QStringLiteral("2026-12-25-1625_0.ser"));  // not there
    }();
    return files;
}

}  // namespace fuzz
