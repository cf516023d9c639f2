// The task file, the roster, the task's code in a link and the answers'
// check.

#include "classcsv.h"
#include "taskbox.h"
#include "tasklink.h"
#include "variants.h"
#include "taskfile.h"
#include "numbertext.h"
#include "plotbudget.h"

#include <map>
#include <set>

#include <QTest>

namespace {

// Checks the path of a class task from its text to a student's answer: the parser, the roster, the
// code carried in a link and the judging of typed answers. Several tests parse Example, so a
// change to its grid or tolerances shifts the numbers they expect. Bad input has to throw
// TaskError, whose message is compared word for word. The link and task box tests chain the steps:
// a task is parsed, encoded with taskCode and read back together with the plot arguments.
const std::string Example = "# затухающие колебания\n"
                            "title = Лабораторная 2: затухающие колебания\n"
                            "case = 2\n"
                            "fix M = 1\n"
                            "vary K = 1 .. 4 step 0.5\n"
                            "vary b = 0.1 .. 0.5 step 0.05\n"
                            "ask T1 tolerance 2%\n"
                            "ask delta tolerance 0,01\n"
                            "hide theory\n";

// Gives the message of the TaskError thrown, or an empty string when the text parses, so a fault
// that goes unnoticed also differs from the expected error. Exceptions of another type pass
// through and fail the test.
QString errorOf(const std::string &text)
{
    try {
        parseTaskFile(text);
    } catch (const TaskError &e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

} // namespace

class TestClassTask : public QObject {
    Q_OBJECT

private slots:
    void readsTheExample()
    {
        // The byte order mark stands before the "#" line, so the parser has to drop it first or it
        // would not see a comment there.
        const ClassTask task = parseTaskFile("\xEF\xBB\xBF" + Example);
        QCOMPARE(QString::fromStdString(task.title), QStringLiteral("Лабораторная 2: затухающие колебания"));
        QCOMPARE(task.caseNumber, 2);
        QCOMPARE(task.fixed.size(), size_t(1));
        QCOMPARE(task.varied.size(), size_t(2));
        // Both ends of a range count: (4 − 1) / 0.5 + 1 = 7 values of K and (0.5 − 0.1) / 0.05 + 1
        // = 9 of b, hence a grid of 7 · 9 = 63.
        QCOMPARE(task.varied[0].count, 7);
        QCOMPARE(task.varied[1].count, 9);
        QCOMPARE(task.gridSize(), 63);
        QCOMPARE(task.varied[0].textAt(0), std::string("1"));
        QCOMPARE(task.varied[0].textAt(1), std::string("1.5"));
        // Indices start at 0 and the text is a short decimal: 0.1 + 3 · 0.05 reads "0.25". The
        // last index, 9 − 1 = 8, lands on the end of the range itself.
        QCOMPARE(task.varied[1].textAt(3), std::string("0.25"));
        QCOMPARE(task.varied[1].textAt(8), std::string("0.5"));
        QVERIFY(task.hideTheory);
        QCOMPARE(task.asked.size(), size_t(2));
        // A percent sign makes the tolerance relative and stores it as a fraction, 2% as 0.02.
        // Without it the number is absolute, and a decimal comma reads like a point.
        QVERIFY(task.asked[0].tolerance.relative);
        QCOMPARE(task.asked[0].tolerance.amount, 0.02);
        QVERIFY(!task.asked[1].tolerance.relative);
        QCOMPARE(task.asked[1].tolerance.amount, 0.01);
    }

    // Lines count from 1. Some rows have no "ask" and still expect the error of a faulty line, so
    // that error has to come before the check for absent statements.
    void everyErrorNamesItsLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        const QString head = "title = T\ncase = 2\nfix M = 1\nvary K = 1 .. 4 step 0.5\n";
        QTest::addRow("unknown quantity") << head + "ask T2 tolerance 2%\n"
                                          << "строка 5: неизвестная величина \"T2\"; в случае 2 есть T1, delta, A";
        QTest::addRow("unknown parameter") << "title = T\ncase = 2\n\n# x\nfix F = 1\nask T1 tolerance 2%\n"
                                           << "строка 5: в случае 2 нет параметра «F»; есть M, K, x0, xx0, n, b";
        QTest::addRow("not a number") << "title = T\ncase = 2\nfix M = один\nask T1 tolerance 2%\n"
                                      << "строка 3: «один» — не число";
        QTest::addRow("step of zero") << "title = T\ncase = 2\nvary b = 0.1 .. 0.5 step 0\nask T1 tolerance 2%\n"
                                      << "строка 3: шаг должен быть больше 0";
        QTest::addRow("range upside down") << "title = T\ncase = 2\nvary b = 0.5 .. 0.1 step 0.1\n"
                                           << "строка 3: конец сетки 0.1 меньше её начала 0.5";
        QTest::addRow("vary without step") << "title = T\ncase = 2\nvary b = 0.1 .. 0.5\n"
                                           << "строка 3: ожидается «vary b = ОТ .. ДО step ШАГ»";
        QTest::addRow("parameter twice") << head + "vary M = 1 .. 2 step 1\nask T1 tolerance 2%\n"
                                         << "строка 5: параметр «M» уже задан выше";
        QTest::addRow("quantity twice") << head + "ask T1 tolerance 2%\nask T1 tolerance 1%\n"
                                        << "строка 6: величина \"T1\" уже спрошена выше";
        QTest::addRow("tolerance of zero") << head + "ask T1 tolerance 0%\n"
                                           << "строка 5: допуск должен быть больше 0";
        QTest::addRow("case out of range") << "title = T\ncase = 6\n" << "строка 2: ожидается «case = N», N от 1 до 5";
        QTest::addRow("case twice") << "title = T\ncase = 2\ncase = 3\n" << "строка 3: случай уже задан в строке 2";
        QTest::addRow("unknown statement") << "title = T\nhello\n"
                                           << "строка 2: непонятная строка «hello»: ожидается title, case, fix, "
                                              "vary, ask или hide theory";
        QTest::addRow("hide what") << "title = T\nhide answers\n" << "строка 2: ожидается «hide theory»";
        // One axis of (1000 − 1) / 0.001 + 1 = 999001 values. The expected number is written with
        // a no-break space; an ordinary space would not match.
        QTest::addRow("grid too large") << "title = T\ncase = 2\nvary K = 1 .. 1000 step 0.001\n"
                                        << "строка 3: больше 100\u00a0000 значений на сетке";
        // Each axis is within the limit here, 1000 values of K and 1001 of b, but their product,
        // 1001000, is not. The error names the vary line that takes the product past it.
        QTest::addRow("grid product too large")
            << "title = T\ncase = 2\nvary K = 1 .. 1000 step 1\nvary b = 0 .. 1 step 0.001\nask T1 tolerance 2%\n"
            << "строка 4: в сетке задания больше 100\u00a0000 вариантов";
        // An absent statement has no line to name, so this message and the next carry no number.
        QTest::addRow("no title") << "case = 2\nask T1 tolerance 2%\n" << "в задании нет строки «title = НАЗВАНИЕ»";
        QTest::addRow("no question") << "title = T\ncase = 2\n"
                                     << "в задании нет ни одной строки «ask ВЕЛИЧИНА tolerance ДОПУСК»";
    }
    void everyErrorNamesItsLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QCOMPARE(errorOf(text.toStdString()), error);
    }

