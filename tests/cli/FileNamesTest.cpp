// The command line's words kept byte for byte: whatever bytes an argument is, its file name
// is those bytes again, and an argument that is UTF-8 reads as the text it spells.

#include "cli/FileNames.h"

#include <QTest>

#include <random>

class FileNamesTest : public QObject {
    Q_OBJECT

private slots:
    void anyBytesComeBack()
    {
        std::mt19937 random(6);
        for (int round = 0; round < 3000; ++round) {
            QByteArray raw(qsizetype(1 + random() % 40), '\0');
            for (char& c : raw)
                c = char(1 + random() % 255);  // argv holds no NUL
            char* argv[] = {raw.data()};
            const QStringList words = cli::ArgumentsOf(1, argv);
            QCOMPARE(words.size(), 1);
            QCOMPARE(cli::FileNameOf(words[0]), raw);
        }
    }

    void utf8IsItsText_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("2027-02.svg") << "2027-02.svg";
        QTest::newRow("Japanese") << QByteArray("木星 2027年2月.png") << "木星 2027年2月.png";
        QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x94\xad.svg") << "🔭.svg";
        QTest::newRow("Latin-1 among UTF-8")
            << QByteArray("木\xe9星") << QString("木") + QChar(0xDCE9) + "星";
    }

    void utf8IsItsText()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QString, text);
        char* argv[] = {raw.data()};
        QCOMPARE(cli::ArgumentsOf(1, argv), QStringList{text});
    }
};

QTEST_GUILESS_MAIN(FileNamesTest)
#include "FileNamesTest.moc"
