// The parser of parameter texts.

#include "numbertext.h"

#include <QTest>


// Runs parseNumber over two tables: one pairs a text with the double it must give, the other lists
// texts that must give an empty optional. Qt Test matches a test to its table by the _data suffix
// and runs it once per row. QFETCH finds a column by its name and exact type, so the two functions
// of a pair have to be changed together.
class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void accepted_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addRow("integer") << "3" << 3.0;
        QTest::addRow("point") << "0.8" << 0.8;
        QTest::addRow("comma") << "0,8" << 0.8;
        QTest::addRow("blanks at both ends") << "  1.25 " << 1.25;
        QTest::addRow("minus") << "-2" << -2.0;
        QTest::addRow("plus") << "+2" << 2.0;
        QTest::addRow("exponent") << "1e3" << 1000.0;
        QTest::addRow("signed exponent, capital E") << "2,5E-2" << 0.025;
        QTest::addRow("no digits before the separator") << ".5" << 0.5;
        QTest::addRow("no digits after the separator") << "5." << 5.0;
        QTest::addRow("largest double") << "1.7976931348623157e308" << 1.7976931348623157e308;
        // Below the smallest subnormal double, about 4.9e-324, yet accepted as zero, while
        // overflow in the other table is refused.
        QTest::addRow("underflow is zero") << "1e-400" << 0.0;
        QTest::addRow("minus zero") << "-0" << 0.0;
    }
    void accepted()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        const auto parsed = parseNumber(text.toStdString());
        QVERIFY(parsed.has_value());
        // The comparison of doubles is relative, so an expected 0.0 is met only by a true zero, of
        // either sign.
        QCOMPARE(*parsed, value);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("empty") << "";
        QTest::addRow("blanks only") << "   ";
        QTest::addRow("letters") << "abc";
        QTest::addRow("trailing letters") << "12abc";
        QTest::addRow("beyond the double range") << "1e400";
        QTest::addRow("beyond the double range, negative") << "-1e400";
        QTest::addRow("two separators") << "1.2.3";
        QTest::addRow("point and comma") << "1,2.3";
        QTest::addRow("separator alone") << ",";
        QTest::addRow("sign alone") << "-";
        QTest::addRow("two signs") << "--1";
        QTest::addRow("exponent without digits") << "1e";
        QTest::addRow("exponent without mantissa") << "e5";
        QTest::addRow("blank inside") << "1 000";
        // strtod would read this as 16, and it takes inf and nan too.
        QTest::addRow("hexadecimal") << "0x10";
        QTest::addRow("infinity") << "inf";
        QTest::addRow("not a number") << "nan";
        QTest::addRow("tab") << "\t1";
        // toStdString encodes to UTF-8, so the parser gets three bytes, none of them an ASCII
        // digit.
        QTest::addRow("non-ASCII digit") << QString::fromUtf8("１");
    }
    void refused()
    {
        QFETCH(QString, text);
        QVERIFY(!parseNumber(text.toStdString()).has_value());
    }
};

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
