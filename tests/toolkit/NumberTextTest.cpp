#include "toolkit/NumberText.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace toolkit;

class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    void readNumber_data();
    void readNumber();
    void readFloor_data();
    void readFloor();
    void readRounded_data();
    void readRounded();
    void numberText_data();
    void numberText();
    void numberTextReadsBack_data();
    void numberTextReadsBack();
    void formatNumber_data();
    void formatNumber();
    void formatNumberOfHugeValues();
    void formatNumberAcrossDigitCounts_data();
    void formatNumberAcrossDigitCounts();
    void halvesOfTheDecimalTextRoundUp();
    void agreesWithExactRoundingAwayFromHalves();
    void writeNumberIsTheCoreOfFormatNumber();
    void writeNumberAgreesAtEdges_data();
    void writeNumberAgreesAtEdges();
    void writeNumberAgreesOnAnyValue();
    void writeNumberRightAligns();
};

void NumberTextTest::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");

    QTest::newRow("integer") << "2000" << true << 2000.0;
    QTest::newRow("design text with CR LF") << "1\r\n" << true << 1.0;
    QTest::newRow("blanks around") << " \t 12.5 \r\n" << true << 12.5;
    QTest::newRow("ideographic spaces") << "\u3000８\u3000" << true << 8.0;
    QTest::newRow("plus") << "+7" << true << 7.0;
    QTest::newRow("minus") << "-3" << true << -3.0;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("signed leading point") << "-.25" << true << -0.25;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("leading zeros") << "007" << true << 7.0;
    QTest::newRow("full-width digits") << "２０１７" << true << 2017.0;
    QTest::newRow("full-width sign and point") << "－１２．５" << true << -12.5;
    QTest::newRow("full-width plus") << "＋４" << true << 4.0;
    QTest::newRow("minus sign U+2212") << "\u22123" << true << -3.0;
    QTest::newRow("many fraction digits") << "0.1000000000000000055511151231257827" << true << 0.1;
    QTest::newRow("too small is zero") << "0." + QString(400, '0') + "1" << true << 0.0;

    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << " \r\n\t" << false << 0.0;
    QTest::newRow("lone plus") << "+" << false << 0.0;
    QTest::newRow("lone minus") << "-" << false << 0.0;
    QTest::newRow("lone point") << "." << false << 0.0;
    QTest::newRow("sign and point") << "-." << false << 0.0;
    QTest::newRow("exponent") << "1e5" << false << 0.0;
    QTest::newRow("inner space") << "1 2" << false << 0.0;
    QTest::newRow("space after sign") << "- 2" << false << 0.0;
    QTest::newRow("thousands separator") << "1,000" << false << 0.0;
    QTest::newRow("decimal comma") << "1,5" << false << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("trailing letter") << "12a" << false << 0.0;
    QTest::newRow("two signs") << "--1" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("infinity") << "inf" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("other script digits") << "\u0661\u0662" << false << 0.0;
    QTest::newRow("too large") << "1" + QString(400, '0') << false << 0.0;
}

void NumberTextTest::readNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const std::optional<double> n = toolkit::readNumber(text);
    QCOMPARE(n.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*n, value);
}

void NumberTextTest::readFloor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<int>("value");

    QTest::newRow("fraction dropped") << "12.9" << true << 12;
    QTest::newRow("negative goes down") << "-0.5" << true << -1;
    QTest::newRow("negative whole") << "-3" << true << -3;
    QTest::newRow("largest") << "2147483647.9" << true << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << true << int(INT32_MIN);
    QTest::newRow("just above") << "2147483648" << false << 0;
    QTest::newRow("just below") << "-2147483648.5" << false << 0;
    QTest::newRow("far too large") << "99999999999999999999999" << false << 0;
    QTest::newRow("no number") << "x" << false << 0;
}

void NumberTextTest::readFloor()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(int, value);
    const std::optional<int32_t> n = toolkit::readFloor(text);
    QCOMPARE(n.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*n, value);
}

