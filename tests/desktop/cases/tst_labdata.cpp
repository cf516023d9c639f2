// A student's measurement on the desktop, as a student meets it: "Данные
// опыта…" in a view's menu, a file dropped on the case window, the preview
// with its columns and units, the points over x(t), "Подобрать параметры"
// and "Перенести в поля", and the boxes of files that cannot be used.

#include "Unit2Window.h"
#include "Unit4Window.h"
#include "casefixture.h"
#include "imggraphview.h"
#include "journalwindow.h"
#include "labdataactions.h"
#include "parametertags.h"
#include "toolwindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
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
        f.set(Tagn, "13");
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
        QVERIFY(f.w.graphViews()[1]->dataScene().items.empty());
        // Each marker sits on the drawn curve: within a few pixels of the
        // model's own line at its column.
        const QImage picture = view->image();
        int onCurve = 0;
        for (const ScenePrimitive &m : markers.items) {
            const int x = int(m.points[0].x + 2), y = int(m.points[0].y + 2);
            for (int dy = -4; dy <= 4; ++dy)
                if (y + dy >= 0 && y + dy < picture.height() && picture.pixel(x, y + dy) == qRgb(0, 0, 128)) {
                    ++onCurve;
                    break;
                }
        }
        QVERIFY2(onCurve > int(markers.items.size() * 9 / 10), qPrintable(QString::number(onCurve)));
        QVERIFY(f.messages.texts.empty());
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
