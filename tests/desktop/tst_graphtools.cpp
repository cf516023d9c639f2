// What a graph view offers beside the specified windows: the readout under the
// cursor, the journal window, and the picture, the data and the report to take
// away, with the message for a file that cannot be written.

#include "Unit1Window.h"
#include "Unit2Window.h"
#include "Unit5Window.h"
#include "casefixture.h"
#include "graphmenu.h"
#include "imggraphview.h"
#include "journalwindow.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QXmlStreamReader>

namespace {

// The text of a PDF as poppler reads it, and its number of pages.
struct PdfText {
    QString text;
    // Stays 0 when pdfinfo prints no "Pages:" line, so an unreadable file shows up as a wrong page
    // count.
    int pages = 0;
};

// Runs the two poppler tools one after the other and waits for each. A tool that fails to start
// gives no output, hence an empty text or 0 pages, and the caller's comparisons then fail.
PdfText readPdf(const QString &path)
{
    PdfText pdf;
    QProcess text;
    // "-layout" keeps the cells of a table row on one line, and the final "-" sends the text to
    // standard output instead of a file beside the PDF.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    text.waitForFinished();
    pdf.text = QString::fromUtf8(text.readAllStandardOutput());
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished();
    // From "Pages:   1" the part after the colon is taken, trimmed to "1" and converted.
    for (const QString &line : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            pdf.pages = line.section(':', 1).trimmed().toInt();
    return pdf;
}

} // namespace

class TestGraphTools : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Paths lie in the directory owned by the test object, which is removed with it. A name used
    // twice, like picture.png in the rows of one test, is simply written over.
    QString file(const QString &name) { return dir.filePath(name); }

private slots:
    void initTestCase()
    {
        // Test mode turns the standard locations to separate test folders, so nothing here reads
        // or changes the user's own files. It has to be set before the first window is built.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir.isValid());
    }

    // The readout is an overlay: hovering changes neither the engine's picture
    // nor its drawing calls, but the widget shows the crosshair.
    void theReadoutIsAnOverlay()
    {
        CaseFixture<Child1Window> f;
        f.unfocus();
        f.display();
        ImgGraphView *view = f.w.view1();
        const QImage before = view->image();
        const size_t ops = f.ops1.ops().size();
        // The maximum in world coordinates, t = 2π and x = 3, turned into pixels by the engine's
        // own mapping, so the test does not depend on the margins of the view.
        const PixelPoint peak = f.w.logic().ImgGraph1.WorldToPixel(2 * M_PI, 3);
        // Two pixels above the curve: the readout has to find the nearby point although the cursor
        // is not on it.
        QTest::mouseMove(view, QPoint(int(peak.x), int(peak.y) - 2));
        QCoreApplication::processEvents();
        // Snapped to the point drawn at t = 6.3, next to the maximum at 2π.
        QCOMPARE(view->readoutText(), QStringLiteral("t = 6.3, x = 2.9996 (тёмно-синий)"));
        QCOMPARE(view->image(), before);
        // A readout drawn through the engine would add calls here, and with them would end up in
        // the saved data.
        QCOMPARE(f.ops1.ops().size(), ops);
        // grab() renders the widget with its overlay, while image() is the engine's picture alone.
        // Both are brought to one format first, since images of different formats do not compare
        // by colour alone.
        QVERIFY(view->grab().toImage().convertToFormat(QImage::Format_RGB32) !=
                before.convertToFormat(QImage::Format_RGB32));

        // A key moves the point along the curve, by one drawn point a step.
        const QString at = view->readoutText();
        view->stepReadout(1);
        QVERIFY(view->readoutText() != at);
        // One step on and one step back must give the very same text, which holds only if the
        // readout keeps a drawn point and not a pixel position.
        view->stepReadout(-1);
        QCOMPARE(view->readoutText(), at);

        view->hideReadout();
        QVERIFY(view->readoutText().isEmpty());
        // With the readout hidden the widget shows the engine's picture again, pixel for pixel, so
        // no trace of the crosshair is left.
        QCOMPARE(view->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 before.convertToFormat(QImage::Format_RGB32));
    }

