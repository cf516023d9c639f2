/*
 * Reads a ZIP archive held in memory: the archive is opened on first use, then listed or unpacked
 * entry by entry. Failures come back as nullopt.
 */
#include "ziparchivereader.h"

#include <zip.h>

zip_t *ZipArchiveReader::opened()
{
    // One attempt only: a failed open is not repeated.
    if (m_tried)
        return m_archive;
    m_tried = true;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with m_bytes, which must stay unchanged while the archive is open.
    if (zip_source_t *source = zip_source_buffer_create(m_bytes.data(), m_bytes.size(), 0, &error)) {
        m_archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        // A successful open takes over the source; after a failed one it is still ours to free.
        if (!m_archive)
            zip_source_free(source);
    }
    zip_error_fini(&error);
    return m_archive;
}

ZipArchiveReader::~ZipArchiveReader()
{
    if (m_archive)
        zip_discard(m_archive);
}

std::optional<std::vector<ArchiveEntry>> ZipArchiveReader::entries()
{
    if (!opened())
        return std::nullopt;
    std::vector<ArchiveEntry> out;
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        // One entry without a known name or size fails the whole listing.
        if (zip_stat_index(m_archive, zip_uint64_t(i), 0, &stat) != 0 ||
            (stat.valid & (ZIP_STAT_NAME | ZIP_STAT_SIZE)) != (ZIP_STAT_NAME | ZIP_STAT_SIZE))
            return std::nullopt;
        out.push_back({stat.name, stat.size});
    }
    return out;
}

// The whole size is allocated at once, and a size other than the entry's real one gives nullopt.
std::optional<std::string> ZipArchiveReader::unpack(std::size_t entry, std::uint64_t size)
{
    if (!opened())
        return std::nullopt;
    zip_file_t *file = zip_fopen_index(m_archive, entry, 0);
    if (!file)
        return std::nullopt;
    std::string text(size, '\0');
    std::uint64_t read = 0;
    // zip_fread may return less than asked, so it is repeated until the size is reached, the data
    // ends or an error comes.
    while (read < size) {
        const zip_int64_t n = zip_fread(file, text.data() + read, size - read);
        if (n <= 0)
            break;
        read += std::uint64_t(n);
    }
    // Reading on to the end checks the entry's checksum, and that it holds
    // no more than it said.
    char more;
    const bool whole = read == size && zip_fread(file, &more, 1) == 0;
    zip_fclose(file);
    if (!whole)
        return std::nullopt;
    return text;
}
