#pragma once
// The command line's words as the program was given them, every byte kept, so that a file
// name that is no UTF-8 (a Latin-1 name from an old camera's card) reaches the file system
// as it came. Text in the platform's 8-bit encoding is decoded by QFile::decodeName; a byte
// that belongs to no character of it stands for itself as U+DC80..U+DCFF, which no decoded
// text holds.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cli {

// The words of argv, the program's name first.
QStringList ArgumentsOf(int argc, char** argv);

// The bytes an argument came as: the name of a file to open or write, or to quote in a
// message (observer::Quoted shows its stray bytes).
QByteArray FileNameOf(const QString& argument);

}  // namespace cli