void NumberTextTest::readRounded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<int>("value");

    QTest::newRow("half to even, down") << "2.5" << 16 << true << 2;
    QTest::newRow("half to even, up") << "1.5" << 16 << true << 2;
    QTest::newRow("half of zero") << "0.5" << 16 << true << 0;
    QTest::newRow("negative half") << "-0.5" << 16 << true << 0;
    QTest::newRow("negative half to even") << "-1.5" << 16 << true << -2;
    QTest::newRow("below half") << "12.4999" << 16 << true << 12;
    QTest::newRow("above half") << "59.5001" << 16 << true << 60;
    QTest::newRow("16-bit top") << "32767.4" << 16 << true << 32767;
    QTest::newRow("16-bit over") << "32767.5" << 16 << false << 0;
    QTest::newRow("16-bit bottom half") << "-32768.5" << 16 << true << -32768;
    QTest::newRow("16-bit under") << "-32769" << 16 << false << 0;
    QTest::newRow("16-bit no number") << "" << 16 << false << 0;
    QTest::newRow("32-bit half to even") << "4.5" << 32 << true << 4;
    QTest::newRow("32-bit beyond 16") << "40000" << 32 << true << 40000;
    QTest::newRow("32-bit over") << "2147483647.5" << 32 << false << 0;
    QTest::newRow("32-bit bottom half") << "-2147483648.5" << 32 << true << int(INT32_MIN);
}

void NumberTextTest::readRounded()
{
    QFETCH(QString, text);
    QFETCH(int, bits);
    QFETCH(bool, isNumber);
    QFETCH(int, value);
    std::optional<int> n;
    if (bits == 16) {
        if (const auto r = readRounded16(text))
            n = *r;
    } else if (const auto r = readRounded32(text)) {
        n = *r;
    }
    QCOMPARE(n.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*n, value);
}

void NumberTextTest::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("million") << 1e6 << "1000000";
    QTest::newRow("minus one") << -1.0 << "-1";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("two thousand") << 2000.0 << "2000";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("tenth") << 0.1 << "0.1";
    QTest::newRow("inexact sum") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("no exponent for large") << 1e21 << "1000000000000000000000";
    QTest::newRow("no exponent for small") << -1e-7 << "-0.0000001";
    QTest::newRow("julian day") << 2451545.0007316 << "2451545.0007316";
}

void NumberTextTest::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(toolkit::numberText(value), text);
}

void NumberTextTest::numberTextReadsBack_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("third") << 1.0 / 3;
    QTest::newRow("negative fraction") << -2017.123456789;
    QTest::newRow("largest") << DBL_MAX;
    QTest::newRow("smallest normal") << DBL_MIN;
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("tiny negative") << -1e-300;
}

void NumberTextTest::numberTextReadsBack()
{
    QFETCH(double, value);
    const QString text = toolkit::numberText(value);
    QVERIFY2(!text.contains(u'e'), qPrintable(text));
    const std::optional<double> back = toolkit::readNumber(text);
    QVERIFY(back.has_value());
    QCOMPARE(*back, value);
}

