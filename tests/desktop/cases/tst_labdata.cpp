// A student's measurement on the desktop, as a student meets it: "Данные
// опыта…" in a view's menu, a file dropped on the case window, the preview
// with its columns and units, the points over x(t) and the phase portrait,
// the parameters freed or fixed, "Подобрать параметры" with its residuals
// and "Перенести в поля", and the boxes of files that cannot be used.

#include "Unit2Window.h"
#include "Unit4Window.h"
#include "casefixture.h"
#include "exportactions.h"
#include "imggraphview.h"
#include "journalwindow.h"
#include "labdataactions.h"
#include "labmessages.h"
#include "motionwindow.h"
#include "labviews.h"
#include "residualview.h"
#include "parametertags.h"
#include "toolwindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

const QString Samples = QStringLiteral(TALVIN_SOURCE_DIR "/docs/samples/");

// Drags a file over the window and drops it, as a file manager does.
bool drop(QWidget *window, const QString &path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = window->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &dropped);
    QCoreApplication::processEvents();
    return true;
}

void choose(QComboBox *box, const QString &text)
{
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
}

void click(QPushButton *button)
{
    QVERIFY(button && button->isVisible() && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// How many markers of a view lie within 'reach' pixels of its navy curve
// (the first colour of the queue), at their column (or around them).
int onCurve(ImgGraphView *view, int reach)
{
    const QImage picture = view->image();
    int near = 0;
    for (const ScenePrimitive &m : view->dataScene().items) {
        const int x = int(m.points[0].x + 2), y = int(m.points[0].y + 2);
        bool found = false;
        for (int dy = -4; dy <= 4 && !found; ++dy)
            for (int dx = -reach; dx <= reach && !found; ++dx)
                found = picture.rect().contains(x + dx, y + dy) && picture.pixel(x + dx, y + dy) == qRgb(0, 0, 128);
        near += found ? 1 : 0;
    }
    return near;
}

int colourPixels(const QImage &image, const QColor &colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
    return n;
}

QPushButton *showButton(LabDataDialog *dialog) { return dialog->findChild<QPushButton *>("showData"); }

} // namespace

class TestLabData : public QObject {
    Q_OBJECT
private slots:
    // A phone's record with decimal commas: dropped, read as the student
    // sees in the preview, the columns chosen, fitted with the weighed M.
    void droppedPhoneRecordFitted()
    {
        CaseFixture<Child2Window> f;
        f.set(TagM, "0.25");
        QVERIFY(drop(&f.w, Samples + "phyphox-acceleration-comma.csv"));
        QPointer<LabDataDialog> dialog = f.w.labData().dialog();
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY2(dialog->summary()->text().contains("десятичный знак: запятая"), qPrintable(dialog->summary()->text()));
        QCOMPARE(dialog->table()->horizontalHeaderItem(3)->text(), QString("Acceleration z (m/s^2)"));
        QCOMPARE(dialog->table()->item(1, 0)->text(), QString("0.01030608"));
        choose(dialog->valueColumn(), "Acceleration z (m/s^2)");
        choose(dialog->kind(), "ускорение x''");
        dialog->shift()->selectAll();
        QTest::keyClicks(dialog->shift(), "1");
        click(showButton(dialog));
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        LabDataWindow *window = f.w.labData().window();
        QVERIFY(window && window->isVisible());
        QVERIFY2(window->text()->text().startsWith(
                     "Данные опыта: phyphox-acceleration-comma.csv; t — «Time (s)», x'' — «Acceleration z (m/s^2)»; "
                     "строк: 2\u00a0099"),
                 qPrintable(window->text()->text()));
        QVERIFY(!window->transferButton()->isEnabled());
        click(window->fitButton());
        QVERIFY2(window->text()->text().contains("подобрано по данным: K = 12.1001 ± 0.0015, b = 0.0520 ± 0.0002"),
                 qPrintable(window->text()->text()));
        QVERIFY(f.messages.texts.empty());

        click(window->transferButton());
        const double K = f.field(TagK);
        QVERIFY(std::abs(K - 12.1) < 0.005);
        QCOMPARE(f.edit(TagK)->text().toDouble(), K);
        QVERIFY(std::abs(f.field(Tagb) - 0.052) < 0.001);

        // The journal lists the data set with its fit.
        f.w.toolWindows().showJournal();
        QTreeWidget *journal = f.w.toolWindows().journalWindow()->table();
        QVERIFY(journal->topLevelItem(0)->text(0).startsWith("Данные опыта: phyphox-acceleration-comma.csv"));
        QVERIFY(journal->topLevelItem(1)->text(0).startsWith("подобрано по данным: K = 12.1001 ± 0.0015"));
    }

    // Video analysis in cm: after the fit and its transfer, "Отобразить"
    // draws the model, and the points lie over it as markers of their own colour.
    void trackerPointsOverTheModel()
    {
        CaseFixture<Child2Window> f;
        f.set(TagM, "0.25");
        f.set(Tagn, "17"); // as many periods as the record holds
        QVERIFY(drop(&f.w, Samples + "tracker-position.txt"));
        LabDataDialog *dialog = f.w.labData().dialog();
        choose(dialog->valueColumn(), "y");
        choose(dialog->units(), "см");
        click(showButton(dialog));
        LabDataWindow *window = f.w.labData().window();
        click(window->fitButton());
        click(window->transferButton());
        f.unfocus();
        f.display();
        ImgGraphView *view = f.w.graphViews()[0];
        const Scene &markers = view->dataScene();
        QVERIFY(markers.items.size() > 150);
        QCOMPARE(markers.items[0].fill, std::string(DataColour));
        // Each marker sits on the drawn curve: within a few pixels of the
        // model's own line, over x(t) and over the phase portrait, where the
        // velocity is estimated from the positions.
        QVERIFY2(onCurve(view, 0) > int(markers.items.size() * 9 / 10), qPrintable(QString::number(onCurve(view, 0))));
        ImgGraphView *phase = f.w.graphViews()[1];
        QVERIFY(phase->dataScene().items.size() > 150);
        QVERIFY2(onCurve(phase, 4) > int(phase->dataScene().items.size() * 9 / 10),
                 qPrintable(QString::number(onCurve(phase, 4))));
        // And the student sees them: the data's colour on the phase portrait.
        QVERIFY(colourPixels(phase->grab().toImage(), QColor(QString::fromLatin1(DataColour))) > 200);

        // The mouse on a marker reads the measured point, with its line in
        // the file; a step along the curve (Alt+→) reads the curve again.
        const ScenePrimitive &m = markers.items[markers.items.size() / 2];
        const QPoint at(int(m.points[0].x + 1.5), int(m.points[0].y + 1.5));
        QTest::mouseMove(view, at);
        QVERIFY2(view->readoutText().contains(QRegularExpression("^t = .*, x = .* \\(измерено, строка \\d+\\)$")),
                 qPrintable(view->readoutText()));
        QCOMPARE(*view->readoutPixel(), at);
        view->stepReadout(1);
        QVERIFY2(view->readoutText().endsWith("(тёмно-синий)"), qPrintable(view->readoutText()));
        QVERIFY(f.messages.texts.empty());
    }

    // The fit window: a check box for each parameter of the case; K ticked
    // off keeps the K typed into the window, which the journal line says and
    // "Перенести в поля" leaves alone. After the fit, its residuals.
    void aParameterFixedFromItsBox()
    {
        CaseFixture<Child2Window> f;
        f.set(TagM, "0.25");
        f.set(TagK, "12.2");
        QVERIFY(drop(&f.w, Samples + "tracker-position.txt"));
        LabDataDialog *dialog = f.w.labData().dialog();
        choose(dialog->valueColumn(), "y");
        choose(dialog->units(), "см");
        click(showButton(dialog));
        LabDataWindow *window = f.w.labData().window();
        QStringList captions;
        for (const QCheckBox *box : window->findChildren<QCheckBox *>()) {
            captions << box->text();
            QVERIFY(box->isChecked());
        }
        QCOMPARE(captions, (QStringList{"K", "b", "x0", "xx0", "равновесие"}));
        QVERIFY(!window->residuals()->isVisible());
        QTest::mouseClick(window->freeBox(FitK), Qt::LeftButton, {}, QPoint(4, window->freeBox(FitK)->height() / 2));
        QVERIFY(!window->freeBox(FitK)->isChecked());
        click(window->fitButton());
        QVERIFY2(window->text()->text().contains("подобрано по данным: K = 12.2 (задано), b = "),
                 qPrintable(window->text()->text()));
        QVERIFY(window->residuals()->isVisible());
        const QImage residuals = window->residuals()->grab().toImage();
        QCOMPARE(residuals.size(), QSize(ResidualViewWidth, ResidualViewHeight));
        QVERIFY(colourPixels(residuals, QColor(QString::fromLatin1(DataColour))) > 300);
        const QString bTyped = f.edit(Tagb)->text();
        click(window->transferButton());
        QCOMPARE(f.edit(TagK)->text(), QString("12.2"));
        QVERIFY(f.edit(Tagb)->text() != bTyped);
        QVERIFY(f.messages.texts.empty());

        // Every box ticked off: the fit says so.
        for (QCheckBox *box : window->findChildren<QCheckBox *>())
            if (box->isChecked())
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        click(window->fitButton());
        QCOMPARE(f.messages.texts, std::vector<std::string>{LabMessages::fitNothingFree()});
    }

    // The motion window: the measured load, dashed in the data's colour,
    // beside the model's while the data last.
    void theMeasuredLoadInTheMotionWindow()
    {
        CaseFixture<Child2Window> f;
        f.set(TagM, "0.25");
        f.set(Tagn, "20"); // longer than the record
        QVERIFY(drop(&f.w, Samples + "tracker-position.txt"));
        LabDataDialog *dialog = f.w.labData().dialog();
        choose(dialog->valueColumn(), "y");
        choose(dialog->units(), "см");
        click(showButton(dialog));
        click(f.w.labData().window()->fitButton());
        click(f.w.labData().window()->transferButton());
        f.unfocus();
        f.display();
        f.w.toolWindows().showMotion();
        MotionWindow *motion = f.w.toolWindows().motionWindow();
        QVERIFY(motion && motion->isVisible());
        f.w.workspace().seek(2.0);
        const QColor data(QString::fromLatin1(DataColour));
        QVERIFY(colourPixels(motion->stage()->grab().toImage(), data) > 40);
        // Past the data's end, no measured load.
        f.w.workspace().seek(16);
        motion->stage()->repaint();
        QCOMPARE(colourPixels(motion->stage()->grab().toImage(), data), 0);
    }

    // The report on paper: the data set's table after the runs, with the
    // fit's values and their uncertainties.
    void theReportListsTheDataSet()
    {
        CaseFixture<Child2Window> f;
        f.set(TagM, "0.25");
        QVERIFY(drop(&f.w, Samples + "tracker-position.txt"));
        LabDataDialog *dialog = f.w.labData().dialog();
        choose(dialog->valueColumn(), "y");
        choose(dialog->units(), "см");
        click(showButton(dialog));
        click(f.w.labData().window()->fitButton());
        f.unfocus();
        f.display();
        QTemporaryDir dir;
        const QString path = dir.filePath("report.pdf");
        QVERIFY(f.w.exports().writeReportFile(path));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        const QString pdf = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        for (const QString &expected : {QStringLiteral("Данные опыта"), QStringLiteral("tracker-position.txt"),
                                        QStringLiteral("t от 0 до 14.97 с"), QStringLiteral("12.099 ± 0.002"),
                                        QStringLiteral("Точек в подборе")})
            QVERIFY2(pdf.contains(expected), qPrintable(expected + " in " + pdf));
    }

    // A response table dropped on case 4: its first column is named by the
    // frequency it holds, not by time.
    void aResponseIsReadByItsFrequency()
    {
        CaseFixture<Child4Window> f;
        QVERIFY(drop(&f.w, Samples + "response-case4.csv"));
        QPointer<LabDataDialog> dialog = f.w.labData().dialog();
        QVERIFY(dialog);
        QStringList captions;
        for (const QLabel *l : dialog->findChildren<QLabel *>())
            captions << l->text();
        QVERIFY(captions.contains(QStringLiteral("Частота ω:")));
        QVERIFY(!captions.contains(QStringLiteral("Время t:")));
        dialog->close();
    }

    // phyphox's ZIP export dropped: its tables offered by name, one looked
    // at and left, the accelerometer's fitted.
    void droppedPhyphoxArchiveFitted()
    {
        CaseFixture<Child2Window> f;
        f.set(TagM, "0.25");
        QVERIFY(drop(&f.w, Samples + "phyphox-export.zip"));
        QVERIFY2(f.messages.texts.empty(), f.messages.texts.empty() ? "" : f.messages.texts[0].c_str());
        QPointer<LabDataDialog> dialog = f.w.labData().dialog();
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY2(dialog->summary()->text().startsWith("Формат: CSV в архиве ZIP"), qPrintable(dialog->summary()->text()));
        QComboBox *sets = dialog->dataSet();
        QVERIFY(sets->isEnabled());
        QCOMPARE(sets->count(), 2);
        QCOMPARE(sets->itemText(0), QString("Accelerometer"));
        // Chosen by the keyboard, as a student steps through a list.
        sets->setFocus();
        QTest::keyClick(sets, Qt::Key_Down);
        QCOMPARE(sets->currentText(), QString("Gyroscope"));
        QCOMPARE(dialog->table()->horizontalHeaderItem(1)->text(), QString("Gyroscope x (rad/s)"));
        QTest::keyClick(sets, Qt::Key_Up);
        QCOMPARE(dialog->table()->horizontalHeaderItem(1)->text(), QString("Acceleration x (m/s^2)"));
        choose(dialog->valueColumn(), "Acceleration z (m/s^2)");
        choose(dialog->kind(), "ускорение x''");
        dialog->shift()->selectAll();
        QTest::keyClicks(dialog->shift(), "1");
        click(showButton(dialog));
        LabDataWindow *window = f.w.labData().window();
        QVERIFY(window && window->isVisible());
        QVERIFY2(window->text()->text().startsWith("Данные опыта: phyphox-export.zip; t — «Time (s)»"),
                 qPrintable(window->text()->text()));
        click(window->fitButton());
        click(window->transferButton());
        QVERIFY(std::abs(f.field(TagK) - 12.1) < 0.005);
        QVERIFY(f.messages.texts.empty());
    }

    // Archives that cannot be used: cut short, damaged inside, or holding no
    // table; each says why and opens no preview.
    void unusableArchivesSayWhy()
    {
        CaseFixture<Child2Window> f;
        QFile sample(Samples + "phyphox-export.zip");
        QVERIFY(sample.open(QIODevice::ReadOnly));
        const QByteArray zip = sample.readAll();
        QTemporaryDir dir;
        auto write = [&dir](const QString &name, const QByteArray &bytes) {
            QFile file(dir.filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            return file.fileName();
        };
        QByteArray damaged = zip;
        // Inside the accelerometer's packed data, past its local header.
        for (int i = 200; i < 260; ++i)
            damaged[i] = char(damaged[i] ^ 0x5a);
        QVERIFY(drop(&f.w, write("cut.zip", zip.left(1000))));
        QVERIFY(drop(&f.w, write("damaged.zip", damaged)));
        QCOMPARE(f.messages.texts,
                 (std::vector<std::string>{"Архив ZIP не читается: он повреждён или не закончен.",
                                           "Файл «Accelerometer.csv» в архиве не распаковывается: он повреждён или "
                                           "сжат неизвестным способом."}));
        QVERIFY(!f.w.labData().dialog());
    }

    void unusableFilesSayWhy()
    {
        CaseFixture<Child2Window> f;
        QTemporaryDir dir;
        auto write = [&dir](const QString &name, const QByteArray &bytes) {
            QFile file(dir.filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            return file.fileName();
        };
        QVERIFY(drop(&f.w, write("empty.csv", "")));
        QVERIFY(drop(&f.w, write("ragged.csv", "t,x\n0,1\n1,2\n2\n")));
        QCOMPARE(f.messages.texts, (std::vector<std::string>{"Файл пуст: в нём нет ни одной строки данных.",
                                                               "Строка 4: значений 1, а столбцов 2."}));
        QVERIFY(!f.w.labData().dialog());

        // A time out of order: refused with its lines, the preview stays;
        // sorted on the student's word.
        f.messages.texts.clear();
        QVERIFY(drop(&f.w, write("back.csv", "t,x\n0,1\n0.2,2\n0.1,3\n0.3,1\n")));
        QPointer<LabDataDialog> dialog = f.w.labData().dialog();
        click(showButton(dialog));
        QCOMPARE(f.messages.texts.size(), size_t(1));
        QVERIFY(QString::fromStdString(f.messages.texts[0]).startsWith("Время не возрастает: в строке 4 t = 0.1"));
        QVERIFY(dialog->isVisible());
        QVERIFY(!f.w.labData().window());
        dialog->sortByTime()->setChecked(true);
        click(showButton(dialog));
        QCOMPARE(f.messages.texts.size(), size_t(1));
        QVERIFY(f.w.labData().window()->isVisible());
        // Too few points for a fit: said, no numbers.
        click(f.w.labData().window()->fitButton());
        QCOMPARE(f.messages.texts.back(), std::string("Параметры не подобраны: точек 4, а нужно хотя бы 15."));
    }
};

QTEST_MAIN(TestLabData)
#include "tst_labdata.moc"
