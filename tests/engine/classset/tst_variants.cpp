// The students' variants: the stated generator, the grid, the draws the
// window refuses drawn again, no two students of a roster on one variant,
// and the answers as the companion's JSON gives them.

#include "jsontext.h"
#include "plotbudget.h"
#include "plotdata.h"
#include "plotscript.h"
#include "tasklink.h"
#include "variants.h"

#include <QTest>

#include <set>

namespace {

const std::string Example = "title = Лабораторная 2: затухающие колебания\n"
                            "case = 2\n"
                            "fix M = 1\n"
                            "vary K = 1 .. 4 step 0.5\n"
                            "vary b = 0.1 .. 0.5 step 0.05\n"
                            "ask T1 tolerance 2%\n"
                            "ask delta tolerance 3%\n"
                            "hide theory\n";

std::vector<Student> rosterOf(int n)
{
    std::vector<Student> out;
    for (int i = 1; i <= n; ++i)
        out.push_back({"s" + std::to_string(i), "Студент " + std::to_string(i)});
    return out;
}

std::string valueOf(const std::vector<std::pair<std::string, std::string>> &parameters, const std::string &name)
{
    for (const auto &[n, text] : parameters)
        if (n == name)
            return text;
    return {};
}

} // namespace

class TestVariants : public QObject {
    Q_OBJECT

private slots:
    // The published values of both functions: a slip in a constant changes
    // every student's variant.
    void theGeneratorIsTheStatedOne()
    {
        QCOMPARE(fnv1a64(""), 0xcbf29ce484222325ULL);
        QCOMPARE(fnv1a64("a"), 0xaf63dc4c8601ec8cULL);
        QCOMPARE(splitMix64(0), 0xe220a8397b1dcdafULL);
    }

    // Fixed ids and their places on the example's grid of 7 × 9, as every
    // build must give them (the page's test asks the same).
    void fixedIdsStartAtFixedPlaces_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("K");
        QTest::addColumn<QString>("b");
        QTest::addRow("s01") << "s01" << 9 << "1.5" << "0.1";
        QTest::addRow("s02") << "s02" << 21 << "2" << "0.25";
        QTest::addRow("s03") << "s03" << 40 << "3" << "0.3";
        QTest::addRow("Cyrillic id") << "Иванов" << 19 << "2" << "0.15";
        QTest::addRow("digits") << "12345" << 27 << "2.5" << "0.1";
    }
    void fixedIdsStartAtFixedPlaces()
    {
        QFETCH(QString, id);
        QFETCH(int, start);
        QFETCH(QString, K);
        QFETCH(QString, b);
        const ClassTask task = parseTaskFile(Example);
        QCOMPARE(startIndex(task, id.toStdString()), start);
        const Variant v = variantOf(task, id.toStdString());
        QCOMPARE(v.index, start); // accepted as drawn
        QCOMPARE(QString::fromStdString(valueOf(v.parameters, "M")), QStringLiteral("1"));
        QCOMPARE(QString::fromStdString(valueOf(v.parameters, "K")), K);
        QCOMPARE(QString::fromStdString(valueOf(v.parameters, "b")), b);
    }

    void noTwoStudentsShareAVariant()
    {
        const ClassTask task = parseTaskFile(Example);
        const std::vector<Variant> variants = assignVariants(task, rosterOf(63));
        std::set<std::int64_t> indices;
        for (const Variant &v : variants)
            indices.insert(v.index);
        QCOMPARE(indices.size(), size_t(63));
        // The same roster gives the same variants.
        const std::vector<Variant> again = assignVariants(task, rosterOf(63));
        for (size_t i = 0; i < variants.size(); ++i)
            QCOMPARE(again[i].index, variants[i].index);
    }

    // b at or above the critical friction 2·√(K·M) = 2 is refused by the
    // window ("D>=0") and drawn again; a roster larger than the accepted
    // variants shares them.
    void refusedDrawsAreDrawnAgain()
    {
        const ClassTask task = parseTaskFile("title = Трение\ncase = 2\nfix M = 1\nfix K = 1\n"
                                             "vary b = 0.2 .. 3 step 0.2\nask T1 tolerance 2%\n");
        QCOMPARE(evaluateVariant(task, 10).refusal, std::string("D>=0")); // b = 2.2
        const std::vector<Variant> variants = assignVariants(task, rosterOf(30));
        std::set<std::int64_t> indices;
        bool anyRefusedStart = false;
        for (size_t i = 0; i < variants.size(); ++i) {
            QVERIFY(std::stod(valueOf(variants[i].parameters, "b")) < 2);
            QVERIFY(evaluateVariant(task, variants[i].index).variant.has_value());
            indices.insert(variants[i].index);
            anyRefusedStart |= !evaluateVariant(task, startIndex(task, "s" + std::to_string(i + 1))).variant;
        }
        QVERIFY(anyRefusedStart); // the rule was exercised
        QVERIFY(indices.size() < 30);
        QVERIFY(indices.size() >= 5);
    }

    void aGridWithoutAValidVariantIsRefused()
    {
        const ClassTask task = parseTaskFile("title = Трение\ncase = 2\nfix M = 1\nfix K = 1\n"
                                             "vary b = 2 .. 3 step 0.5\nask T1 tolerance 2%\n");
        QString error;
        try {
            assignVariants(task, rosterOf(1));
        } catch (const TaskError &e) {
            error = QString::fromStdString(e.what());
        }
        QVERIFY2(error.startsWith(QStringLiteral("в сетке задания нет ни одного допустимого варианта; например, "
                                                 "M = 1, K = 1, b = ")),
                 qPrintable(error));
        QVERIFY2(error.endsWith(QStringLiteral(": D>=0")), qPrintable(error));
    }

    // A quantity the curve cannot show is no question: a single period
    // has too few maxima on the graph for a decrement.
    void anUnmeasurableQuantityIsRedrawn()
    {
        const ClassTask task = parseTaskFile("title = T\ncase = 2\nfix M = 1\nfix K = 1\nvary n = 0 .. 3 step 1\n"
                                             "ask delta tolerance 2%\n");
        QVERIFY(!evaluateVariant(task, 0).refusal.empty()); // n = 0: the window's own fault
        QCOMPARE(evaluateVariant(task, 1).refusal, std::string("delta: меньше двух максимумов на графике"));
        for (const Variant &v : assignVariants(task, rosterOf(4)))
            QVERIFY(v.index >= 2);
    }

    // Each answer is the value of the companion's JSON for that variant:
    // the theory where it has one.
    void theAnswersAreTheCompanions()
    {
        const ClassTask task = parseTaskFile(Example);
        for (const Variant &v : assignVariants(task, rosterOf(8))) {
            std::vector<std::string> arguments{"2"};
            for (const auto &[name, text] : v.parameters)
                arguments.push_back(name + "=" + text);
            BudgetedPlot run = runBudgetedPlot(parsePlotScript(arguments));
            const std::string json = plotJson(plotDataOf(*run.window, ""));
            const size_t theory = json.find("\"theory\": {");
            QVERIFY(theory != std::string::npos);
            QVERIFY2(json.find("\"T1\": " + exactNumber(v.answers[0]), theory) != std::string::npos, json.c_str());
            QVERIFY2(json.find("\"delta\": " + exactNumber(v.answers[1]), theory) != std::string::npos, json.c_str());
        }
    }
};

QTEST_APPLESS_MAIN(TestVariants)
#include "tst_variants.moc"
