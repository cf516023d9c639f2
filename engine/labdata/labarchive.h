#pragma once
// A measurement packed in a ZIP archive, as phyphox exports one: a table per
// data set ("Accelerometer.csv", …) beside its metadata under "meta/". Each
// face lists the archive's entries with a ZIP reader of its platform and
// hands over the tables' texts; what is a data set, what it is called and
// when an archive is refused is decided here, before anything is unpacked.

#include "labtable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ArchiveEntry {
    std::string name;       // the entry's path in the archive
    std::uint64_t size = 0; // unpacked, as the archive states it
};

// A file whose first bytes are a ZIP archive's local header (or, for an
// archive of nothing, its end record).
bool looksLikeArchive(std::string_view head);

struct ArchiveTables {
    std::vector<std::size_t> entries; // the data sets' entries, in the archive's order
    std::vector<std::string> names;   // as the preview offers them: "Accelerometer"
    std::optional<std::string> refusal;
};

// The tables (.csv, .txt, .tsv, .dat) outside folders of metadata; refused
// when there is none, or when together they unpack past the measurement's
// size limit (the stated sizes, so nothing is unpacked to find out).
ArchiveTables archiveTables(const std::vector<ArchiveEntry> &entries);

// A face's ZIP reader over the file's bytes.
class ArchiveReader {
public:
    virtual ~ArchiveReader() = default;
    // The entries, or nothing when the archive cannot be read.
    virtual std::optional<std::vector<ArchiveEntry>> entries() = 0;
    // An entry's bytes, at most 'size' of them: nothing when the entry is
    // damaged, packed in a way the reader does not know, or longer than stated.
    virtual std::optional<std::string> unpack(std::size_t entry, std::uint64_t size) = 0;
};

struct ArchiveTexts {
    std::vector<std::string> texts; // one per data set
    std::vector<std::string> names;
    std::optional<std::string> refusal;
};

// The data sets' texts of an archive, unpacked by its reader; the refusal of
// an archive that cannot be read, has no table or is too large.
ArchiveTexts unpackTables(ArchiveReader &reader);

// A file's data sets: its one text, or an archive's tables by their names.
struct MeasurementSource {
    std::vector<std::string> texts, names;
};

struct SourceRead {
    std::optional<MeasurementSource> source;
    std::optional<std::string> refusal;
};

// The data sets of a file's bytes: the text itself, or, for a ZIP archive,
// its tables unpacked by the face's reader (none: the archive is refused).
SourceRead measurementSource(std::string bytes, ArchiveReader *archive);

// The chosen data set read: an archive's table by its number (its own format
// then says so), or within the one text as readMeasurement reads it.
LabRead readSource(const MeasurementSource &source, const ReadChoice &choice);
