// Lines and words cut from a text as a string stream reads them, for every
// shape of text a task file or a task code can have.

#include "textsplit.h"

#include <QTest>

#include <sstream>

// Compares textLines and textWords with std::getline and operator>> run over the same text, so the
// rows carry no expected results of their own. Each text goes through both cutters, whichever of
// the two its row was written for. The metatype declaration lets std::string be a column type.
Q_DECLARE_METATYPE(std::string)

namespace {

std::vector<std::string> streamLines(const std::string &text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    // A final break ends the last line and starts no new one: "a\nb\n" gives two lines, "\n\n\n"
    // three empty ones, an empty text none.
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

std::vector<std::string> streamWords(const std::string &text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    // Whitespace is skipped before each word, so no word is ever empty.
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

} // namespace

class TestTextSplit : public QObject {
    Q_OBJECT
private slots:
    void asAStream_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addRow("empty") << std::string();
        QTest::addRow("one line, no break") << std::string("talvin-task 1");
        QTest::addRow("final break") << std::string("a\nb\n");
        QTest::addRow("empty lines") << std::string("\n\na\n\n\nb");
        QTest::addRow("only breaks") << std::string("\n\n\n");
        QTest::addRow("carriage returns kept") << std::string("case = 4\r\nvary om 0.5 1.5\r\n");
        QTest::addRow("blanks of every kind") << std::string(" \t a\vb\fc\r\n  d  ");
        QTest::addRow("only blanks") << std::string(" \t\r\n ");
        QTest::addRow("utf-8 words") << std::string("title = Лабораторная работа №3\n");
    }
    void asAStream()
    {
        QFETCH(std::string, text);
        QCOMPARE(textLines(text), streamLines(text));
        QCOMPARE(textWords(text), streamWords(text));
    }
};

QTEST_APPLESS_MAIN(TestTextSplit)
#include "tst_textsplit.moc"