    // The keys a task may ask are exactly those the journals give, over
    // displays that give each one.
    void askableKeysAreTheJournals()
    {
        // The first word is the case number. Cases 3 and 4 are displayed twice with different
        // parameters, and the keys of both runs are joined in one set.
        const std::vector<std::vector<std::string>> lines{
            {"1"}, {"2"}, {"3"}, {"3", "om=2"}, {"4"}, {"4", "b=0", "om=1"}, {"5"}};
        std::map<int, std::set<std::string>> given;
        for (const std::vector<std::string> &line : lines) {
            const BudgetedPlot run = runBudgetedPlot(parsePlotScript(line));
            QVERIFY(run.window);
            QCOMPARE(run.window->journal().runs().size(), size_t(1));
            for (const Quantity &q : run.window->journal().runs().front().quantities)
                given[std::stoi(line[0])].insert(q.key);
        }
        for (int c = 1; c <= 5; ++c) {
            const std::vector<std::string> keys = journalKeys(c);
            // A key fails the test whether journalKeys lacks it or no display above gives it. A
            // quantity new to a journal therefore needs its key in journalKeys and a line above
            // that brings it out.
            QCOMPARE(std::set<std::string>(keys.begin(), keys.end()), given[c]);
        }
    }

    void rosterAsSpreadsheetsSaveIt()
    {
        // The blank line yields no student, and the semicolon inside quotes stays part of the name
        // instead of splitting it.
        const std::vector<Student> semicolon =
            readRoster("\xEF\xBB\xBFНомер;ФИО\r\ns01;\"Иванов; Иван\"\r\n\r\ns02;Петрова Анна\r\n");
        QCOMPARE(semicolon.size(), size_t(2));
        QCOMPARE(semicolon[0].id, std::string("s01"));
        QCOMPARE(QString::fromStdString(semicolon[0].name), QStringLiteral("Иванов; Иван"));
        QCOMPARE(QString::fromStdString(semicolon[1].name), QStringLiteral("Петрова Анна"));
        // Name comes before id here, so the columns are found by their headings and not by
        // position. A doubled quote inside quotes stands for one.
        const std::vector<Student> comma = readRoster("name,id\n\"Smith, \"\"J\"\"\",7\n");
        QCOMPARE(comma[0].id, std::string("7"));
        QCOMPARE(comma[0].name, std::string("Smith, \"J\""));
    }

