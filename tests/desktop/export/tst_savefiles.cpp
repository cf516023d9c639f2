// The files a case window writes: whole or not at all, into a pipe as it
// is, under the name of the format chosen, and the folder remembered only
// when a file was written.

#include "Unit1Window.h"
#include "Unit2Window.h"
#include "casefixture.h"
#include "exportactions.h"
#include "parametertags.h"
#include "plotdata.h"
#include "savedialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// While it lives, every write past 'bytes' of a file fails, as on a nearly
// full disk: the limit of "ulimit -f", with SIGXFSZ ignored so that the write
// returns its error instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_old{};
    void (*m_signal)(int) = nullptr;
};

template <class Fixture>
bool write(Fixture &f, int what, const QString &path)
{
    ExportActions &tools = f.w.exports();
    return what == 0   ? tools.writePicture(f.w.view1(), path, ExportActions::pictureFilters()[2])
           : what == 1 ? tools.writePicture(f.w.view1(), path, ExportActions::pictureFilters()[3])
           : what == 2 ? tools.writeData(path)
                       : tools.writeReportFile(path);
}

} // namespace

class TestSaveFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // On a nearly full disk each writer says so; the file it would have
    // replaced stays as it was and nothing is left beside it.
    void aFullDiskLeavesTheOldFile_data()
    {
        QTest::addColumn<int>("what");
        QTest::addColumn<QString>("name");
        QTest::addRow("picture") << 0 << "old.png";
        QTest::addRow("svg") << 1 << "old.svg";
        QTest::addRow("data") << 2 << "old.csv";
        QTest::addRow("report") << 3 << "old.pdf";
    }
    // Data longer than a data file may be (a million rows and more) is
    // refused with its box; the file it would have replaced stays as it was.
    void tooMuchDataIsRefused()
    {
        CaseFixture<Child1Window> f;
        f.set(Tagn, "9000"); // n: over half a million points on each view
        f.unfocus();
        f.rescale();
        QVERIFY(f.messages.texts.empty());
        QTemporaryDir dir;
        const QString path = dir.filePath("big.csv");
        writeText(path, "the old file\n");
        QVERIFY(!f.w.exports().writeData(path));
        QCOMPARE(f.messages.texts, Texts{oversizedDataText(DataFileLimit)});
        QCOMPARE(readBytes(path), QByteArray("the old file\n"));
        // A smaller run is written.
        f.messages.texts.clear();
        f.set(Tagn, "3");
        f.rescale();
        QVERIFY(f.w.exports().writeData(path));
        QVERIFY(f.messages.texts.empty());
        QVERIFY(readBytes(path).startsWith("view,op,colour,width,x,y\n"));
    }

    void aFullDiskLeavesTheOldFile()
    {
        QFETCH(int, what);
        QFETCH(QString, name);
        CaseFixture<Child2Window> f;
        f.unfocus();
        f.display();
        QTemporaryDir full;
        const QString path = full.filePath(name);
        writeText(path, "the old file\n");
        bool ok = true;
        {
            const FileSizeLimit nearlyFull(512);
            ok = write(f, what, path);
        }
        QVERIFY(!ok);
        QCOMPARE(f.messages.texts, Texts{Messages::cannotWrite(path.toStdString())});
        QCOMPARE(readBytes(path), QByteArray("the old file\n"));
        QCOMPARE(QDir(full.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{name});
        // With room enough the same writer replaces the file.
        f.messages.texts.clear();
        QVERIFY(write(f, what, path));
        QVERIFY(f.messages.texts.empty());
        QVERIFY(readBytes(path).size() > 512);
    }

    // A read-only file is refused with the message and stays as it was, also
    // for the superuser, who could replace it.
    void aReadOnlyFileIsRefused_data() { aFullDiskLeavesTheOldFile_data(); }
    void aReadOnlyFileIsRefused()
    {
        QFETCH(int, what);
        QFETCH(QString, name);
        CaseFixture<Child2Window> f;
        f.unfocus();
        f.display();
        QTemporaryDir own;
        const QString path = own.filePath(name);
        writeText(path, "the old file\n");
        QVERIFY(chmod(QFile::encodeName(path).constData(), 0444) == 0);
        QVERIFY(!write(f, what, path));
        QCOMPARE(f.messages.texts, Texts{Messages::cannotWrite(path.toStdString())});
        QCOMPARE(readBytes(path), QByteArray("the old file\n"));
        QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadOwner | QFile::WriteOwner), QFile::ReadOwner);
        QCOMPARE(QDir(own.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{name});
    }

    // A pipe is written into, never replaced by a file. (A named pipe of its
    // own, so that a fault can harm no device of the machine.)
    void aPipeIsWrittenInto()
    {
        CaseFixture<Child1Window> f;
        f.unfocus();
        f.display();
        QTemporaryDir own;
        const QString pipe = own.filePath(QStringLiteral("pipe.csv"));
        QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        QProcess reader;
        reader.start(QStringLiteral("cat"), {pipe});
        QVERIFY(reader.waitForStarted());
        const bool ok = f.w.exports().writeData(pipe);
        const bool read = reader.waitForFinished(10000);
        if (!read) {
            reader.kill();
            reader.waitForFinished();
        }
        QVERIFY(ok);
        QVERIFY(f.messages.texts.empty());
        struct stat s {};
        QVERIFY(stat(QFile::encodeName(pipe).constData(), &s) == 0 && S_ISFIFO(s.st_mode));
        QVERIFY2(read, "the writer never opened the pipe");
        QVERIFY(reader.readAllStandardOutput().startsWith("view,op,colour,width,x,y\n"));
    }

    // The format follows the name: the name gets the extension of the
    // format chosen, and the dialog does the same before it asks about
    // overwriting.
    void theNameFollowsTheFormat_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::addRow("png typed as csv") << 0 << "c5.csv" << "c5.png";
        QTest::addRow("svg typed as png") << 3 << "c5.PNG" << "c5.svg";
        QTest::addRow("no extension") << 2 << "figure" << "figure.png";
        QTest::addRow("a dot in the name") << 0 << "run 1.5" << "run 1.5.png";
        QTest::addRow("the right one") << 3 << "c5.svg" << "c5.svg";
    }
    void theNameFollowsTheFormat()
    {
        QFETCH(int, filter);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        CaseFixture<Child1Window> f;
        f.unfocus();
        f.display();
        QTemporaryDir own;
        ExportActions &tools = f.w.exports();
        tools.askSavePath = [&](const QString &, const QStringList &filters, const QString &, QString *selected) {
            *selected = filters[filter];
            return own.filePath(typed);
        };
        tools.savePicture(f.w.view1());
        QVERIFY(f.messages.texts.empty());
        QCOMPARE(QDir(own.path()).entryList(QDir::Files), QStringList{saved});
        const QByteArray bytes = readBytes(own.filePath(saved));
        QVERIFY(saved.endsWith("svg") ? bytes.startsWith("<?xml") : bytes.startsWith("\x89PNG"));
    }

    // Qt's dialog gives the name its extension before it asks about
    // overwriting a file.
    void theDialogFitsTheName_data() { theNameFollowsTheFormat_data(); }
    void theDialogFitsTheName()
    {
        QFETCH(int, filter);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QTemporaryDir own;
        SaveDialog dialog(nullptr, QStringLiteral("Сохранить рисунок"), own.path(), ExportActions::pictureFilters(),
                          QStringLiteral("talvin-case1.png"));
        dialog.selectNameFilter(ExportActions::pictureFilters()[filter]);
        dialog.selectFile(QStringLiteral("new ") + typed);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QFileInfo(dialog.selectedFiles().value(0)).fileName(), QStringLiteral("new ") + saved);
    }

    // The next dialog opens in the folder of the last file really written.
    void theLastFolderIsOneWrittenTo()
    {
        CaseFixture<Child1Window> f;
        f.unfocus();
        f.display();
        QTemporaryDir good;
        QSettings settings(QStringLiteral("Talvin"), QStringLiteral("talvin"));
        settings.setValue(QStringLiteral("lastFolder"), good.path());
        settings.sync();
        ExportActions &tools = f.w.exports();
        QString answer = QStringLiteral("/nonexistent-folder/c1.csv");
        tools.askSavePath = [&](const QString &, const QStringList &filters, const QString &, QString *selected) {
            *selected = filters[0];
            return answer;
        };
        tools.saveData();
        QCOMPARE(f.messages.texts, Texts{Messages::cannotWrite(answer.toStdString())});
        settings.sync();
        QCOMPARE(settings.value(QStringLiteral("lastFolder")).toString(), good.path());
        QTemporaryDir other;
        answer = other.filePath(QStringLiteral("c1.csv"));
        tools.saveData();
        settings.sync();
        QCOMPARE(settings.value(QStringLiteral("lastFolder")).toString(), QFileInfo(other.path()).absoluteFilePath());
    }
};

QTEST_MAIN(TestSaveFiles)
#include "tst_savefiles.moc"