void NumberTextTest::formatNumber_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("year") << "0年 " << 2017.0 << "2017年 ";
    QTest::newRow("month") << "#月 " << 3.0 << "3月 ";
    QTest::newRow("month zero") << "#月 " << 0.0 << "月 ";
    QTest::newRow("day, ideographic space") << "#日\u3000" << 5.0 << "5日\u3000";
    QTest::newRow("hour") << "00時" << 5.0 << "05時";
    QTest::newRow("minute") << "00分" << 7.0 << "07分";
    QTest::newRow("second") << "00秒" << 9.0 << "09秒";
    QTest::newRow("second, two digits") << "00秒" << 99.0 << "99秒";
    QTest::newRow("more digits than placeholders") << "00時" << 123.0 << "123時";
    QTest::newRow("negative minute") << "00分" << -5.0 << "-05分";
    QTest::newRow("negative year") << "0年 " << -4712.0 << "-4712年 ";
    QTest::newRow("longitude") << "000.00" << 56.16534 << "056.17";
    QTest::newRow("julian day") << "#######0.00000" << 2451545.0007316 << "2451545.00073";
    QTest::newRow("grs") << "000.0" << 71.000004 << "071.0";
    QTest::newRow("beyond a turn") << "000.00" << 360.2 << "360.20";
    QTest::newRow("negative longitude") << "000.00" << -0.2 << "-000.20";
    QTest::newRow("negative quarter") << "000.00" << -0.25 << "-000.25";
    QTest::newRow("negative rounding to zero") << "000.00" << -0.001 << "-000.00";
    QTest::newRow("negative zero") << "000.00" << -0.0 << "000.00";
    QTest::newRow("zero") << "000.00" << 0.0 << "000.00";
    QTest::newRow("tiny") << "000.00" << 1e-20 << "000.00";
    QTest::newRow("exact half away from zero") << "0.00" << 0.125 << "0.13";
    QTest::newRow("negative half away from zero") << "0" << -2.5 << "-3";
    QTest::newRow("half decided on 15 digits") << "0.00" << 2.675 << "2.68";
    QTest::newRow("half decided on 15 digits, 1.005") << "0.00" << 1.005 << "1.01";
    QTest::newRow("below half on 15 digits") << "0.00" << 1.00499999999 << "1.00";
    QTest::newRow("carry into a new digit") << "000.00" << 999.995 << "1000.00";
    QTest::newRow("carry from the integer rounding") << "#" << 9.5 << "10";
    QTest::newRow("hash shows nothing for zero") << "#" << 0.4 << "";
    QTest::newRow("no digit grouping") << "0" << 1234567.0 << "1234567";
    QTest::newRow("hash decimals trimmed") << "0.##" << 1.5 << "1.5";
    QTest::newRow("literals on both sides") << "約0.0倍" << 2.25 << "約2.3倍";
    QTest::newRow("point opens the block") << "v.00" << 0.5 << "v.50";
    QTest::newRow("large value") << "0年 " << 1e15 << "1000000000000000年 ";
}

void NumberTextTest::formatNumber()
{
    QFETCH(QString, pattern);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(toolkit::formatNumber(value, pattern), text);
}

void NumberTextTest::formatNumberOfHugeValues()
{
    const QString big = toolkit::formatNumber(1e300, "000.00");
    QCOMPARE(big.size(), 301 + 3);
    QVERIFY(big.startsWith("1000000000000000"));
    QVERIFY(big.endsWith("0.00"));
    QVERIFY(!toolkit::formatNumber(-DBL_MAX, "0").contains(u'e'));
    // Non-finite values have no digits to show; they must not crash.
    toolkit::formatNumber(std::numeric_limits<double>::quiet_NaN(), "000.00");
    toolkit::formatNumber(-std::numeric_limits<double>::infinity(), "000.00");
}

// Where the digits of a number take one word, two words, or more than the fast writing holds.
void NumberTextTest::formatNumberAcrossDigitCounts_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("eight digits") << "0.00" << 999999.99 << "999999.99";
    QTest::newRow("nine digits") << "0.00" << 1000000.01 << "1000000.01";
    QTest::newRow("rounding up into a ninth digit") << "0.00" << 999999.996 << "1000000.00";
    QTest::newRow("eight integer digits") << "0" << 99999999.0 << "99999999";
    QTest::newRow("nine integer digits") << "0" << 100000000.0 << "100000000";
    QTest::newRow("fifteen digits") << "0.000000" << 123456789.123456 << "123456789.123456";
    QTest::newRow("sixteen digits, fifteen significant")
        << "0" << 1234567890123456.0 << "1234567890123460";
    QTest::newRow("zeros beyond sixteen") << "00000000000000000.0" << 12.5 << "00000000000000012.5";
    QTest::newRow("zeros and decimals over eight") << "00000.0000" << 3.5 << "00003.5000";
    QTest::newRow("no integer digit") << "#.00" << 0.5 << ".50";
    QTest::newRow("hash decimal kept") << "0.0#" << 2.05 << "2.05";
    QTest::newRow("hash decimal dropped") << "0.0#" << 2.5 << "2.5";
    QTest::newRow("all hash decimals dropped") << "0.##" << 3.0 << "3.";
    QTest::newRow("inner zero decimal kept") << "0.#0#" << 1.0 << "1.00";
    QTest::newRow("sixteen decimals") << "0.0000000000000000" << 0.25 << "0.2500000000000000";
}

