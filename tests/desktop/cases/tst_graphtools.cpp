// What a graph view offers beside the specified windows: the readout under the
// cursor, the journal window, and the picture, the data and the report to take
// away, with the message for a file that cannot be written.

#include "Unit1Window.h"
#include "Unit2Window.h"
#include "Unit5Window.h"
#include "casefixture.h"
#include "exportactions.h"
#include "graphmenu.h"
#include "imggraphview.h"
#include "journal.h"
#include "journalwindow.h"
#include "parametertags.h"
#include "toolwindows.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QXmlStreamReader>


namespace {

// The text of a PDF as poppler reads it, and its number of pages.
struct PdfText {
    QString text;
    // Stays 0 when pdfinfo prints no page count, so a report that could not be read fails the
    // comparison with 1.
    int pages = 0;
};

// Runs two command line tools one after the other and waits for each. Their exit codes are not
// looked at: a tool that does not start leaves the text empty or the count at 0, and the caller's
// checks fail on that.
PdfText readPdf(const QString &path)
{
    PdfText pdf;
    QProcess text;
    // The layout option keeps table columns side by side as on the page; the last dash sends the
    // text to standard output instead of a file.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    text.waitForFinished();
    pdf.text = QString::fromUtf8(text.readAllStandardOutput());
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished();
    // The line wanted looks like "Pages:   1": what follows the first colon, trimmed, is the
    // number.
    for (const QString &line : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            pdf.pages = line.section(':', 1).trimmed().toInt();
    return pdf;
}

// The box of words Qt shows for a tooltip, while it is up.
QWidget *shownToolTip()
{
    // The tooltip is a window of its own, not a child of the view, and its class is private to Qt,
    // so it is found by class name among the top-level widgets. A hidden label may still exist,
    // hence the test for visibility.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            return w;
    return nullptr;
}

template <class Window>
void readoutBoxInsideWindow()
{
    // A failed check here returns from this helper alone, so the calling test goes on to its next
    // window.
    CaseFixture<Window> f;
    f.w.move(20, 20);
    // The window system may move a window some time after the request, so the position is waited
    // for; the geometry compared below depends on it.
    QTRY_COMPARE(f.w.pos(), QPoint(20, 20));
    f.unfocus();
    f.display();
    ImgGraphView *view = f.w.graphViews().back();
    // Twelve pixels from the right edge there is no room for the box on the right of the point,
    // which forces it to turn left.
    QTest::mouseMove(view, QPoint(view->width() - 12, view->height() / 2));
    QCoreApplication::processEvents();
    const QWidget *box = shownToolTip();
    QVERIFY(box);
    QVERIFY2(view->readoutText().contains(QStringLiteral(" (тёмно-синий)")) ||
                 view->readoutText().contains(QStringLiteral(" (красный)")),
             qPrintable(view->readoutText()));
    // Both windows are top-level, so both geometries are in screen coordinates and compare
    // directly. The frame of the window is not counted as inside.
    const QRect inside = f.w.geometry();
    QVERIFY2(inside.contains(box->geometry()),
             qPrintable(QStringLiteral("box at %1,%2 %3x%4 outside the window at %5,%6 %7x%8")
                            .arg(box->x()).arg(box->y()).arg(box->width()).arg(box->height())
                            .arg(inside.x()).arg(inside.y()).arg(inside.width()).arg(inside.height())));
    // A box left up could be taken by shownToolTip() for that of the next window.
    view->hideReadout();
}

} // namespace

// Each test builds its own CaseFixture, so no window or journal passes from one test to the next.
// What they share is the temporary folder, which is removed with this object.
class TestGraphTools : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Gives a path only; nothing is created. The same name asked for twice is the same file.
    QString file(const QString &name) { return dir.filePath(name); }

private slots:
    void initTestCase()
    {
        // Sends the writable standard locations to separate test folders, away from the user's own
        // settings and data. It has to come before the first window is made.
        QStandardPaths::setTestModeEnabled(true);
        // When this fails, Qt Test runs none of the test functions, so they need not check the
        // folder again.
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
        // The picture alone would not show a redraw that ends in the same pixels; the number of
        // recorded calls does.
        const size_t ops = f.ops1.ops().size();
        // 2π is about 6.283 and the points are drawn 0.1 apart, so the nearest one is at 6.3
        // (0.017 away) and not at 6.2 (0.083 away).
        const PixelPoint peak = f.w.logic().ImgGraph1.WorldToPixel(2 * M_PI, 3);
        // Two pixels above the curve, so the readout has to snap to a point and cannot just report
        // the place of the mouse.
        QTest::mouseMove(view, QPoint(int(peak.x), int(peak.y) - 2));
        QCoreApplication::processEvents();
        // Snapped to the point drawn at t = 6.3, next to the maximum at 2π.
        QCOMPARE(view->readoutText(), QStringLiteral("t = 6.3, x = 2.9996 (тёмно-синий)"));
        QCOMPARE(view->image(), before);
        QCOMPARE(f.ops1.ops().size(), ops);
        // grab() paints the widget with its overlay, while image() is the engine's picture alone.
        // Both are brought to one format because images of different formats do not compare pixel
        // for pixel.
        QVERIFY(view->grab().toImage().convertToFormat(QImage::Format_RGB32) !=
                before.convertToFormat(QImage::Format_RGB32));

        // A key moves the point along the curve, by one drawn point a step.
        const QString at = view->readoutText();
        // One step forward and one back must meet the same point again, here 6.3 to 6.4 and back
        // to 6.3.
        view->stepReadout(1);
        QVERIFY(view->readoutText() != at);
        view->stepReadout(-1);
        QCOMPARE(view->readoutText(), at);

        view->hideReadout();
        QVERIFY(view->readoutText().isEmpty());
        // With the readout hidden the widget is again exactly the engine's picture, with no trace
        // of the crosshair.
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
        QLineEdit *m = f.edit(TagM);
        // The focus is set after the drawing, since unfocus() above would have taken it away.
        m->setFocus();
        ImgGraphView *view = f.w.view1();
        const PixelPoint start = f.w.logic().ImgGraph1.WorldToPixel(0, 3);
        QTest::mouseMove(view, QPoint(int(start.x), int(start.y)));
        QCoreApplication::processEvents();
        // Qt sets this flag when the enter event arrives. Without it a failure of the keys below
        // could not be told from a mouse that never reached the view.
        QVERIFY2(view->underMouse(), "the mouse entered the view");
        const QString at = view->readoutText();
        QVERIFY(at.startsWith(QStringLiteral("t = 0, ")));
        // The key goes to the edit, not to the view, so this passes only if the window hands it
        // on. The value expected next is 3·cos 0.1 = 2.985, one drawn point after the start.
        QTest::keyClick(m, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(view->readoutText(), QStringLiteral("t = 0.1, x = 2.985 (тёмно-синий)"));
        QTest::keyClick(m, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(view->readoutText(), at);
        QCOMPARE(QApplication::focusWidget(), m);
        // Neither key made the window complain about the edit's content.
        QVERIFY(f.messages.texts.empty());
    }

    // Over the right-hand view the readout's box turns left of the point,
    // staying inside the window with the colour's name.
    void theReadoutsBoxStaysInsideTheWindow()
    {
        // The fixture lives inside the helper, so the first window is gone before the second one
        // opens.
        readoutBoxInsideWindow<Child1Window>(); // the phase portrait
        readoutBoxInsideWindow<Child5Window>(); // the right end of the one wide view
    }

    void theReadoutNamesTheAxesOfItsView()
    {
        CaseFixture<Child5Window> f;
        f.unfocus();
        f.display();
        ImgGraphView *view = f.w.view1();
        // Asks for the readout directly, without a mouse event, at a pixel near the left end of
        // the curves, where t = 0.
        view->readoutAt(QPoint(10, 101));
        QVERIFY(view->readoutText().startsWith(QStringLiteral("t = 0, ")));
        // Both curves start at 0, so either may be the nearest; what matters is that the axis
        // letter goes with its own colour.
        QVERIFY(view->readoutText().contains(QStringLiteral("y = 0 (красный)")) ||
                view->readoutText().contains(QStringLiteral("x = 0 (тёмно-синий)")));
        f.clear();
        QVERIFY(view->readoutText().isEmpty()); // the point is gone with its curve
    }

    void theMenuOfAView()
    {
        CaseFixture<Child2Window> f;
        // The caller owns the menu and deletes it below.
        QMenu *menu = f.w.graphMenu().menuFor(f.w.view2(), &f.w);
        QStringList texts;
        // A separator is an action with an empty text, which is the "" in the list expected.
        for (QAction *a : menu->actions())
            texts << a->text();
        QCOMPARE(texts, (QStringList{"Журнал построений…", "Движение…", "Исследовать…", "Данные опыта…", "",
                                     "Копировать рисунок", "Сохранить рисунок…", "Сохранить данные…", "Отчёт…"}));
        delete menu;
    }

    // The journal window lists the runs and follows the commands.
    void theJournalWindowFollowsTheWindow()
    {
        CaseFixture<Child2Window> f;
        f.unfocus();
        f.display();
        f.w.toolWindows().showJournal();
        // The window and its table are fetched once and used to the end, so the checks below also
        // show that an open journal is updated in place.
        JournalWindow *journal = f.w.toolWindows().journalWindow();
        QVERIFY(journal && journal->isVisible());
        QTreeWidget *table = journal->table();
        QCOMPARE(table->topLevelItemCount(), 1);
        QVERIFY(table->topLevelItem(0)->text(0).startsWith(
            QStringLiteral("1. тёмно-синий: M = 1, K = 1, x0 = 0.8")));
        QCOMPARE(table->topLevelItem(0)->childCount(), 3);
        QCOMPARE(table->topLevelItem(0)->child(0)->text(0), QStringLiteral("Период T1"));
        // Column 3 holds the deviation from theory, in percent.
        QVERIFY(table->topLevelItem(0)->child(1)->text(3).endsWith(QStringLiteral(" %")));
        // Drawing again without clearing adds a run beside the first.
        f.display();
        QCOMPARE(table->topLevelItemCount(), 2);
        f.clear();
        // An empty journal still has one row, the words that there are no runs, so a count of 1
        // alone does not mean a run.
        QCOMPARE(table->topLevelItemCount(), 1);
        QCOMPARE(table->topLevelItem(0)->text(0), QStringLiteral("Построений нет"));
        journal->close();
    }

    // Case 5 has twelve parameters: the heading wraps, and every one shows.
    void theJournalShowsEveryParameter()
    {
        CaseFixture<Child5Window> f;
        f.unfocus();
        f.display();
        f.w.toolWindows().showJournal();
        JournalWindow *journal = f.w.toolWindows().journalWindow();
        // The sizes of the rows are known only once the window is laid out and shown.
        QVERIFY(QTest::qWaitForWindowExposed(journal));
        QTreeWidget *table = journal->table();
        QTreeWidgetItem *head = table->topLevelItem(0);
        // The run at index 0 is numbered 1 in its heading.
        const QString heading = QString::fromStdString(JournalText::heading(1, f.w.logic().journal().runs()[0]));
        QVERIFY(heading.endsWith(QStringLiteral("y0 = 0, yy0 = 0")));
        // The wrapped heading breaks after commas; joining the lines again must give the full
        // heading, so no parameter is lost at a break. text() returns a copy, so the replacement
        // leaves the item alone.
        QCOMPARE(head->text(0).replace(QStringLiteral(",\n"), QStringLiteral(", ")), heading);
        const QFontMetrics metrics(head->font(0));
        // The row's width less that of a small icon is what remains for the words.
        const int room = table->visualItemRect(head).width() - table->style()->pixelMetric(QStyle::PM_SmallIconSize);
        for (const QString &line : head->text(0).split('\n'))
            QVERIFY2(metrics.horizontalAdvance(line) < room, qPrintable(line));
        // Two lines of text need a row at least two lines high, or the second would be cut off.
        QVERIFY(table->visualItemRect(head).height() >= 2 * metrics.height());
        journal->close();
    }

    // Each row pairs an entry of the filter list with the scale it should give and the thing it
    // should show, so a change in the order of pictureFilters() has to be followed here.
    void picturesStayCrisp_data()
    {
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
        // The view is passed even for the whole window: the filter decides which of the two is
        // saved.
        QVERIFY(f.w.exports().writePicture(f.w.view1(), path, ExportActions::pictureFilters()[filter]));
        // One common format without transparency, so that the pixel values can be compared
        // directly.
        const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
        const QImage exact = (wholeWindow ? f.w.grab().toImage() : f.w.view1()->image())
                                 .convertToFormat(QImage::Format_RGB32);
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
        // A second run gives the view a second curve in the next colour.
        f.display();
        const QString path = file(QStringLiteral("view.svg"));
        QVERIFY(f.w.exports().writePicture(f.w.view2(), path, ExportActions::pictureFilters()[3]));
        QFile svg(path);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        QStringList strokes;
        int texts = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QStringLiteral("polyline")) {
                strokes << xml.attributes().value(QStringLiteral("stroke")).toString();
                // Points are separated by single spaces. With t from 0 in steps of 0.1, 189 points
                // end at 18.8, just short of three periods, 6π ≈ 18.85.
                QCOMPARE(xml.attributes().value(QStringLiteral("points")).split(' ').size(), 189);
            }
            if (xml.isStartElement() && xml.name() == QStringLiteral("text"))
                ++texts;
        }
        // The loop also ends at the first syntax error, so only this check tells a complete file
        // from a broken one.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // The list is in document order, so it checks the number of curves, their colours and the
        // order of the runs together.
        QCOMPARE(strokes, (QStringList{"#000080", "#808000"}));
        QCOMPARE(texts, 4); // the four bounds
    }

