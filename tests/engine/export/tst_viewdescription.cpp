// A graph view in words: named by its caption, its curves by colour and its
// world window as the axes' labels write it; nothing drawn says so.

#include "casefactory.h"
#include "viewdescription.h"

#include <QTest>

class TestViewDescription : public QObject {
    Q_OBJECT
private slots:
    void beforeAndAfterADisplay()
    {
        auto w = createCaseWindow(2);
        ViewDescription d = describeView(*w, 0);
        QCOMPARE(d.name, std::string("График x(t)"));
        QCOMPARE(d.text, std::string("Кривых нет."));
        w->viewClick();
        w->viewClick();
        d = describeView(*w, 0);
        QVERIFY2(d.text.rfind("Кривые: тёмно-синий, оливковый. Окно: t от 0.0 до ", 0) == 0, d.text.c_str());
        QVERIFY2(d.text.find(", x от -") != std::string::npos, d.text.c_str());
        QCOMPARE(describeView(*w, 1).name, std::string("График ẋ(x)"));
    }

    void caseFiveNamesBothCurves()
    {
        auto w = createCaseWindow(5);
        w->viewClick();
        const ViewDescription d = describeView(*w, 0);
        QCOMPARE(d.name, std::string("График x(t), y(t)"));
        QVERIFY2(d.text.rfind("Кривые: ", 0) == 0, d.text.c_str());
    }
};

QTEST_APPLESS_MAIN(TestViewDescription)
#include "tst_viewdescription.moc"
