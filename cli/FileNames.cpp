#include "cli/FileNames.h"

#include "observer/Message.h"

#include <QFile>

#include <string_view>

namespace cli {

namespace {

constexpr char16_t ByteBase = 0xDC00;

bool standsForAByte(QChar c)
{
    return c.unicode() >= ByteBase + 0x80 && c.unicode() <= ByteBase + 0xFF;
}

QString decoded(const QByteArray& raw)
{
    const QString whole = QFile::decodeName(raw);
    if (QFile::encodeName(whole) == raw)
        return whole;
    QString text;
    const std::string_view bytes(raw.constData(), std::size_t(raw.size()));
    std::size_t run = 0;  // where the characters not yet decoded begin
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = observer::Utf8Length(bytes.substr(i));
        if (length > 0) {
            i += length;
            continue;
        }
        text += QFile::decodeName(raw.mid(qsizetype(run), qsizetype(i - run)));
        text += QChar(char16_t(ByteBase + static_cast<unsigned char>(bytes[i])));
        run = ++i;
    }
    return text + QFile::decodeName(raw.mid(qsizetype(run)));
}

}  // namespace

QStringList ArgumentsOf(int argc, char** argv)
{
    QStringList words;
    for (int i = 0; i < argc; ++i)
        words.append(decoded(QByteArray(argv[i])));
    return words;
}

QByteArray FileNameOf(const QString& argument)
{
    QByteArray name;
    qsizetype run = 0;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        if (!standsForAByte(argument[i]))
            continue;
        name += QFile::encodeName(argument.mid(run, i - run));
        name += char(argument[i].unicode() - ByteBase);
        run = i + 1;
    }
    return name + QFile::encodeName(argument.mid(run));
}

}  // namespace cli
