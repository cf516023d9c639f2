// The files talvin-plot writes: whole or not at all, the window's message
// for one it cannot write, a pipe written into, "-" for standard output.

#include "messages.h"
#include "plotprocess.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/types.h>

class TestPlotFiles : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString file(const QString &name) { return dir.filePath(name); }

private slots:
    // An output that cannot be written is the window's message, status 2;
    // the other outputs are still written.
    void anUnwritableFileIsTheWindowsMessage_data()
    {
        QTest::addColumn<QString>("option");
        for (const char *option : {"--json", "--csv", "--png", "--svg", "--report", "--views-png"})
            QTest::addRow("%s", option) << QString::fromLatin1(option);
    }
    void anUnwritableFileIsTheWindowsMessage()
    {
        QFETCH(QString, option);
        const QString suffix = option == "--report" ? "pdf" : option.endsWith("png") ? "png" : option.mid(2);
        const QString path = "/nonexistent/dir/x." + suffix;
        const QString other = option == "--json" ? "--csv" : "--json";
        const Result r = plot({"1", option, path, other, file("other")});
        QCOMPARE(r.status, 2);
        QCOMPARE(r.stderrLines, QStringList{"talvin-plot: " + QString::fromStdString(Messages::cannotWrite(path.toStdString()))});
        QVERIFY(QFile::exists(file("other")));
    }

    // On a nearly full disk every output fails as a message and status 2, and
    // the file it would have replaced stays as it was, with no file left aside.
    void aFullDiskLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("name");
        QTest::addRow("json") << "--json" << "out.json";
        QTest::addRow("csv") << "--csv" << "out.csv";
        QTest::addRow("png") << "--png" << "out.png";
        QTest::addRow("svg") << "--svg" << "out.svg";
        QTest::addRow("report") << "--report" << "out.pdf";
        QTest::addRow("views-png") << "--views-png" << "out.png";
    }
    void aFullDiskLeavesTheOldFile()
    {
        QFETCH(QString, option);
        QFETCH(QString, name);
        QTemporaryDir full;
        const QString path = full.filePath(name);
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the old file\n");
        }
        const Result r = plot({"4", option, path}, 512);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.stderrLines.contains("talvin-plot: " + QString::fromStdString(Messages::cannotWrite(path.toStdString()))),
                 qPrintable(r.stderrLines.join('\n')));
        QCOMPARE(contents(path), QByteArray("the old file\n"));
        QCOMPARE(QDir(full.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{name});
        // With room enough the same command writes the file.
        QCOMPARE(plot({"4", option, path}).status, 0);
        QVERIFY(contents(path).size() > 512);
    }

    // A pipe stays a pipe: written into, never replaced by a file. (A named
    // pipe of its own, so that a fault can harm no device of the machine.)
    void aPipeIsWrittenInto()
    {
        const QString pipe = file("pipe.svg");
        QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        QProcess reader;
        reader.start(QStringLiteral("cat"), {pipe});
        QVERIFY(reader.waitForStarted());
        const Result r = plot({"1", "--json", pipe});
        const bool read = reader.waitForFinished(10000);
        if (!read) {
            reader.kill();
            reader.waitForFinished();
        }
        QCOMPARE(r.status, 0);
        struct stat s {};
        QVERIFY(stat(QFile::encodeName(pipe).constData(), &s) == 0 && S_ISFIFO(s.st_mode));
        QVERIFY2(read, "the companion never opened the pipe");
        QCOMPARE(QJsonDocument::fromJson(reader.readAllStandardOutput()).object()["case"].toInt(), 1);
        QFile::remove(pipe);
    }

    // A reader that leaves the pipe early ("head -c 100") fails that output
    // as a message and status 2, the companion is not ended by SIGPIPE, and
    // the outputs after it are still written.
    void aPipeClosedEarlyIsAFailedWrite()
    {
        const QString pipe = file("early.csv");
        QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        QProcess reader;
        reader.start(QStringLiteral("head"), {"-c", "100", pipe});
        QVERIFY(reader.waitForStarted());
        // Far more than a pipe holds, so the writer is still writing when the reader goes.
        const Result r = plot({"1", "n=500", "--csv", pipe, "--json", file("after.json")});
        QVERIFY(reader.waitForFinished(10000));
        QCOMPARE(reader.readAllStandardOutput().size(), 100);
        QCOMPARE(r.status, 2);
        QCOMPARE(r.stderrLines,
                 QStringList{"talvin-plot: " + QString::fromStdString(Messages::cannotWrite(pipe.toStdString()))});
        QCOMPARE(QJsonDocument::fromJson(contents(file("after.json"))).object()["case"].toInt(), 1);
        QFile::remove(pipe);
    }

    // A file replaced keeps its mode; a read-only one is refused with the
    // message, as it was, also for the superuser, who could replace it. (Modes
    // the owner's rights alone would change: the superuser's rights were
    // added to the owner's bits.)
    void aFileKeepsItsModeAndAReadOnlyOneIsRefused_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("replaced");
        QTest::addRow("read-only 0444") << 0444 << false;
        QTest::addRow("writable 0640") << 0640 << true;
        QTest::addRow("owner writes but may not read, 0266") << 0266 << true;
    }
    void aFileKeepsItsModeAndAReadOnlyOneIsRefused()
    {
        QFETCH(int, mode);
        QFETCH(bool, replaced);
        QTemporaryDir own;
        const QString path = own.filePath("out.json");
        const QByteArray name = QFile::encodeName(path);
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the old file\n");
        }
        QVERIFY(chmod(name.constData(), mode_t(mode)) == 0);
        const Result r = plot({"1", "--json", path, "--csv", own.filePath("other.csv")});
        struct stat s {};
        QVERIFY(stat(name.constData(), &s) == 0);
        QCOMPARE(int(s.st_mode & 07777), mode);
        QVERIFY(QFile::exists(own.filePath("other.csv")));
        QCOMPARE(QDir(own.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 (QStringList{"other.csv", "out.json"}));
        if (replaced) {
            QCOMPARE(r.status, 0);
            QVERIFY(r.stderrLines.isEmpty());
            QVERIFY(s.st_size > 100);
        } else {
            QCOMPARE(r.status, 2);
            QCOMPARE(r.stderrLines,
                     QStringList{"talvin-plot: " + QString::fromStdString(Messages::cannotWrite(path.toStdString()))});
            QCOMPARE(contents(path), QByteArray("the old file\n"));
        }
    }

    // "-" is standard output, for a pipe.
    void aDashIsStandardOutput()
    {
        Result r = plot({"2", "--json", "-", "--csv", file("s.csv")});
        QCOMPARE(r.status, 0);
        QJsonParseError error{};
        const QJsonObject json = QJsonDocument::fromJson(r.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(json["case"].toInt(), 2);
        QCOMPARE(json["views"].toArray().size(), 2);
        QVERIFY(!QFile::exists("-"));
        r = plot({"2", "--csv", "-"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, contents(file("s.csv")));
    }
};

QTEST_GUILESS_MAIN(TestPlotFiles)
#include "tst_plotfiles.moc"
