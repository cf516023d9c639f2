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
