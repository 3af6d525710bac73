// The command line's Japanese: which locales ask for it, the translation carried in the
// program, and every text of translations/tavorin_ja.ts worded with the particulars its
// English places.

#include "capture/CaptureMessages.h"
#include "cli/Words.h"
#include "observer/Instant.h"
#include "observer/Site.h"
#include "translations/Translation.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

class TranslationTest : public QObject {
    Q_OBJECT
private slots:
    // As POSIX reads the locale of messages: the first of LC_ALL, LC_MESSAGES and LANG that
    // is set and not empty decides, and only it.
    void japaneseWhenTheLocaleSaysJa_data()
    {
        QTest::addColumn<QByteArray>("lcAll");  // null: unset
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<bool>("japanese");
        const QByteArray unset;
        QTest::newRow("LANG") << unset << unset << QByteArray("ja_JP.UTF-8") << true;
        QTest::newRow("LANG=ja") << unset << unset << QByteArray("ja") << true;
        QTest::newRow("LANG with a modifier") << unset << unset << QByteArray("ja@x") << true;
        QTest::newRow("LC_MESSAGES over LANG")
            << unset << QByteArray("ja_JP.UTF-8") << QByteArray("C") << true;
        QTest::newRow("LC_ALL over both")
            << QByteArray("C") << QByteArray("ja_JP.UTF-8") << QByteArray("ja_JP.UTF-8") << false;
        QTest::newRow("an empty LC_ALL is passed over")
            << QByteArray("") << unset << QByteArray("ja_JP.eucJP") << true;
        QTest::newRow("English") << unset << unset << QByteArray("en_GB.UTF-8") << false;
        QTest::newRow("another language beginning with ja")
            << unset << unset << QByteArray("jam_JM") << false;
        QTest::newRow("nothing set") << unset << unset << unset << false;
    }

    void japaneseWhenTheLocaleSaysJa()
    {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcMessages);
        QFETCH(QByteArray, lang);
        QFETCH(bool, japanese);
        const auto value = [](const QByteArray& v) { return v.isNull() ? nullptr : v.constData(); };
        QCOMPARE(cli::SpeaksJapanese(value(lcAll), value(lcMessages), value(lang)), japanese);
    }

    // Every text is worded, with each %1, %2... of its English and no other: a translation
    // that lost a particular would print a message without it.
    void everyTextIsWordedWithItsParticulars()
    {
        QFile file(TAVORIN_TRANSLATION);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        const QRegularExpression placeholder("%[1-9]");
        const auto placeholders = [&](const QString& text) {
            QStringList found;
            for (const auto& match : placeholder.globalMatch(text))
                found << match.captured();
            found.sort();
            return found;
        };
        int texts = 0;
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"source") {
                source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                const QString type = xml.attributes().value("type").toString();
                const QString translation = xml.readElementText();
                QVERIFY2(type.isEmpty() && !translation.isEmpty(), qPrintable(source));
                QVERIFY2(placeholders(translation) == placeholders(source), qPrintable(source));
                ++texts;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(texts > 0);
    }

    // The translation the program carries answers for the library's messages too, with the
    // particulars in place; without it they stay English.
    void theCarriedTranslationWordsTheLibrarysMessages()
    {
        const observer::Message unreadable = observer::ReadTime("noon").error;
        const observer::Message latitude = observer::ReadSite("91,0").error;
        QCOMPARE(cli::Worded(unreadable), QString::fromStdString(observer::English(unreadable)));

        qputenv("LC_ALL", "ja_JP.UTF-8");
        cli::UseTheReadersLanguage();
        QVERIFY2(cli::Worded(unreadable).startsWith("時刻 'noon' は読めません"),
                 qPrintable(cli::Worded(unreadable)));
        QCOMPARE(cli::Worded(latitude), "緯度 91 度は −90..90 の外です");
        // A reason within a message is worded in the same language as the message.
        QCOMPARE(
            cli::Worded({"the site stored in %1, %2, is no site: %3", {"F", "'91,0'"}, {latitude}}),
            "F に保存された観測地 '91,0' は観測地として読めません: 緯度 91 度は −90..90 の外です");
        QCOMPARE(cli::Words::tr("The command."), "コマンド。");
    }

    // Every fault and warning of a capture has its Japanese, the very words the window shows;
    // the command line names the file before the reason.
    void everyCaptureMessageHasItsJapanese()
    {
        std::vector<observer::Message> messages;
        for (int f = 0; f <= int(capture::Fault::NoTime); ++f) {
            for (const char* detail : {"fifo", "device", "socket", "other"})
                messages.push_back(capture::FaultMessage({{}, capture::Fault(f), detail}));
        }
        for (int w = 0; w <= int(capture::Warning::Name); ++w)
            messages.push_back(capture::WarningMessage(capture::Warning(w), "--max-span"));
        for (const observer::Message& m : messages)
            QVERIFY2(translation::InJapanese(m) != QString::fromStdString(observer::English(m)),
                     m.form);
        const capture::CaptureReading cut{{}, capture::Fault::SerTruncated, ""};
        QCOMPARE(translation::InJapanese(capture::FaultMessage("a.ser", cut)),
                 "'a.ser' はファイルが途中で切れています。ヘッダーのフレームが収まりません。");
        QCOMPARE(QString::fromStdString(observer::English(capture::FaultMessage("a.ser", cut))),
                 "'a.ser' is cut short: the frames its header counts do not fit in the file");
    }
};

QTEST_GUILESS_MAIN(TranslationTest)
#include "TranslationTest.moc"
