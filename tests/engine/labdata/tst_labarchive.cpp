// A measurement packed in a ZIP archive, as phyphox exports one: which of its
// entries are data sets, the refusals made before anything is unpacked, a
// damaged entry, and the preview's data set choosing among the tables. The
// archive here is a fixture of listed entries; each face's real reader is
// tested in that face.

#include "Unit2.h"
#include "caseworkspace.h"
#include "labarchive.h"
#include "labmessages.h"
#include "labsession.h"

#include <QTest>

#include <map>

namespace {

const std::string Accelerometer = "\"Time (s)\",\"Acceleration z (m/s^2)\"\n0,0.5\n0.01,0.25\n0.02,-0.125\n";
const std::string Gyroscope = "\"Time (s)\",\"Gyroscope x (rad/s)\",\"Gyroscope y (rad/s)\"\n0,1,2\n0.5,3,4\n";

// An archive as a reader lists it; 'texts' holds what unpacking gives (an
// entry missing from it is damaged), and every unpack is counted.
struct Archive : ArchiveReader {
    std::vector<ArchiveEntry> listed;
    std::map<std::size_t, std::string> texts;
    bool unreadable = false;
    int unpacked = 0;

    std::optional<std::vector<ArchiveEntry>> entries() override
    {
        if (unreadable)
            return std::nullopt;
        return listed;
    }
    std::optional<std::string> unpack(std::size_t entry, std::uint64_t size) override
    {
        ++unpacked;
        const auto found = texts.find(entry);
        if (found == texts.end() || found->second.size() > size)
            return std::nullopt;
        return found->second;
    }
    void add(const std::string &name, const std::string &text)
    {
        listed.push_back({name, 0});
        replace(listed.size() - 1, text);
    }
    void replace(std::size_t entry, const std::string &text)
    {
        texts[entry] = text;
        listed[entry].size = text.size();
    }
};

// phyphox's export: its tables, and the device and clock under meta/.
Archive phyphoxExport()
{
    Archive a;
    a.add("Accelerometer.csv", Accelerometer);
    a.add("meta/", "");
    a.add("meta/device.csv", "\"property\",\"value\"\n\"deviceModel\",\"Pixel 6\"\n");
    a.add("meta/time.csv", "\"event\",\"experiment time\"\n\"START\",0\n");
    a.add("Gyroscope.csv", Gyroscope);
    return a;
}

const std::string ZipHead("PK\x03\x04", 4);

} // namespace

