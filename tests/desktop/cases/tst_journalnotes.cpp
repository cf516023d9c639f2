// A measurement that cannot equal its theory says why, in the journal window
// and in the report, under its own row.

#include "Unit3Window.h"
#include "Unit4Window.h"
#include "casefixture.h"
#include "exportactions.h"
#include "journalwindow.h"
#include "parametertags.h"
#include "toolwindows.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

// The tests share nothing: each opens its own window, sets its parameters and draws before it
// reads the journal.
class TestJournalNotes : public QObject {
    Q_OBJECT
private slots:
    void theNoteStandsUnderItsQuantity()
    {
        CaseFixture<Child4Window> f;
        // With these three values the free part is still 24 % of B when the amplitude is measured,
        // which is why it comes out 16.42 % below theory.
        f.set(Tagb, QStringLiteral("0.05"));
        f.set(Tagom, QStringLiteral("1"));
        f.set(Tagn, QStringLiteral("12"));
        f.unfocus();
        f.display();
        f.w.toolWindows().showJournal();
        QTreeWidget *table = f.w.toolWindows().journalWindow()->table();
        const QTreeWidgetItem *run = table->topLevelItem(0);
        // A note takes a row of its own: three quantities and one note make four, and the
        // quantities after the note move down by one.
        QCOMPARE(run->childCount(), 4);
        QCOMPARE(run->child(0)->text(0), QStringLiteral("Установившаяся амплитуда B"));
        QCOMPARE(run->child(0)->text(3), QStringLiteral("-16.42 %"));
        // Trimmed because an indent before the note is of no concern here.
        QCOMPARE(run->child(1)->text(0).trimmed(),
                 QStringLiteral("переходный процесс не затух: свободная часть 24 % от B"));
        // The sentence runs across all columns, so the width of the first does not cut it short.
        QVERIFY(run->child(1)->isFirstColumnSpanned());
        // The peak is measured right: no note under it.
        QCOMPARE(run->child(3)->text(0), QStringLiteral("Высота резонансного пика"));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        QVERIFY(f.w.exports().writeReportFile(pdf));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        const QString report = QString::fromUtf8(text.readAllStandardOutput());
        // The same sentence must stand in the report unbroken; a line break within it would fail
        // the search.
        QVERIFY2(report.contains(QStringLiteral("переходный процесс не затух: свободная часть 24 % от B")),
                 qPrintable(report));
    }

    // Case 3 at exact resonance starts from rest: its heading says so of x0 and xx0.
    void unusedParametersAreMarked()
    {
        CaseFixture<Child3Window> f;
        f.set(Tagom, QStringLiteral("2"));
        f.unfocus();
        f.display();
        f.w.toolWindows().showJournal();
        // The text is read as displayed, so the two marked parameters must also stay together on
        // one line of the heading.
        const QString heading = f.w.toolWindows().journalWindow()->table()->topLevelItem(0)->text(0);
        QVERIFY2(heading.contains(QStringLiteral("x0 = 0.3 (не используется), xx0 = 0.2 (не используется)")),
                 qPrintable(heading));
        // At resonance the oscillation keeps growing, so the first quantity is the growth rate of
        // its envelope.
        QCOMPARE(f.w.toolWindows().journalWindow()->table()->topLevelItem(0)->child(0)->text(0),
                 QStringLiteral("Скорость роста огибающей F/(2ω0)"));
    }
};

QTEST_MAIN(TestJournalNotes)
#include "tst_journalnotes.moc"
