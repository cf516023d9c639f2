/*
 * Turns a file's bytes into one or more measurement texts and reads the chosen one.
 * measurementSource passes plain text through and sends a ZIP archive to unpackTables, which lists
 * the entries, lets archiveTables pick or refuse them by name and stated size, and only then
 * unpacks. readSource takes the result; an empty list of names tells it that the source is one
 * plain text. Refusals travel as message texts beside empty results.
 */
#include "labarchive.h"

#include "labmessages.h"
#include "labtable.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {

std::string lowered(std::string_view s)
{
    // The parameter is unsigned char because tolower is undefined for negative values, which UTF-8
    // bytes can be where char is signed.
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

bool isTableName(std::string_view name)
{
    const std::string lower = lowered(name);
    for (std::string_view suffix : {".csv", ".txt", ".tsv", ".dat"})
        if (lower.size() > suffix.size() && lower.ends_with(suffix))
            return true;
    return false;
}

// phyphox keeps the device and the clock in "meta/"; macOS adds "__MACOSX/"
// copies of every entry when it packs a folder.
bool isMetadata(std::string_view name)
{
    const std::string lower = lowered(name);
    if (lower.starts_with("meta/") || lower.find("/meta/") != std::string::npos || lower.starts_with("__macosx/"))
        return true;
    // Hidden files are skipped too: the test looks at the first character after the last slash, so
    // "data/.run.csv" is left out.
    const size_t slash = lower.rfind('/');
    return lower[slash == std::string::npos ? 0 : slash + 1] == '.';
}

std::string setName(std::string_view path)
{
    const size_t slash = path.rfind('/');
    std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Only the last extension goes: "data/run.1.csv" is offered as "run.1".
    return std::string(base.substr(0, base.rfind('.')));
}

} // namespace

bool looksLikeArchive(std::string_view head)
{
    return head.starts_with(std::string_view("PK\x03\x04", 4)) || head.starts_with(std::string_view("PK\x05\x06", 4));
}

ArchiveTables archiveTables(const std::vector<ArchiveEntry> &entries)
{
    ArchiveTables tables;
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ArchiveEntry &e = entries[i];
        if (e.name.ends_with('/') || !isTableName(e.name) || isMetadata(e.name))
            continue;
        // The position in the full list is kept, because the reader unpacks by that number; names
        // stays parallel to it.
        tables.entries.push_back(i);
        tables.names.push_back(setName(e.name));
        // Sizes are the archive's word: add them without wrapping round.
        total = e.size > UINT64_MAX - total ? UINT64_MAX : total + e.size;
    }
    if (tables.entries.empty())
        tables.refusal = LabMessages::noZipData();
    else if (const auto refusal = measurementSizeRefusal(total))
        tables.refusal = refusal;
    // A refusal comes with empty lists, so no caller can go on to unpack part of a refused
    // archive.
    if (tables.refusal) {
        tables.entries.clear();
        tables.names.clear();
    }
    return tables;
}

ArchiveTexts unpackTables(ArchiveReader &reader)
{
    ArchiveTexts out;
    const std::optional<std::vector<ArchiveEntry>> entries = reader.entries();
    if (!entries) {
        out.refusal = LabMessages::badArchive();
        return out;
    }
    const ArchiveTables tables = archiveTables(*entries);
    if (tables.refusal) {
        out.refusal = tables.refusal;
        return out;
    }
    for (std::size_t k = 0; k < tables.entries.size(); ++k) {
        const ArchiveEntry &entry = (*entries)[tables.entries[k]];
        std::optional<std::string> text = reader.unpack(tables.entries[k], entry.size);
        // A text shorter than stated is refused as well, and one bad entry drops the tables
        // already unpacked.
        if (!text || text->size() != entry.size)
            return {{}, {}, LabMessages::badArchiveEntry(entry.name)};
        out.texts.push_back(std::move(*text));
        out.names.push_back(tables.names[k]);
    }
    return out;
}

SourceRead measurementSource(std::string bytes, ArchiveReader *archive)
{
    if (!looksLikeArchive(bytes))
        return {MeasurementSource{{std::move(bytes)}, {}}, std::nullopt};
    // The reader is needed only for archives; plain text is accepted above with a null pointer.
    if (!archive)
        return {std::nullopt, LabMessages::badArchive()};
    ArchiveTexts tables = unpackTables(*archive);
    if (tables.refusal)
        return {std::nullopt, tables.refusal};
    return {MeasurementSource{std::move(tables.texts), std::move(tables.names)}, std::nullopt};
}

LabRead readSource(const MeasurementSource &source, const ReadChoice &choice)
{
    if (source.texts.empty())
        return {std::nullopt, LabError{LabMessages::empty(), 0, 0}};
    if (source.names.empty())
        return readMeasurement(source.texts.front(), choice);
    const int set = choice.dataSet;
    // dataSet counts from 0, while the message counts from 1, hence set + 1.
    if (set < 0 || size_t(set) >= source.texts.size())
        return {std::nullopt, LabError{LabMessages::noDataSet(set + 1, int(source.texts.size())), 0, 0}};
    ReadChoice inner = choice;
    // The choice has been spent on picking the table, so within that table the first data set is
    // read.
    inner.dataSet = 0;
    LabRead read = readMeasurement(source.texts[size_t(set)], inner);
    if (!read.table) {
        // Relies on readMeasurement setting error whenever it returns no table. The message gains
        // the table's name, since line numbers alone would not say which table they belong to.
        read.error->text = LabMessages::inArchive(source.names[size_t(set)], read.error->text);
        return read;
    }
    read.table->format += " в архиве ZIP";
    // The archive's tables replace the data sets found inside the one table, so previewOf offers
    // the list that dataSet indexes.
    read.table->dataSets = source.names;
    read.table->dataSet = set;
    return read;
}