class TestLabArchive : public QObject {
    Q_OBJECT
private slots:
    void archiveKnownByItsFirstBytes_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("archive");
        QTest::addRow("local header") << QByteArray("PK\x03\x04rest", 8) << true;
        QTest::addRow("empty archive") << QByteArray("PK\x05\x06", 4) << true;
        QTest::addRow("a CSV") << QByteArray("t,x\n0,1\n") << false;
        QTest::addRow("a column named PK") << QByteArray("PK,x\n0,1\n") << false;
        QTest::addRow("three bytes") << QByteArray("PK\x03", 3) << false;
    }
    void archiveKnownByItsFirstBytes()
    {
        QFETCH(QByteArray, head);
        QFETCH(bool, archive);
        QCOMPARE(looksLikeArchive(std::string_view(head.constData(), size_t(head.size()))), archive);
    }

    void dataSetsAreTheTablesOutsideMetadata()
    {
        std::vector<ArchiveEntry> entries{
            {"Accelerometer.csv", 10}, {"meta/device.csv", 5}, {"readme.pdf", 7},
            {"__MACOSX/._Accelerometer.csv", 3}, {"run 2/.hidden.csv", 3}, {"run 2/Linear Acceleration.TXT", 4},
            {"run 2/", 0}, {"run 2/meta/time.csv", 2}};
        const ArchiveTables tables = archiveTables(entries);
        QVERIFY(!tables.refusal);
        QCOMPARE(tables.entries, (std::vector<std::size_t>{0, 5}));
        QCOMPARE(tables.names, (std::vector<std::string>{"Accelerometer", "Linear Acceleration"}));
    }

    // Refused on the listing alone: nothing is unpacked to find out.
    void refusedBeforeUnpacking_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<qulonglong>>("sizes");
        QTest::addColumn<QString>("message");
        QTest::addRow("no table") << QStringList{"meta/device.csv", "photo.jpg"} << QList<qulonglong>{10, 10}
                                  << QString::fromStdString(LabMessages::noZipData());
        QTest::addRow("nothing at all") << QStringList{} << QList<qulonglong>{}
                                        << QString::fromStdString(LabMessages::noZipData());
        QTest::addRow("tables past the limit together")
            << QStringList{"a.csv", "b.csv"} << QList<qulonglong>{40ull << 20, 40ull << 20}
            << QString::fromStdString(LabMessages::tooLarge(80ull << 20, MeasurementFileLimit));
        // A stated size near 2^64 must not wrap round to a small total.
        QTest::addRow("sizes that would wrap round")
            << QStringList{"a.csv", "b.csv"} << QList<qulonglong>{~0ull - 5, 10}
            << QString::fromStdString(LabMessages::tooLarge(~0ull, MeasurementFileLimit));
    }
    void refusedBeforeUnpacking()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<qulonglong>, sizes);
        QFETCH(QString, message);
        Archive a;
        for (int i = 0; i < names.size(); ++i)
            a.listed.push_back({names[i].toStdString(), sizes[i]});
        const ArchiveTexts texts = unpackTables(a);
        QVERIFY(texts.texts.empty());
        QCOMPARE(QString::fromStdString(texts.refusal.value_or("")), message);
        QCOMPARE(a.unpacked, 0);
    }

    void damagedArchivesRefused_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::addRow("unreadable") << 0 << QString::fromStdString(LabMessages::badArchive());
        QTest::addRow("an entry that does not unpack")
            << 1 << QString::fromStdString(LabMessages::badArchiveEntry("Gyroscope.csv"));
        QTest::addRow("an entry shorter than stated")
            << 2 << QString::fromStdString(LabMessages::badArchiveEntry("Gyroscope.csv"));
    }
    void damagedArchivesRefused()
    {
        QFETCH(int, fault);
        QFETCH(QString, message);
        Archive a = phyphoxExport();
        if (fault == 0)
            a.unreadable = true;
        else if (fault == 1)
            a.texts.erase(4);
        else
            a.texts[4].pop_back();
        CaseWorkspace workspace{std::make_unique<TChild2>()};
        LabSession &lab = workspace.lab();
        QCOMPARE(QString::fromStdString(lab.open("export.zip", ZipHead, {}, &a).value_or("")), message);
        QVERIFY(!lab.reading());
    }

    // The preview offers the tables by name; choosing one reads it, and a
    // table that cannot be read says which one.
    void previewChoosesAmongTheTables()
    {
        Archive a = phyphoxExport();
        CaseWorkspace workspace{std::make_unique<TChild2>()};
        LabSession &lab = workspace.lab();
        QVERIFY(!lab.open("export.zip", ZipHead, {}, &a));
        QCOMPARE(lab.table().format, std::string("CSV в архиве ZIP"));
        QCOMPARE(lab.preview().dataSets, (std::vector<std::string>{"Accelerometer", "Gyroscope"}));
        QCOMPARE(lab.table().columns.size(), size_t(2));
        QCOMPARE(lab.table().columns[1].values, (std::vector<double>{0.5, 0.25, -0.125}));

        ReadChoice second;
        second.dataSet = 1;
        QVERIFY(!lab.reread(second));
        QCOMPARE(lab.table().dataSet, 1);
        QCOMPARE(lab.table().columns.size(), size_t(3));
        QCOMPARE(lab.table().columns[2].name, std::string("Gyroscope y (rad/s)"));

        // A data set that is not there leaves the reading as it was.
        ReadChoice third;
        third.dataSet = 2;
        QCOMPARE(QString::fromStdString(lab.reread(third).value_or("")),
                 QString::fromStdString(LabMessages::noDataSet(3, 2)));
        QCOMPARE(lab.table().dataSet, 1);

        Archive bad = phyphoxExport();
        bad.replace(0, "t,x\n0,1\n");
        const std::string refusal = lab.open("bad.zip", ZipHead, {}, &bad).value_or("");
        QCOMPARE(QString::fromStdString(refusal),
                 QString::fromStdString(LabMessages::inArchive("Accelerometer", LabMessages::tooFewRows(1))));
    }

    // The text is counted while the preview reads it and let go once the
    // preview is accepted; all that is kept stays within its stated bound.
    void measurementKeptWithinItsBound()
    {
        CaseWorkspace workspace{std::make_unique<TChild2>()};
        LabSession &lab = workspace.lab();
        // Cells padded with blanks, as a fixed-width export has them: the
        // text outweighs the numbers kept from it.
        const std::string blanks(200, ' ');
        std::string text = "t,x\n";
        for (int i = 0; i < 20000; ++i)
            text += std::to_string(i) + "," + blanks + std::to_string(i % 7) + "\n";
        const std::size_t size = text.size();
        const auto refusal = lab.open("long.csv", text);
        QVERIFY2(!refusal, refusal ? refusal->c_str() : "");
        const std::size_t reading = lab.keptBytes();
        QVERIFY2(reading >= size + 2 * 20000 * sizeof(double), qPrintable(QString::number(reading)));
        QVERIFY(reading <= LabSession::keptBound());
        QVERIFY(!workspace.showData({}));
        const std::size_t shown = lab.keptBytes();
        QVERIFY2(shown < size, qPrintable(QString("%1 then %2").arg(reading).arg(shown)));
        QVERIFY(shown >= 5 * 20000 * sizeof(double));
    }
};

QTEST_GUILESS_MAIN(TestLabArchive)
#include "tst_labarchive.moc"
