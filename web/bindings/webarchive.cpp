/*
 * Copies a file's bytes from JavaScript into C++ strings and asks the page's reader for an
 * archive's entries. Without a reader, or when it answers null, the result is nullopt.
 */
#include "webarchive.h"

using emscripten::val;

std::string bytesOf(const val &bytes)
{
    // Sized first, because the view below points into this storage; an allocation between the view
    // and the copy could grow the memory and detach it.
    std::string out(bytes["length"].as<std::size_t>(), '\0');
    // One copy by the typed array itself, not a byte at a time.
    val(emscripten::typed_memory_view(out.size(), reinterpret_cast<unsigned char *>(out.data())))
        .call<void>("set", bytes);
    return out;
}

bool labIsArchive(const val &head)
{
    return looksLikeArchive(bytesOf(head));
}

std::optional<std::vector<ArchiveEntry>> PageArchiveReader::entries()
{
    if (m_reader.isNull() || m_reader.isUndefined())
        return std::nullopt;
    const val list = m_reader.call<val>("entries");
    if (list.isNull())
        return std::nullopt;
    std::vector<ArchiveEntry> out;
    const std::size_t count = list["length"].as<std::size_t>();
    for (std::size_t i = 0; i < count; ++i) {
        const val e = list[i];
        out.push_back({e["name"].as<std::string>(), std::uint64_t(e["size"].as<double>())});
    }
    return out;
}

std::optional<std::string> PageArchiveReader::unpack(std::size_t entry, std::uint64_t size)
{
    if (m_reader.isNull() || m_reader.isUndefined())
        return std::nullopt;
    const val bytes = m_reader.call<val>("unpack", entry);
    // Checked before the copy, so an entry that unpacks beyond the expected size takes no engine
    // memory.
    if (bytes.isNull() || bytes["length"].as<double>() > double(size))
        return std::nullopt;
    return bytesOf(bytes);
}
