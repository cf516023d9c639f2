// talvin-plot's class set as a teacher runs it: a task and a roster in,
// links, key, Moodle questions and cards out; then the students' answers
// checked against the key.

#include "plotprocess.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>
#include <set>

namespace {

// The grid has 7 values of K (1 to 4 by 0.5) and 9 of b (0.1 to 0.5 by 0.05), 63 pairs for nine
// students, so each can get a pair of their own. With fewer than nine pairs the check that no two
// students share one could not hold. The two different tolerances let the tests tell the columns
// of T1 and delta apart.
const QByteArray Task = "# затухающие колебания\n"
                        "title = Лабораторная 2: затухающие колебания\n"
                        "case = 2\n"
                        "fix M = 1\n"
                        "vary K = 1 .. 4 step 0.5\n"
                        "vary b = 0.1 .. 0.5 step 0.05\n"
                        "ask T1 tolerance 2%\n"
                        "ask delta tolerance 3%\n"
                        "hide theory\n";

// As a spreadsheet saves it: a BOM, semicolons, CRLF, a quoted name.
const QByteArray Roster = "\xEF\xBB\xBFid;name\r\n"
                          "s01;Иванов Иван\r\n"
                          "s02;Петрова Анна\r\n"
                          "s03;\"Сидоров; Пётр\"\r\n"
                          "s04;Кузнецова Мария\r\n"
                          "s05;Смирнов Олег\r\n"
                          "s06;Попова Ольга\r\n"
                          "s07;Васильев Илья\r\n"
                          "s08;Новикова Яна\r\n"
                          "s09;Морозов Лев\r\n";

// QVERIFY returns from this helper alone: if the file can't be opened the running test is marked
// as failed, but its next lines still run. The file is closed when the function returns, so the
// bytes are on disk before a process started afterwards reads them.
void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The rows of a file this suite wrote (no quoted commas in its fields).
QList<QStringList> csvRows(const QString &path)
{
    // Empty lines are dropped, so the newline at the end of a file adds no row: a header and nine
    // students give 10 rows. Empty fields are kept and hold their column's place. A semicolon
    // inside a name does no harm, as only commas split.
    QList<QStringList> rows;
    for (const QString &line : QString::fromUtf8(contents(path)).split('\n', Qt::SkipEmptyParts))
        rows.append(line.split(','));
    return rows;
}

// The theory's value of a quantity in the companion's JSON.
QString theoryIn(const QByteArray &json, const QString &key)
{
    // The search starts at the "theory" object, so the same key earlier in the JSON is not taken
    // by mistake. The value is returned as text, to be compared digit for digit with the key; a
    // key that isn't found gives an empty string.
    const QString text = QString::fromUtf8(json);
    const qsizetype theory = text.indexOf(QLatin1String("\"theory\": {"));
    const QRegularExpression value("\"" + key + "\": ([^,}]+)");
    return value.match(text, theory).captured(1);
}

} // namespace