    // The report: one page holding the caption, the parameters of each run
    // and the table of measured against theoretical values.
    void theReportIsOnePage()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "poppler-utils is installed by the scripts");
        CaseFixture<Child2Window> f;
        f.unfocus();
        f.display();
        // Only the second run has this b. The report must show 0.18 for the first run as well, so
        // each run keeps the parameters it was drawn with.
        f.set(Tagb, QStringLiteral("0.3"));
        f.unfocus();
        f.display();
        const QString path = file(QStringLiteral("report.pdf"));
        QVERIFY(f.w.exports().writeReportFile(path));
        const PdfText pdf = readPdf(path);
        QCOMPARE(pdf.pages, 1);
        QVERIFY(pdf.text.contains(f.w.windowTitle()));
        QVERIFY(pdf.text.contains(QStringLiteral("b = 0.18")));
        QVERIFY(pdf.text.contains(QStringLiteral("b = 0.3")));
        QVERIFY(pdf.text.contains(QStringLiteral("Логарифмический декремент δ")));
        QVERIFY(pdf.text.contains(QStringLiteral("Измерено")));
    }

    // A long reason wraps within its column, clear of the theory beside it;
    // the views are under their captions, with the key to the colours.
    void theReportsColumnsKeepApart()
    {
        CaseFixture<Child1Window> f;
        f.set(Tagn, QStringLiteral("1")); // one period: too few to measure
        f.unfocus();
        f.display();
        f.display();
        const QString path = file(QStringLiteral("few.pdf"));
        QVERIFY(f.w.exports().writeReportFile(path));
        QProcess bbox;
        // In this mode pdftotext writes XHTML with one element per word and the word's edges as
        // attributes.
        bbox.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
        QVERIFY(bbox.waitForFinished());
        QXmlStreamReader xml(bbox.readAllStandardOutput());
        // A negative value means the heading has not been met yet; the first one found is kept.
        double theoryLeft = -1;
        QList<QPair<QString, double>> reasonWords; // word, right edge
        QStringList words;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QStringLiteral("word"))
                continue;
            // The attributes are read before the text, because readElementText() moves the reader
            // on to the end tag and they are lost.
            const double left = xml.attributes().value("xMin").toDouble();
            const double right = xml.attributes().value("xMax").toDouble();
            const QString word = xml.readElementText();
            words << word;
            if (word == QStringLiteral("Теория") && theoryLeft < 0)
                theoryLeft = left;
            static const QStringList reasons{QStringLiteral("максимумов"), QStringLiteral("графике"),
                                             QStringLiteral("четверти"), QStringLiteral("минимума")};
            if (reasons.contains(word))
                reasonWords.append({word, right});
        }
        QVERIFY(theoryLeft > 0);
        QCOMPARE(reasonWords.size(), 4 * 2); // two words of each of two reasons, in each of two runs
        // A word may end only to the left of the theory column; one that ran into it would have a
        // larger right edge.
        for (const auto &[word, right] : reasonWords)
            QVERIFY2(right < theoryLeft, qPrintable(QStringLiteral("%1 ends at %2, theory at %3").arg(word).arg(right).arg(theoryLeft)));
        // The page comes back as single words, so they are joined to find captions of several
        // words.
        const QString text = words.join(' ');
        QVERIFY(text.contains(QStringLiteral("x(t)")));
        QVERIFY(text.contains(QStringLiteral("ẋ(x)")));
        QVERIFY(text.contains(QStringLiteral("тёмно-синий — построение 1")));
        QVERIFY(text.contains(QStringLiteral("оливковый — построение 2")));
    }

    // A file that cannot be written is a clear message, and nothing else
    // changes; cancelling the dialog does nothing at all.
    void anUnwritablePathIsAMessage_data()
    {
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
        // The folder does not exist, so opening the file fails even for a user whom permissions
        // would not stop.
        const QString path = QStringLiteral("/nonexistent-folder/file");
        ExportActions &tools = f.w.exports();
        const bool ok = what == 0   ? tools.writePicture(f.w.view1(), path, ExportActions::pictureFilters()[0])
                        : what == 1 ? tools.writePicture(f.w.view1(), path, ExportActions::pictureFilters()[3])
                        : what == 2 ? tools.writeData(path)
                                    : tools.writeReportFile(path);
        QVERIFY(!ok);
        // The list is compared whole, so a second message would fail as well.
        QCOMPARE(f.messages.texts, Texts{Messages::cannotWrite(path.toStdString())});
        QVERIFY(!QFile::exists(path));
        QCOMPARE(f.w.logic().journal().runs().size(), size_t(1));
        QCOMPARE(f.w.logic().Colors.size(), size_t(3));
    }

    void theDialogsAnswerIsWhatIsSaved()
    {
        CaseFixture<Child1Window> f;
        f.unfocus();
        f.display();
        ExportActions &tools = f.w.exports();
        // A folder of its own, because the last check lists everything in it.
        QTemporaryDir own;
        const QString path = own.filePath(QStringLiteral("chosen.png"));
        QStringList asked;
        QString offered;
        // Stands in for the dialog: it records what was offered, picks the third filter and
        // returns the path as if the user had chosen it.
        tools.askSavePath = [&](const QString &, const QStringList &filters, const QString &name,
                                QString *selected) {
            asked = filters;
            offered = name;
            *selected = filters[2];
            return path;
        };
        tools.savePicture(f.w.view1());
        QCOMPARE(asked, ExportActions::pictureFilters());
        QCOMPARE(offered, QStringLiteral("talvin-case1-graph1.png"));
        // The third filter is the 4x picture, so 840 is 4 · 210: the filter chosen in the dialog
        // reached the writer.
        QCOMPARE(QImage(path).size(), QSize(840, 840));

        // An empty path is what a cancelled dialog returns.
        tools.askSavePath = [](const QString &, const QStringList &, const QString &, QString *) {
            return QString();
        };
        tools.saveData();
        tools.saveReport();
        QVERIFY(f.messages.texts.empty());
        QCOMPARE(QDir(own.path()).entryList(QDir::Files), QStringList{"chosen.png"});
    }

    // The names offered: the two views of a window never share one, the
    // data and the report are the window's.
    void eachViewOffersItsOwnName()
    {
        CaseFixture<Child2Window> f;
        QStringList offered;
        // Each dialog is cancelled after its name is noted, so no file is written.
        f.w.exports().askSavePath = [&](const QString &, const QStringList &, const QString &name, QString *) {
            offered << name;
            return QString();
        };
        // Goes through the menu, so the link from an entry to its view is tested too. An entry
        // that is not found triggers nothing, and the final list comes out too short.
        auto choose = [&](ImgGraphView *view, const QString &entry) {
            QMenu *menu = f.w.graphMenu().menuFor(view, &f.w);
            for (QAction *a : menu->actions())
                if (a->text() == entry)
                    a->trigger();
            delete menu;
        };
        choose(f.w.view1(), QStringLiteral("Сохранить рисунок…"));
        choose(f.w.view2(), QStringLiteral("Сохранить рисунок…"));
        choose(f.w.view2(), QStringLiteral("Сохранить данные…"));
        choose(f.w.view1(), QStringLiteral("Отчёт…"));
        // Only the pictures carry the number of the view; the data asked for from the second view
        // and the report from the first are named after the case alone.
        QCOMPARE(offered, (QStringList{"talvin-case2-graph1.png", "talvin-case2-graph2.png", "talvin-case2.csv",
                                       "talvin-case2.pdf"}));
    }
};

// Supplies main() with the application object that widgets need. The class is declared in a source
// file, so its generated meta-object code has to be included after it.
QTEST_MAIN(TestGraphTools)
#include "tst_graphtools.moc"
