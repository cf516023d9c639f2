// The words of a graph view's menu that every face shows: its entries, the
// tool windows' titles and the names offered for the files.

#include "viewmenu.h"

#include <QTest>

#include <set>

class TestViewMenu : public QObject {
    Q_OBJECT
private slots:
    void theEntriesInOrder()
    {
        QStringList texts;
        std::set<std::string> names;
        for (const ViewMenuEntry &e : viewMenu()) {
            texts << QString::fromStdString(e.text);
            if (!e.text.empty())
                QVERIFY2(names.insert(e.name).second, e.name.c_str());
        }
        QCOMPARE(texts, (QStringList{"Журнал построений…", "Движение…", "Исследовать…", "Данные опыта…", "",
                                     "Копировать рисунок", "Сохранить рисунок…", "Сохранить данные…", "Отчёт…"}));
    }

    // Two pictures saved one after the other never land in one file: every
    // view of every case, in every format, has a name of its own.
    void everyPictureHasItsOwnName()
    {
        std::set<std::string> seen;
        for (int c = 1; c <= 5; ++c)
            for (std::size_t view = 0; view < 2; ++view)
                for (const PictureFormat &format : pictureFormats()) {
                    const std::string name = pictureFileName(c, view, format);
                    QVERIFY2(seen.insert(name).second, name.c_str());
                    QVERIFY(name.starts_with(viewFileStem(c, view)));
                }
        QCOMPARE(pictureFileName(4, 1, pictureFormats()[1]), std::string("talvin-case4-graph2-2x.png"));
        QCOMPARE(pictureFileName(4, 0, pictureFormats()[3]), std::string("talvin-case4-graph1.svg"));
        QCOMPARE(caseFileStem(4), std::string("talvin-case4"));
    }

    void theToolWindowsTitles()
    {
        const std::string caption = "Вынужденные колебания";
        QCOMPARE(toolWindowTitle(ToolWindow::Journal, caption), "Журнал построений — " + caption);
        QCOMPARE(toolWindowTitle(ToolWindow::Motion, caption), "Движение — " + caption);
        QCOMPARE(toolWindowTitle(ToolWindow::Explore, caption), "Исследовать — " + caption);
    }
};

QTEST_APPLESS_MAIN(TestViewMenu)
#include "tst_viewmenu.moc"
