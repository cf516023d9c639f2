// The engine's folders depend one way: a file includes only headers of its
// own folder or of the folders before it in the order below. So do the
// desktop's.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <map>

namespace {

// model → labdata → graph → measure → cases → {motion, explore} → workspace → export → classset
const std::map<QString, int> Rank{
    {"model", 0}, {"labdata", 1}, {"graph", 2}, {"measure", 3}, {"cases", 4},
    {"motion", 5}, {"explore", 5}, {"workspace", 6}, {"export", 7},
    {"classset", 8},
};

const QString Engine = QStringLiteral(TALVIN_SOURCE_DIR "/engine");

// The project's headers a source file includes ("..."), in order; a file
// that cannot be read includes "unreadable", which no folder holds.
QStringList includesOf(const QString &path)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return {QStringLiteral("unreadable")};
    QStringList headers;
    for (auto m = include.globalMatch(QString::fromUtf8(source.readAll())); m.hasNext();)
        headers << m.next().captured(1);
    return headers;
}

} // namespace

class TestLayering : public QObject {
    Q_OBJECT
private slots:
    void everyFolderIsRanked()
    {
        for (const QString &folder : QDir(Engine).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QVERIFY2(Rank.count(folder), qPrintable(folder + " has no place in the order"));
    }

    void noIncludeAgainstTheOrder()
    {
        // Which folder each header lives in.
        std::map<QString, QString> folderOf;
        for (const auto &[folder, rank] : Rank)
            for (const QString &file : QDir(Engine + '/' + folder).entryList({"*.h"}, QDir::Files))
                folderOf[file] = folder;
        QVERIFY(folderOf.size() > 50);

        QStringList against;
        int includes = 0;
        for (const auto &[folder, rank] : Rank) {
            for (const QString &file : QDir(Engine + '/' + folder).entryList({"*.h", "*.cpp"}, QDir::Files)) {
                for (const QString &header : includesOf(Engine + '/' + folder + '/' + file)) {
                    const auto there = folderOf.find(header);
                    QVERIFY2(there != folderOf.end(),
                             qPrintable(folder + '/' + file + " includes " + header + ", not an engine header"));
                    ++includes;
                    if (Rank.at(there->second) > rank || (Rank.at(there->second) == rank && there->second != folder))
                        against << folder + '/' + file + " -> " + there->second + '/' + header;
                }
            }
        }
        QVERIFY(includes > 200);
        QVERIFY2(against.isEmpty(), qPrintable(against.join('\n')));
    }

    // The desktop's folders too: the graph views, then the files taken away
    // (pictures, the report, writing a file), then the case windows with
    // their tool windows, then the shell. The report is laid out from the
    // engine's content and the pictures, never from a window.
    void desktopFoldersOneWay()
    {
        const QString desktop = QStringLiteral(TALVIN_SOURCE_DIR "/desktop");
        const std::map<QString, int> rank{{"graph", 0}, {"export", 1}, {"cases", 2}, {"shell", 3}};
        for (const QString &folder : QDir(desktop).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QVERIFY2(rank.count(folder), qPrintable(folder + " has no place in the order"));
        std::map<QString, QString> folderOf;
        for (const auto &[folder, r] : rank)
            for (const QString &file : QDir(desktop + '/' + folder).entryList({"*.h"}, QDir::Files))
                folderOf[file] = folder;
        QStringList against;
        int includes = 0;
        for (const auto &[folder, r] : rank) {
            for (const QString &file : QDir(desktop + '/' + folder).entryList({"*.h", "*.cpp"}, QDir::Files)) {
                for (const QString &header : includesOf(desktop + '/' + folder + '/' + file)) {
                    const auto there = folderOf.find(header);
                    QVERIFY2(header != QStringLiteral("unreadable"), qPrintable(folder + '/' + file));
                    // Engine headers and the forms' generated ones sit below every folder.
                    if (there == folderOf.end())
                        continue;
                    ++includes;
                    if (rank.at(there->second) > r)
                        against << folder + '/' + file + " -> " + there->second + '/' + header;
                }
            }
        }
        QVERIFY(includes > 50);
        QVERIFY2(against.isEmpty(), qPrintable(against.join('\n')));
    }
};

QTEST_APPLESS_MAIN(TestLayering)
#include "tst_layering.moc"
