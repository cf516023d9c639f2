// The engine's folders depend one way: a file includes only headers of its
// own folder or of the folders before it in the order below.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <map>

namespace {

// model → graph → measure → cases → {motion, explore} → workspace → export
const std::map<QString, int> Rank{
    {"model", 0}, {"graph", 1}, {"measure", 2}, {"cases", 3},
    {"motion", 4}, {"explore", 4}, {"workspace", 5}, {"export", 6},
};

const QString Engine = QStringLiteral(TALVIN_SOURCE_DIR "/engine");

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

        const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                         QRegularExpression::MultilineOption);
        QStringList against;
        int includes = 0;
        for (const auto &[folder, rank] : Rank) {
            for (const QString &file : QDir(Engine + '/' + folder).entryList({"*.h", "*.cpp"}, QDir::Files)) {
                QFile source(Engine + '/' + folder + '/' + file);
                QVERIFY(source.open(QIODevice::ReadOnly));
                const QString text = QString::fromUtf8(source.readAll());
                for (auto m = include.globalMatch(text); m.hasNext();) {
                    const QString header = m.next().captured(1);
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
};

QTEST_APPLESS_MAIN(TestLayering)
#include "tst_layering.moc"