void NumberTextTest::formatNumberAcrossDigitCounts()
{
    QFETCH(QString, pattern);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(toolkit::formatNumber(value, pattern), text);
    QCOMPARE(toolkit::formatNumber(-value, pattern), u'-' + text);
}

// A value written with a final 5 just past the shown decimals rounds up, whichever side
// of the half its double lies on: the decision is the decimal text's, not the binary's.
void NumberTextTest::halvesOfTheDecimalTextRoundUp()
{
    std::mt19937_64 random(8500);
    for (int i = 0; i < 20000; ++i) {
        const int decimals = int(random() % 6);
        const int digits = 1 + int(random() % (14 - decimals));  // 15 significant in all
        std::string shown = std::to_string(random() % 9 + 1);
        while (int(shown.size()) < digits + decimals)
            shown += char('0' + random() % 10);
        const std::string written =
            shown.substr(0, std::size_t(digits)) + '.' + shown.substr(std::size_t(digits)) + '5';
        // The expected text: the shown digits plus one in the last place.
        std::string up = shown;
        std::size_t at = up.size();
        while (at > 0 && up[at - 1] == '9')
            up[--at] = '0';
        if (at == 0)
            up.insert(0, 1, '1');
        else
            ++up[at - 1];
        const std::size_t integerDigits = up.size() - std::size_t(decimals);
        const std::string expected =
            up.substr(0, integerDigits) + (decimals ? "." + up.substr(integerDigits) : "");
        const QString pattern = decimals ? "0." + QString(decimals, u'0') : "0";
        QCOMPARE(toolkit::formatNumber(std::strtod(written.c_str(), nullptr), pattern),
                 QString::fromStdString(expected));
    }
}

// Away from halves the 15-digit form rounds as the exact binary value does.
void NumberTextTest::agreesWithExactRoundingAwayFromHalves()
{
    std::mt19937_64 random(1582);
    for (int i = 0; i < 50000; ++i) {
        const int decimals = int(random() % 8);
        const double value = std::ldexp(double(random() >> 11), int(random() % 70) - 60);
        const long double scaled = (long double)value * std::pow(10.0L, decimals);
        if (std::fabs(scaled - std::floor(scaled) - 0.5L) < 1e-6L * (1 + scaled))
            continue;
        char exact[400];
        std::snprintf(exact, sizeof exact, "%.*f", decimals, value);
        const QString pattern = decimals ? "0." + QString(decimals, u'0') : "0";
        QCOMPARE(toolkit::formatNumber(value, pattern), QString::fromLatin1(exact));
    }
}

void NumberTextTest::writeNumberIsTheCoreOfFormatNumber()
{
    const numeric::DigitBlock block = numeric::digitBlockOf(u"約000.0#度");
    QCOMPARE(block.integerZeros, 3);
    QVERIFY(block.point);
    QCOMPARE(block.decimals, 2);
    QCOMPARE(block.fixedDecimals, 1);
    for (const double value : {0.0, -0.004, 7.25, 359.999, -1e300, 1e20}) {
        std::string text(numeric::numberTextBound(block), '\0');
        text.resize(std::size_t(numeric::writeNumber(text.data(), value, block) - text.data()));
        QCOMPARE(numeric::numberDigits(value, block), text);
        QString expected = toolkit::formatNumber(value, QString::fromUtf16(u"約000.0#度"));
        expected.remove(u'約').remove(u'度');
        QCOMPARE(QString::fromStdString(text), expected);
    }
}

namespace {

// What the quick writer gives for value, which the window and the tables show, held to
// the rounding rule as written.
void compareWithTheRule(double value, const QString& pattern)
{
    const std::u16string_view view(reinterpret_cast<const char16_t*>(pattern.utf16()),
                                   std::size_t(pattern.size()));
    const numeric::DigitBlock block = numeric::digitBlockOf(view);
    QCOMPARE(numeric::numberDigits(value, block), numeric::numberDigitsByTheRule(value, block));
}

}  // namespace

