#pragma once
// A measurement's file as the page hands it over: its bytes copied into the
// engine's memory at once, and a ZIP archive's entries listed and unpacked by
// the page's reader, an object {entries(), unpack(index)}.

#include "labarchive.h"

#include <emscripten/val.h>

#include <string>

// The bytes of a Uint8Array.
std::string bytesOf(const emscripten::val &bytes);

// A file whose first bytes (a Uint8Array) are a ZIP archive's.
bool labIsArchive(const emscripten::val &head);

class PageArchiveReader : public ArchiveReader {
public:
    // 'reader' is null for a file that is no archive.
    explicit PageArchiveReader(emscripten::val reader) : m_reader(std::move(reader)) {}
    std::optional<std::vector<ArchiveEntry>> entries() override;
    std::optional<std::string> unpack(std::size_t entry, std::uint64_t size) override;

private:
    emscripten::val m_reader;
};
