// A stored window geometry read back, a text anyone may have edited: a geometry cut short
// leaves the window as it was, and the frame height is the one a window stored, and none for
// a text that is no geometry, of another layout, or
// whose rectangles give a frame below nothing or beyond any title bar, however large their
// corners (the stored-settings fuzzer's find: QRect::height() overflowed on them).

#include "settings/StoredSetting.h"
#include "settings/WindowMemory.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

QString settingsFolder()
{
    static const QTemporaryDir folder;
    return folder.path();
}

const QString Key = QStringLiteral("MainWindowGeometry");

}  // namespace

class WindowMemoryTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder())); }

private slots:
    void aStoredWindowGivesItsFrameHeight()
    {
        QWidget window;
        window.setGeometry(100, 120, 800, 400);
        settings::StoreGeometry(Key, &window);
        const std::optional<int> height = settings::StoredFrameHeight(Key);
        QVERIFY(height);
        QCOMPARE(*height, window.frameGeometry().height() - window.geometry().height());
    }

    // A geometry cut short within its last rectangle, which Qt takes as far as it goes: the
    // window stays as it was (the stored-settings fuzzer's find: it was left with no size).
    void aGeometryCutShortLeavesTheWindow()
    {
        QVERIFY(
            settings::StoredSetting(Key).write("AdnQywADAAAAAABkAAAAeAAAA4MAAAIHAAAAZAAAAHgAAAOD"
                                               "AAACBwAAAAAAAAAAAyAAAABkAAAAeAAAA4MAA"));
        QWidget window;
        window.setGeometry(100, 120, 800, 400);
        QVERIFY(!settings::RestoreGeometry(Key, &window));
        QCOMPARE(window.geometry(), QRect(100, 120, 800, 400));
    }

    // Magic, version 3.0, the frame's and the client's left, top, right and bottom.
    void theFrameHeightOfAStoredText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("height");  // -1: none
        QTest::newRow("a 30 px title bar")
            << "AdnQywADAAAAAABkAAAAWgAAA4MAAAIHAAAAZAAAAHgAAAODAAACBw==" << 30;
        QTest::newRow("version 1")
            << "AdnQywABAAAAAABkAAAAWgAAA4MAAAIHAAAAZAAAAHgAAAODAAACBw==" << -1;
        QTest::newRow("another magic")
            << "AdnQzAADAAAAAABkAAAAWgAAA4MAAAIHAAAAZAAAAHgAAAODAAACBw==" << -1;
        QTest::newRow("frame inside the client")
            << "AdnQywADAAAAAABkAAAAeAAAA4MAAAIHAAAAZAAAAFoAAAODAAACBw==" << -1;
        QTest::newRow("300 px of frame")
            << "AdnQywADAAAAAABkAAAAAAAAA4MAAAIHAAAAZAAAASwAAAODAAACBw==" << -1;
        QTest::newRow("corners at the ends of int")
            << "AdnQywADAAAAAAAAgAACiAAAAGR///14AAAAAAAAAAAAAABkAAAAZA==" << -1;
        QTest::newRow("cut short") << "AdnQywADAAAAAABkAAAAWgAAA4M=" << -1;
        QTest::newRow("not base64") << "%%% no geometry" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void theFrameHeightOfAStoredText()
    {
        QFETCH(QString, text);
        QFETCH(int, height);
        QVERIFY(settings::StoredSetting(Key).write(text));
        QCOMPARE(settings::StoredFrameHeight(Key).value_or(-1), height);
    }
};

QTEST_MAIN(WindowMemoryTest)
#include "WindowMemoryTest.moc"