// The values where a quick writer goes wrong first: signs of zero, a last digit that
// carries, halves of the decimal text whichever side of them the double lies, values just
// off them, binary halves, the ends of the fast range, and what has no digits.
void NumberTextTest::writeNumberAgreesAtEdges_data()
{
    QTest::addColumn<double>("value");
    const double edges[] = {0.0,
                            -0.0,
                            359.995,
                            359.9949999,
                            359.99499999999998,
                            359.9950000001,
                            359.99,
                            0.995,
                            9.995,
                            99.995,
                            999.995,
                            0.0049999,
                            0.005,
                            0.0050000001,
                            0.125,
                            0.375,
                            2.5,
                            0.5,
                            1.005,
                            2.675,
                            71.05,
                            71.049999999,
                            2461041.500005,
                            2461041.499995,
                            2461041.4999949,
                            99999999.995,
                            1234567.8949999,
                            4503599627370495.5,
                            999999999999.995,
                            1e15,
                            9.999999999999999e14,
                            1e20,
                            1e300,
                            DBL_MAX,
                            1e-20,
                            DBL_MIN,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()};
    for (const double value : edges) {
        QTest::addRow("%.17g", value) << value;
        if (!std::isnan(value))
            QTest::addRow("%.17g negative", value) << -value;
    }
}

void NumberTextTest::writeNumberAgreesAtEdges()
{
    QFETCH(double, value);
    for (const char16_t* pattern : {u"000.00", u"000.0", u"#######0.00000", u"0", u"#", u"00",
                                    u"0.00", u"0.0#", u"#.##", u"0.0000000000000000"}) {
        compareWithTheRule(value, QString::fromUtf16(pattern));
        if (QTest::currentTestFailed())
            return;
    }
}

// Any value at any scale, and values drawn near the halves of the decimals the pattern
// shows, where the quick writer has to hand over to the rule.
void NumberTextTest::writeNumberAgreesOnAnyValue()
{
    std::mt19937_64 random(2026);
    const QString patterns[] = {
        "000.00",     "000.0", "#######0.00000", "0",        "00.###",
        "0.00000000", "#.0",   "0000",           "0.000000", "0.000000000000"};
    for (int i = 0; i < 200000; ++i) {
        const QString& pattern = patterns[random() % std::size(patterns)];
        double value = std::ldexp(double(random() >> 11), int(random() % 120) - 90);
        if (i % 2 == 1) {
            // A decimal text that ends in a 5 just past the shown decimals, nudged a few units
            // in its last place to either side.
            const int decimals = int(random() % 9);
            const double scale = std::pow(10.0, decimals);
            value = (std::floor(double(random() % 100000000) / 1000) + 0.5) / scale;
            value = std::nextafter(value, random() % 2 ? 0.0 : 1e300);
        }
        if (random() % 2)
            value = -value;
        compareWithTheRule(value, pattern);
        if (QTest::currentTestFailed())
            return;
    }
}

// Right-aligned in a field, the text is the window's with spaces before it; a text wider
// than the field stands as it is.
void NumberTextTest::writeNumberRightAligns()
{
    const numeric::DigitBlock block = numeric::digitBlockOf(u"000.00");
    for (const double value : {56.165, 0.0, -0.001, 359.995, 12345.678, -99999.0, 1e30}) {
        const QString text = toolkit::formatNumber(value, "000.00");
        for (const int width : {0, 5, 7, 9, 24, 40}) {
            std::string written(numeric::numberTextBound(block, width), '\0');
            written.resize(std::size_t(numeric::writeNumber(written.data(), value, block, width) -
                                       written.data()));
            QCOMPARE(QString::fromStdString(written), text.rightJustified(width, u' '));
        }
    }
}

QTEST_APPLESS_MAIN(NumberTextTest)
#include "NumberTextTest.moc"