// The set is made once, in initTestCase, and the tests read it from m_dir/set without changing it,
// so they don't depend on each other's order. What a test makes for itself goes beside it under
// other names: "again", "bad", answers.csv and marks.csv. A new test that wrote into "set" would
// break this.
class TestClassSet : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots and skips them if it fails, so a broken generator
    // shows as one failure with the program's own error lines. The folder "set" is not made here:
    // the program has to create it.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        put(m_dir.filePath("task.txt"), Task);
        put(m_dir.filePath("roster.csv"), Roster);
        const Result r = plot({"variants", m_dir.filePath("task.txt"), "--roster", m_dir.filePath("roster.csv"),
                               "--out", m_dir.filePath("set"), "--url", "https://lab.example/talvin/"});
        QVERIFY2(r.status == 0, qPrintable(r.stderrLines.join('\n')));
    }

    void aRosterTwiceGivesTheSameBytes()
    {
        // Same task, roster and address, only the output folder differs. A time stamp, a random
        // choice or the folder's name in any of the four files, the PDF included, would make the
        // bytes differ.
        const Result r = plot({"variants", m_dir.filePath("task.txt"), "--roster", m_dir.filePath("roster.csv"),
                               "--out", m_dir.filePath("again"), "--url", "https://lab.example/talvin/"});
        QCOMPARE(r.status, 0);
        for (const char *file : {"links.csv", "key.csv", "moodle.xml", "cards.pdf"}) {
            const QByteArray first = contents(m_dir.filePath(QStringLiteral("set/") + file));
            // Without a least size, two empty files would pass as equal.
            QVERIFY2(first.size() > 100, file);
            QVERIFY2(first == contents(m_dir.filePath(QStringLiteral("again/") + file)), file);
        }
    }

    // Each student's link opens the variant of the key: the companion run
    // with the link's arguments gives the key's values in its JSON.
    void theKeyIsTheCompanionsJson()
    {
        const QList<QStringList> links = csvRows(m_dir.filePath("set/links.csv"));
        const QList<QStringList> key = csvRows(m_dir.filePath("set/key.csv"));
        QCOMPARE(links.first(), QStringList({"id", "name", "M", "K", "b", "link"}));
        QCOMPARE(key.first(), QStringList({"id", "name", "T1", "T1 tolerance", "delta", "delta tolerance"}));
        QCOMPARE(links.size(), 10);
        QCOMPARE(key.size(), 10);
        std::set<QString> variants;
        // Row 0 is the header. The columns of links.csv are 0 id, 1 name, 2 M, 3 K, 4 b, 5 link,
        // and row i of both files must be the same student.
        for (int i = 1; i < links.size(); ++i) {
            const QStringList &row = links[i];
            QCOMPARE(key[i][0], row[0]);
            const QString link = row.last();
            QVERIFY2(link.startsWith("https://lab.example/talvin/?plot=2%20M%3D1%20K%3D" + row[3] + "%20b%3D" + row[4] +
                                     "&task="),
                     qPrintable(link));
            variants.insert(row[3] + " " + row[4]);
            // The plot parameter is cut out up to the next '&' and only then decoded, which gives
            // "2 M=1 K=1.5 b=0.1" for s01. Split at the spaces, these are the program's own
            // arguments.
            const QString plotArgs = QUrl::fromPercentEncoding(link.section("plot=", 1).section('&', 0, 0).toUtf8());
            const Result r = plot(plotArgs.split(' ') + QStringList{"--json", "-"});
            QCOMPARE(r.status, 0);
            // Compared as strings, not as numbers: the key must have the same digits as the JSON,
            // so a change in the rounding of one of them alone fails here.
            QCOMPARE(key[i][2], theoryIn(r.out, "T1"));
            QCOMPARE(key[i][3], QStringLiteral("2%"));
            QCOMPARE(key[i][4], theoryIn(r.out, "delta"));
            QCOMPARE(key[i][5], QStringLiteral("3%"));
        }
        QCOMPARE(variants.size(), size_t(9)); // no two students share one
        // The quotes in the roster were needed because of its semicolons. The links file is
        // separated by commas, so the name stands there without them.
        QCOMPARE(links[3][1], QStringLiteral("Сидоров; Пётр"));
    }

    // Read with a real XML parser: one calculated question per asked
    // quantity, one dataset item per variant in every dataset, the answers
    // the key's.
    void moodleXmlHoldsEveryVariant()
    {
        QXmlStreamReader xml(contents(m_dir.filePath("set/moodle.xml")));
        // The number of calculated questions met so far is the first part of the name, so "1/K"
        // and "2/K" stay apart although both questions have a dataset K.
        std::map<QString, QStringList> items; // "question/dataset" -> values
        QStringList questions, tolerances, toleranceTypes, questionTexts;
        QString dataset, question;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("question")) {
                // Questions of another type are not counted; counting them would shift the numbers
                // in the dataset names.
                question = xml.attributes().value("type").toString();
                if (question == QLatin1String("calculated"))
                    questions.append(question);
            } else if (xml.name() == QLatin1String("questiontext")) {
                // The text is in a child element, so the reader must step into it first;
                // readElementText on the outer element would stop with an error at the child.
                xml.readNextStartElement();
                questionTexts.append(xml.readElementText());
            } else if (xml.name() == QLatin1String("tolerance")) {
                tolerances.append(xml.readElementText());
            } else if (xml.name() == QLatin1String("tolerancetype")) {
                toleranceTypes.append(xml.readElementText());
            } else if (xml.name() == QLatin1String("dataset_definition")) {
                // These steps rely on the order of the children: status first, then name with its
                // text inside. The dataset's name must be known before its values come, since each
                // later value is filed under the last name read.
                xml.readNextStartElement(); // status
                xml.skipCurrentElement();
                xml.readNextStartElement(); // name
                xml.readNextStartElement(); // text
                dataset = QString::number(questions.size()) + "/" + xml.readElementText();
            } else if (xml.name() == QLatin1String("value")) {
                items[dataset].append(xml.readElementText());
            }
        }
        // The loop also ends at a parse error, so this check is what tells a complete file from
        // one that broke off.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(questions.size(), 2);
        QCOMPARE(tolerances, QStringList({"0.02", "0.03"}));
        QCOMPARE(toleranceTypes, QStringList({"1", "1"}));
        QVERIFY(questionTexts[0].contains("K = {K}, b = {b}"));
        // The XML reader has already undone the XML's own escapes, so the "&amp;" still seen here
        // belongs to the question's HTML. The braces must stay unencoded for Moodle to put the
        // dataset's values in their place.
        QVERIFY(questionTexts[0].contains("?plot=2%20M%3D1%20K%3D{K}%20b%3D{b}&amp;task="));
        const QList<QStringList> key = csvRows(m_dir.filePath("set/key.csv"));
        const QList<QStringList> links = csvRows(m_dir.filePath("set/links.csv"));
        // Two questions with three datasets each: K, b and the answer. M is fixed, so it has none.
        QCOMPARE(items.size(), size_t(6));
        for (int q = 1; q <= 2; ++q) {
            const QStringList &K = items[QString::number(q) + "/K"];
            const QStringList &b = items[QString::number(q) + "/b"];
            const QStringList &answers = items[QString::number(q) + (q == 1 ? "/answer_T1" : "/answer_delta")];
            QCOMPARE(K.size(), 9);
            QCOMPARE(b.size(), 9);
            QCOMPARE(answers.size(), 9);
            for (int i = 0; i < 9; ++i) {
                // Item i of every dataset must be the student in row i + 1. If one dataset had
                // another order, a question would pair one student's K and b with the answer of
                // another.
                QCOMPARE(K[i], links[i + 1][3]);
                QCOMPARE(b[i], links[i + 1][4]);
                QCOMPARE(answers[i], key[i + 1][q == 1 ? 2 : 4]);
            }
        }
    }

    void cardsShowEveryStudent()
    {
        QProcess text;
        // The last argument "-" sends the text to standard output. If the tool is not installed,
        // waitForFinished returns false and the test fails rather than passing unchecked.
        text.start("pdftotext", {"-layout", m_dir.filePath("set/cards.pdf"), "-"});
        QVERIFY(text.waitForFinished(30000));
        const QString cards = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(cards.contains(QStringLiteral("Иванов Иван (s01)")), qPrintable(cards));
        QVERIFY(cards.contains(QStringLiteral("Сидоров; Пётр (s03)")));
        QVERIFY(cards.contains(QStringLiteral("Морозов Лев (s09)")));
        QVERIFY(cards.contains(QStringLiteral("Случай 2: M = 1, K = 1.5, b = 0.1"))); // s01's
        QVERIFY(cards.contains(QStringLiteral("допуск 3%")));
        QProcess info;
        info.start("pdfinfo", {m_dir.filePath("set/cards.pdf")});
        QVERIFY(info.waitForFinished(30000));
        // Nine cards fill two pages; a change of the card's size or of the roster's length can
        // change this number.
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+2\\n")));
    }

    void theTeachersCheck()
    {
        const QList<QStringList> key = csvRows(m_dir.filePath("set/key.csv"));
        // Row 1 is s01; columns 2 and 4 hold the answers, 3 and 5 their tolerances. The answers
        // below are made from the key, so they follow it if the task changes.
        const double t1 = key[1][2].toDouble(), delta = key[1][4].toDouble();
        // s01 right and right (with a decimal comma), s02 right and wrong,
        // s03 no answer to delta and a text that is no number; the others
        // handed nothing in.
        const QByteArray answers = "id;T1;delta\n"
                                   "s01;" + QByteArray::number(t1 * 1.015, 'f', 4).replace('.', ',') + ";" +
                                   QByteArray::number(delta * 0.98, 'g', 6) + "\n"
                                   "s02;" + QByteArray::number(key[2][2].toDouble(), 'g', 6) + ";" +
                                   QByteArray::number(key[2][4].toDouble() * 1.05, 'g', 6) + "\n"
                                   "s03;шесть;\n";
        // For s01, T1 is 1.5% too large against a tolerance of 2%, and delta 2% too small against
        // 3%, so both are right. For s02, delta is 5% too large and wrong. The semicolons leave
        // the comma free for the decimals.
        put(m_dir.filePath("answers.csv"), answers);
        const Result r = plot({"check", m_dir.filePath("set/key.csv"), m_dir.filePath("answers.csv")});
        // Wrong and missing answers are results, not errors, so the status is still 0.
        QCOMPARE(r.status, 0);
        const QStringList lines = QString::fromUtf8(r.out).split('\n', Qt::SkipEmptyParts);
        // One line for each student of the key, not of the answers: s04 to s09 are listed although
        // they have no row.
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines[0], QStringLiteral("s01  Иванов Иван  T1 ✓  delta ✓  2/2"));
        QCOMPARE(lines[1], QStringLiteral("s02  Петрова Анна  T1 ✓  delta ✗  1/2"));
        QCOMPARE(lines[2], QStringLiteral("s03  Сидоров; Пётр  T1 не число  delta нет ответа  0/2"));
        QCOMPARE(lines[3], QStringLiteral("s04  Кузнецова Мария  T1 нет ответа  delta нет ответа  0/2"));
        // The marks are written beside the answers file, not beside the key in "set".
        const QList<QStringList> marks = csvRows(m_dir.filePath("marks.csv"));
        QCOMPARE(marks[0], QStringList({"id", "name", "T1", "delta", "right", "of"}));
        QCOMPARE(marks[2], QStringList({"s02", "Петрова Анна", "1", "0", "1", "2"}));
    }

    void errorsNameTheFileAndLine_data()
    {
        QTest::addColumn<QByteArray>("task");
        QTest::addColumn<QByteArray>("roster");
        QTest::addColumn<QString>("error");
        QTest::addRow("unknown quantity") << QByteArray("title = T\ncase = 2\nfix M = 1\nvary K = 1 .. 4 step 0.5\n"
                                                        "ask T2 tolerance 2%\n")
                                          << QByteArray("id,name\na,A\n")
                                          << "talvin-plot: bad.txt, строка 5: неизвестная величина \"T2\"; "
                                             "в случае 2 есть T1, delta, A";
        QTest::addRow("roster id twice") << Task << QByteArray("id,name\na,A\na,B\n")
                                         << "talvin-plot: список студентов, строка 3: id «a» уже есть в строке 2";
        QTest::addRow("no valid variant")
            << QByteArray("title = T\ncase = 2\nfix M = 1\nfix K = 1\nvary b = 2 .. 3 step 1\nask T1 tolerance 2%\n")
            << QByteArray("id,name\na,A\n")
            << "talvin-plot: в сетке задания нет ни одного допустимого варианта; например, M = 1, K = 1, b = 2: D>=0";
    }
    void errorsNameTheFileAndLine()
    {
        QFETCH(QByteArray, task);
        QFETCH(QByteArray, roster);
        QFETCH(QString, error);
        // Every row writes the same two names, so each run replaces the files of the one before.
        put(m_dir.filePath("bad.txt"), task);
        put(m_dir.filePath("bad.csv"), roster);
        const Result r = plot({"variants", m_dir.filePath("bad.txt"), "--roster", m_dir.filePath("bad.csv"), "--out",
                               m_dir.filePath("bad")});
        QCOMPARE(r.status, 2);
        QCOMPARE(r.stderrLines, QStringList{error});
        // The error must be found before anything is written: not even the output folder may be
        // left.
        QVERIFY(!QDir(m_dir.filePath("bad")).exists());
    }

    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The files named here need not exist, since what is expected is the usage line and not a
        // complaint about a file.
        QTest::addRow("no roster") << QStringList{"variants", "task.txt", "--out", "x"};
        QTest::addRow("unknown option") << QStringList{"variants", "task.txt", "--roster", "r", "--out", "x", "--y", "1"};
        QTest::addRow("check without answers") << QStringList{"check", "key.csv"};
    }
    void usage()
    {
        QFETCH(QStringList, arguments);
        const Result r = plot(arguments);
        QCOMPARE(r.status, 2);
        QCOMPARE(r.stderrLines.size(), 1);
        // The first argument picks the usage line, so "check" must be answered with its own and
        // not with that of "variants".
        QVERIFY(r.stderrLines[0].startsWith("talvin-plot: usage: talvin-plot " + arguments[0]));
    }

private:
    // Deleted with all its contents when the test object is destroyed.
    QTemporaryDir m_dir;
};

// The tests only start processes and read files, so they run without a display; QProcess still
// needs the application object that this macro creates.
QTEST_GUILESS_MAIN(TestClassSet)
#include "tst_classset.moc"