    // Alt+→ and Alt+← reach the view under the mouse although an edit keeps
    // the focus, and the edit keeps it.
    void theReadoutsKeysLeaveTheFocusInTheEdit()
    {
        CaseFixture<Child1Window> f;
        f.unfocus();
        f.display();
        QLineEdit *m = f.edit(1);
        m->setFocus();
        ImgGraphView *view = f.w.view1();
        const PixelPoint start = f.w.logic().ImgGraph1.WorldToPixel(0, 3);
        QTest::mouseMove(view, QPoint(int(start.x), int(start.y)));
        QCoreApplication::processEvents();
        // Checked on its own, so that a mouse that never reached the view is not mistaken for keys
        // that went astray below.
        QVERIFY2(view->underMouse(), "the mouse entered the view");
        const QString at = view->readoutText();
        QVERIFY(at.startsWith(QStringLiteral("t = 0, ")));
        QTest::keyClick(m, Qt::Key_Right, Qt::AltModifier);
        // The next drawn point is 0.1 further on: 3·cos 0.1 = 2.98501, shown as 2.985. The key was
        // sent to the edit, not to the view.
        QCOMPARE(view->readoutText(), QStringLiteral("t = 0.1, x = 2.985 (тёмно-синий)"));
        QTest::keyClick(m, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(view->readoutText(), at);
        QCOMPARE(QApplication::focusWidget(), m);
        QVERIFY(f.messages.texts.empty());
    }

    void theReadoutNamesTheAxesOfItsView()
    {
        CaseFixture<Child5Window> f;
        f.unfocus();
        f.display();
        ImgGraphView *view = f.w.view1();
        // Asks for the readout at a pixel directly, without a mouse event, so neither the cursor
        // nor the focus matters here.
        view->readoutAt(QPoint(10, 101));
        QVERIFY(view->readoutText().startsWith(QStringLiteral("t = 0, ")));
        // Both curves of this view start at 0, so at t = 0 either of them may be the nearest; the
        // test accepts both names.
        QVERIFY(view->readoutText().contains(QStringLiteral("y = 0 (красный)")) ||
                view->readoutText().contains(QStringLiteral("x = 0 (тёмно-синий)")));
        f.clear();
        QVERIFY(view->readoutText().isEmpty()); // the point is gone with its curve
    }

    void theMenuOfAView()
    {
        CaseFixture<Child2Window> f;
        QMenu *menu = f.w.graphTools().menuFor(f.w.view2(), &f.w);
        QStringList texts;
        for (QAction *a : menu->actions())
            texts << a->text();
        // The whole list is compared, so the order counts too. The empty text is the separator
        // between the windows and the things to save.
        QCOMPARE(texts, (QStringList{"Журнал построений…", "Движение…", "", "Копировать рисунок",
                                     "Сохранить рисунок…", "Сохранить данные…", "Отчёт…"}));
        // The menu is handed over to the caller, who deletes it after use.
        delete menu;
    }

    // The journal window lists the runs and follows the commands.
    void theJournalWindowFollowsTheWindow()
    {
        CaseFixture<Child2Window> f;
        f.unfocus();
        f.display();
        f.w.graphTools().showJournal();
        JournalWindow *journal = f.w.graphTools().journalWindow();
        QVERIFY(journal && journal->isVisible());
        QTreeWidget *table = journal->table();
        // One top-level row per run; the rows below it are the quantities measured on that run,
        // three of them in this case.
        QCOMPARE(table->topLevelItemCount(), 1);
        QVERIFY(table->topLevelItem(0)->text(0).startsWith(
            QStringLiteral("1. тёмно-синий: M = 1, K = 1, x0 = 0.8")));
        QCOMPARE(table->topLevelItem(0)->childCount(), 3);
        QCOMPARE(table->topLevelItem(0)->child(0)->text(0), QStringLiteral("Период T1"));
        QVERIFY(table->topLevelItem(0)->child(1)->text(3).endsWith(QStringLiteral(" %")));
        f.display();
        // The window was opened before this second display and is not opened again: the table has
        // to follow by itself.
        QCOMPARE(table->topLevelItemCount(), 2);
        f.clear();
        // An empty journal still has one row, the placeholder checked next, so a count of 1 does
        // not by itself mean one run.
        QCOMPARE(table->topLevelItemCount(), 1);
        QCOMPARE(table->topLevelItem(0)->text(0), QStringLiteral("Построений нет"));
        journal->close();
    }

    void picturesStayCrisp_data()
    {
        // The rows rely on the order of pictureFilters(): 0, 1 and 2 are the view at 1x, 2x and
        // 4x, and 5 is the whole window at 2x. Index 3 is the SVG used further down. A filter
        // inserted among them shifts these numbers.
        QTest::addColumn<int>("filter"); // index into pictureFilters()
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("wholeWindow");
        QTest::addRow("view 1x") << 0 << 1 << false;
        QTest::addRow("view 2x") << 1 << 2 << false;
        QTest::addRow("view 4x") << 2 << 4 << false;
        QTest::addRow("window 2x") << 5 << 2 << true;
    }
    void picturesStayCrisp()
    {
        QFETCH(int, filter);
        QFETCH(int, scale);
        QFETCH(bool, wholeWindow);
        CaseFixture<Child1Window> f;
        f.unfocus();
        f.display();
        const QString path = file(QStringLiteral("picture.png"));
        // The view is passed for the whole window too; it is the filter that decides what is drawn
        // and at which scale.
        QVERIFY(f.w.graphTools().writePicture(f.w.view1(), path, GraphMenu::pictureFilters()[filter]));
        const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
        // The unscaled original is taken from the widget itself: the rendered window for the last
        // row, the engine's picture for the others.
        const QImage exact = (wholeWindow ? f.w.grab().toImage() : f.w.view1()->image())
                                 .convertToFormat(QImage::Format_RGB32);
        // Sizes are compared first, because the loop below reads the original at x / scale and y /
        // scale. At scale 4 the columns 8 to 11 all fall on column 2; smoothing at an edge would
        // make one of them differ.
        QCOMPARE(saved.size(), exact.size() * scale);
        // Every pixel, lines included, became a square of scale² equal pixels.
        for (int y = 0; y < saved.height(); ++y)
            for (int x = 0; x < saved.width(); ++x)
                if (saved.pixel(x, y) != exact.pixel(x / scale, y / scale))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs").arg(x).arg(y)));
    }

    // The SVG is well-formed, with one polyline per curve in its colour.
    void theSvgHoldsOnePolylinePerCurve()
    {
        CaseFixture<Child1Window> f;
        f.unfocus();
        f.display();
        // The second display draws the same curve in the next colour, which gives the file a
        // second polyline to tell apart.
        f.display();
        const QString path = file(QStringLiteral("view.svg"));
        QVERIFY(f.w.graphTools().writePicture(f.w.view2(), path, GraphMenu::pictureFilters()[3]));
        QFile svg(path);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        QStringList strokes;
        int texts = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QStringLiteral("polyline")) {
                strokes << xml.attributes().value(QStringLiteral("stroke")).toString();
                // 189 points are the start at t = 0 and 188 steps of 0.1, the last at 18.8, just
                // short of the right bound 6π ≈ 18.85.
                QCOMPARE(xml.attributes().value(QStringLiteral("points")).split(' ').size(), 189);
            }
            if (xml.isStartElement() && xml.name() == QStringLiteral("text"))
                ++texts;
        }
        // The reader's atEnd() is also true after a parse error, so the loop may have stopped
        // early; only this check tells the two apart.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Document order is run order: navy for the first display, olive for the second.
        QCOMPARE(strokes, (QStringList{"#000080", "#808000"}));
        QCOMPARE(texts, 4); // the four bounds
    }

    // The report: one page holding the caption, the parameters of each run
    // and the table of measured against theoretical values.
    void theReportIsOnePage()
    {
        // Looked for first, so that a machine without the tool says so instead of failing on an
        // empty text.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "poppler-utils is installed by the scripts");
        CaseFixture<Child2Window> f;
        f.unfocus();
        f.display();
        // Tag 6 is the parameter b here: the report must then list 0.18, the default of the first
        // run, and 0.3 for the second.
        f.set(6, QStringLiteral("0.3"));
        f.unfocus();
        f.display();
        const QString path = file(QStringLiteral("report.pdf"));
        QVERIFY(f.w.graphTools().writeReportFile(path));
        const PdfText pdf = readPdf(path);
        // Two runs with their parameters and tables still have to fit on a single page.
        QCOMPARE(pdf.pages, 1);
        QVERIFY(pdf.text.contains(f.w.windowTitle()));
        QVERIFY(pdf.text.contains(QStringLiteral("b = 0.18")));
        QVERIFY(pdf.text.contains(QStringLiteral("b = 0.3")));
        QVERIFY(pdf.text.contains(QStringLiteral("Логарифмический декремент δ")));
        QVERIFY(pdf.text.contains(QStringLiteral("Измерено")));
    }

    // A file that cannot be written is a clear message, and nothing else
    // changes; cancelling the dialog does nothing at all.
    void anUnwritablePathIsAMessage_data()
    {
        // Chooses the writer in the test below; 0 and 1 use the same method and differ in the
        // filter.
        QTest::addColumn<int>("what");
        QTest::addRow("picture") << 0;
        QTest::addRow("svg") << 1;
        QTest::addRow("data") << 2;
        QTest::addRow("report") << 3;
    }
    void anUnwritablePathIsAMessage()
    {
        QFETCH(int, what);
        CaseFixture<Child1Window> f;
        f.unfocus();
        f.display();
        const QString path = QStringLiteral("/nonexistent-folder/file");
        GraphMenu &tools = f.w.graphTools();
        // All four writers report failure the same way, by returning false, and the message is
        // theirs to give, not the caller's.
        const bool ok = what == 0   ? tools.writePicture(f.w.view1(), path, GraphMenu::pictureFilters()[0])
                        : what == 1 ? tools.writePicture(f.w.view1(), path, GraphMenu::pictureFilters()[3])
                        : what == 2 ? tools.writeData(path)
                                    : tools.writeReportFile(path);
        QVERIFY(!ok);
        // The whole list is compared: exactly one message, and it names the path.
        QCOMPARE(f.messages.texts, Texts{Messages::cannotWrite(path.toStdString())});
        QVERIFY(!QFile::exists(path));
        // The run displayed above is still the only one, and the colour queue is where that
        // display left it, so a failed save uses up no colour.
        QCOMPARE(f.w.logic().journal().runs().size(), size_t(1));
        QCOMPARE(f.w.logic().Colors.size(), size_t(3));
    }

    void theDialogsAnswerIsWhatIsSaved()
    {
        CaseFixture<Child1Window> f;
        f.unfocus();
        f.display();
        GraphMenu &tools = f.w.graphTools();
        // A directory apart from the shared one, so that the listing at the end shows the files of
        // this test alone.
        QTemporaryDir own;
        const QString path = own.filePath(QStringLiteral("chosen.png"));
        QStringList asked;
        QString offered;
        // Stands in for the file dialog: it notes what it was offered and answers through both the
        // returned path and the selected filter. Captures by reference are fine, as the calls
        // happen while the locals live.
        tools.askSavePath = [&](const QString &, const QStringList &filters, const QString &name,
                                QString *selected) {
            asked = filters;
            offered = name;
            *selected = filters[2];
            return path;
        };
        tools.savePicture(f.w.view1());
        QCOMPARE(asked, GraphMenu::pictureFilters());
        QCOMPARE(offered, QStringLiteral("talvin-case1.png"));
        // Filter 2 is the 4x picture, and 210 · 4 = 840: the filter chosen in the dialog is
        // obeyed, not the first one of the list.
        QCOMPARE(QImage(path).size(), QSize(840, 840));

        // An empty path is the answer of a cancelled dialog. Saving the data and the report must
        // then end without a message and without a file.
        tools.askSavePath = [](const QString &, const QStringList &, const QString &, QString *) {
            return QString();
        };
        tools.saveData();
        tools.saveReport();
        QVERIFY(f.messages.texts.empty());
        // Only the picture saved before the cancelled dialogs is there.
        QCOMPARE(QDir(own.path()).entryList(QDir::Files), QStringList{"chosen.png"});
    }
};

QTEST_MAIN(TestGraphTools)
#include "tst_graphtools.moc"