    void rosterErrorsNameTheLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::addRow("no id column") << "student\nx\n"
                                      << "список студентов, строка 1: нужны столбцы id и name (или «номер» и «имя»)";
        QTest::addRow("id twice") << "id,name\na,A\nb,B\na,C\n" << "список студентов, строка 4: id «a» уже есть в строке 2";
        QTest::addRow("empty id") << "id,name\n,A\n" << "список студентов, строка 2: нет id студента";
        // The open quote runs on into the next line, yet the error names the line where it was
        // opened.
        QTest::addRow("open quote") << "id,name\na,\"A\nb,B\n" << "список студентов, строка 2: кавычка не закрыта";
        QTest::addRow("nobody") << "id,name\n" << "список студентов: в нём нет ни одного студента";
    }
    void rosterErrorsNameTheLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QString got;
        try {
            readRoster(text.toStdString());
        } catch (const TaskError &e) {
            got = QString::fromStdString(e.what());
        }
        QCOMPARE(got, error);
    }

    void theTaskReadsBackFromItsLink()
    {
        const ClassTask task = parseTaskFile(Example);
        Variant v;
        v.index = 5;
        // The last varied parameter runs fastest: 5 = 0 · 9 + 5, so K takes its value 0, "1", and
        // b its value 5, 0.1 + 5 · 0.05 = "0.35".
        v.parameters = parametersAt(task, 5);
        const std::string args = plotArguments(task, v);
        QCOMPARE(args, std::string("2 M=1 K=1 b=0.35"));
        // The code is made from the task alone, so the values of this variant have to come from
        // the plot arguments.
        const LinkTask back = readTaskCode(taskCode(task), {"2", "M=1", "K=1", "b=0.35"});
        QCOMPARE(back.title, task.title);
        QCOMPARE(back.caseNumber, 2);
        QVERIFY(back.hideTheory);
        QCOMPARE(back.asked.size(), size_t(2));
        QCOMPARE(back.asked[1].key, std::string("delta"));
        QCOMPARE(back.asked[1].tolerance.amount, 0.01);
        QCOMPARE(back.parameters.back(), std::make_pair(std::string("b"), std::string("0.35")));
        const std::string link = studentLink("https://lab.example/talvin/", task, v);
        QVERIFY(link.rfind("https://lab.example/talvin/?plot=2%20M%3D1%20K%3D1%20b%3D0.35&task=", 0) == 0);
    }

    // The reasons tell the checks apart: the characters of the code, the presence of its checksum,
    // the match of that checksum, and the agreement of the plot arguments with the task.
    void aTamperedLinkIsRefused_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("why");
        QTest::addRow("a letter of the code") << "letter" << "контрольная сумма не сходится";
        QTest::addRow("the code cut") << "cut" << "нет его контрольной суммы";
        QTest::addRow("a character no code has") << "script" << "в нём недопустимые знаки";
        QTest::addRow("a fixed parameter changed") << "fixed" << "параметры в ссылке не те, что в задании";
        QTest::addRow("a parameter added") << "added" << "параметры в ссылке не те, что в задании";
        QTest::addRow("another case") << "case" << "случай в ссылке не тот, что в задании";
    }
    void aTamperedLinkIsRefused()
    {
        QFETCH(QString, change);
        QFETCH(QString, why);
        const ClassTask task = parseTaskFile(Example);
        std::string code = taskCode(task);
        // These arguments read back without error in theTaskReadsBackFromItsLink, so the one
        // change made below is what brings the refusal.
        std::vector<std::string> plot{"2", "M=1", "K=1", "b=0.35"};
        // The replaced letter has to differ from the one that stood there, hence B for an A;
        // otherwise the code would stay whole and be accepted.
        if (change == "letter")
            code[3] = code[3] == 'A' ? 'B' : 'A';
        else if (change == "cut")
            code = code.substr(0, code.size() - 3);
        else if (change == "script")
            code.insert(2, "<script>");
        else if (change == "fixed")
            plot[1] = "M=2";
        else if (change == "added")
            plot.push_back("n=100");
        else
            plot[0] = "4";
        QString got;
        try {
            readTaskCode(code, plot);
        } catch (const TaskError &e) {
            got = QString::fromStdString(e.what());
        }
        QCOMPARE(got, "Задание в ссылке повреждено: " + why +
                          ". Откройте ссылку, выданную преподавателем, целиком.");
    }

    // The task box of a student's link judges answers against the values
    // of the key, and hides what the task hides.
    void theTaskBoxJudgesAsTheKey()
    {
        const ClassTask task = parseTaskFile(Example);
        // This id falls on grid place 21 = 2 · 9 + 3, so K = 1 + 2 · 0.5 = 2 and b = 0.1 + 3 ·
        // 0.05 = 0.25.
        const Variant v = variantOf(task, "s02");
        std::vector<std::string> plot{"2"};
        for (const auto &[name, text] : v.parameters)
            plot.push_back(name + "=" + text);
        const TaskBox box(taskCode(task), plot);
        QCOMPARE(box.parametersText(), std::string("Случай 2: M = 1, K = 2, b = 0.25"));
        QCOMPARE(box.questions().size(), size_t(2));
        QCOMPARE(box.questions()[0].name, std::string("Период T1"));
        QCOMPARE(box.questions()[1].tolerance, std::string("0,01"));
        const double t1 = v.answers[0], delta = v.answers[1];
        // Answers 1.9% and 2.1% too large fall on either side of the 2% tolerance.
        QCOMPARE(box.check(0, formatNumber("%.4f", t1 * 1.019)), std::string("✓"));
        QCOMPARE(box.check(0, formatNumber("%.4f", t1 * 1.021)), std::string("✗"));
        // This tolerance is absolute, 0.01. Rounding to three decimals moves an answer by at most
        // 0.0005, so the first is no more than 0.0055 off and the second no less than 0.0195.
        QCOMPARE(box.check(1, formatNumber("%.3f", delta + 0.005)), std::string("✓"));
        QCOMPARE(box.check(1, formatNumber("%.3f", delta - 0.02)), std::string("✗"));
        QCOMPARE(box.check(0, "шесть"), std::string("не число"));
        QCOMPARE(box.check(0, " "), std::string("нет ответа"));

        Quantity asked{"T1", "Период T1", 6.3, 6.31, "", "", {}};
        Quantity other{"A", "Амплитуда", 0.8, 0.81, "", "", {}};
        const std::array<std::string, 4> cells{"Период T1", "6.3", "6.31", "-0.16 %"};
        QCOMPARE(box.journalCells(asked, cells),
                 (std::array<std::string, 4>{"Период T1", HiddenByTask, HiddenByTask, HiddenByTask}));
        // The cells passed are the same as for T1; the key of the quantity decides. A is not
        // asked, so its measured value stays and the theory is still hidden.
        QCOMPARE(box.journalCells(other, cells)[1], std::string("6.3"));
        QCOMPARE(box.journalCells(other, cells)[2], std::string(HiddenByTask));
    }

    void answersWithinTheTolerance_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("tolerance");
        QTest::addColumn<int>("right"); // 1, 0, or -1 for no number
        // 6.4 is 0.0912 from the value and 2% of 6.3088 is about 0.126, so it passes; 6.45 is
        // 0.1412 away and does not.
        QTest::addRow("within 2 per cent") << "6,4" << 6.3088 << "2%" << 1;
        QTest::addRow("past 2 per cent") << "6.45" << 6.3088 << "2%" << 0;
        // The limit itself counts as right: 102 and 98 are both exactly 0.02 · 100 = 2 away.
        QTest::addRow("2 per cent above 100") << "102" << 100.0 << "2%" << 1;
        QTest::addRow("2 per cent below 100") << "98" << 100.0 << "2%" << 1;
        QTest::addRow("absolute") << "0.575" << 0.5678 << "0.01" << 1;
        QTest::addRow("absolute past") << "0.58" << 0.5678 << "0.01" << 0;
        QTest::addRow("not a number") << "шесть" << 6.3 << "2%" << -1;
        QTest::addRow("empty") << "" << 6.3 << "2%" << -1;
    }
    void answersWithinTheTolerance()
    {
        QFETCH(QString, answer);
        QFETCH(double, value);
        QFETCH(QString, tolerance);
        QFETCH(int, right);
        const ClassTask task =
            parseTaskFile("title = T\ncase = 2\nask T1 tolerance " + tolerance.toStdString() + "\n");
        const std::optional<bool> got = answerIsRight(answer.toStdString(), value, task.asked[0].tolerance);
        // An empty optional means that no number was read and becomes -1, which keeps it apart
        // from 0, a number that is wrong.
        QCOMPARE(got ? int(*got) : -1, right);
    }
};

QTEST_APPLESS_MAIN(TestClassTask)
#include "tst_classtask.moc"
