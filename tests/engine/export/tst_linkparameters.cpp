// A link's own parameters: a value outside what one takes is refused by
// name, and those that need a plot say they do nothing without one.

#include "linkparameters.h"

#include <QTest>

// Checks three functions that word messages about link parameters: linkPlayRefusal and
// linkTimeRefusal give an empty optional when the value is accepted, while linkIgnoredText always
// gives a string. The cases share no state and can run in any order.
class TestLinkParameters : public QObject {
    Q_OBJECT
private slots:
    void play_data()
    {
        QTest::addColumn<QString>("play");
        QTest::addColumn<bool>("refused");
        QTest::addRow("one") << "1" << false;
        QTest::addRow("zero") << "0" << false;
        QTest::addRow("two") << "2" << true;
        QTest::addRow("yes") << "yes" << true;
        QTest::addRow("empty") << "" << true;
    }

    void play()
    {
        QFETCH(QString, play);
        QFETCH(bool, refused);
        const auto refusal = linkPlayRefusal(play.toStdString());
        QCOMPARE(refusal.has_value(), refused);
        // The message must quote the value as it was typed, so the "empty" row expects «play=»
        // with nothing after the sign.
        if (refusal)
            QVERIFY2(refusal->find("«play=" + play.toStdString() + "»") != std::string::npos, refusal->c_str());
    }

    void timePastTheRun()
    {
        // Both ends belong to the run: t equal to its end, 50, passes, and so does 0.
        QVERIFY(!linkTimeRefusal("50", 50, 50));
        QVERIFY(!linkTimeRefusal("0", 0, 50));
        // Text and number are passed separately because the message repeats "1e308" as typed.
        const auto refusal = linkTimeRefusal("1e308", 1e308, 19.5);
        QVERIFY(refusal);
        QCOMPARE(*refusal, std::string("Ссылка: время «t=1e308» за концом построения, курсор не поставлен: "
                                       "время идёт от 0.0 до 19.5."));
    }

    void ignoredWithoutAPlot()
    {
        QCOMPARE(linkIgnoredText({"t", "play"}),
                 std::string("Ссылка без plot= ничего не строит: параметры t, play не действуют."));
        QCOMPARE(linkIgnoredText({"dump"}), std::string("Ссылка без plot= ничего не строит: параметр dump не действует."));
    }
};

QTEST_APPLESS_MAIN(TestLinkParameters)
#include "tst_linkparameters.moc"
