#pragma once
// A ZIP archive's entries read by libzip from a file's bytes in memory, for a
// measurement packed as phyphox exports one.

#include "labarchive.h"

#include <string_view>

typedef struct zip zip_t;

class ZipArchiveReader : public ArchiveReader {
public:
    // The bytes must outlive the reader, which opens them when first asked.
    explicit ZipArchiveReader(std::string_view bytes) : m_bytes(bytes) {}
    ~ZipArchiveReader() override;
    ZipArchiveReader(const ZipArchiveReader &) = delete;
    ZipArchiveReader &operator=(const ZipArchiveReader &) = delete;

    std::optional<std::vector<ArchiveEntry>> entries() override;
    std::optional<std::string> unpack(std::size_t entry, std::uint64_t size) override;

private:
    zip_t *opened();

    std::string_view m_bytes;
    zip_t *m_archive = nullptr;
    bool m_tried = false;
};
