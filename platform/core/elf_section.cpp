#include "elf_section.h"

#include "file_store.h"

#include <elf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstring>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little,
              "the headers are read as they lie in a little-endian file");

// The section-name table of a library is a few hundred bytes; a larger one is not worth reading.
constexpr std::uint64_t kMaxNameTableSize = 1 << 20;

class File {
public:
    // Opened as every file read is: a pipe or a device in place of a library is never opened.
    explicit File(const std::string& path) : m_fd(openRegularFile(path)) {
        struct stat info;
        if (m_fd >= 0 && ::fstat(m_fd, &info) == 0)
            m_size = static_cast<std::uint64_t>(info.st_size);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (m_fd >= 0) ::close(m_fd);
    }

    // Whether [offset, offset + length) lies inside the file; safe against overflow.
    bool holds(std::uint64_t offset, std::uint64_t length) const {
        // The subtraction cannot wrap after the first test, while offset + length could. With size
        // 100, offset 90 and length 20 fail because 20 > 10.
        return offset <= m_size && length <= m_size - offset;
    }

    // Exactly `length` bytes at `offset`, or false.
    bool read(std::uint64_t offset, void* into, std::uint64_t length) const {
        if (!holds(offset, length)) return false;
        auto* out = static_cast<char*>(into);
        // pread may give fewer bytes than asked, so the rest is fetched in turn. A result of 0
        // means the file ended early, as when it shrank after its size was taken.
        while (length > 0) {
            const ssize_t got = ::pread(m_fd, out, length, static_cast<off_t>(offset));
            if (got <= 0) return false;
            out += got;
            offset += static_cast<std::uint64_t>(got);
            length -= static_cast<std::uint64_t>(got);
        }
        return true;
    }

private:
    int m_fd;
    std::uint64_t m_size = 0;  // 0 also for anything that is not a readable regular file
};

template <typename Ehdr, typename Shdr>
std::optional<std::vector<std::uint8_t>> findSection(const File& file, std::string_view name,
                                                     std::size_t maxSize) {
    Ehdr header;
    if (!file.read(0, &header, sizeof header)) return std::nullopt;
    // Entries are indexed as an array of Shdr, so the file's entry size must equal the struct's.
    if (header.e_shoff == 0 || header.e_shentsize != sizeof(Shdr)) return std::nullopt;

    // Files with very many sections keep the real count and name-table index in section 0.
    std::uint64_t count = header.e_shnum;
    std::uint64_t namesIndex = header.e_shstrndx;
    if (count == 0 || namesIndex == SHN_XINDEX) {
        Shdr first;
        if (!file.read(header.e_shoff, &first, sizeof first)) return std::nullopt;
        if (count == 0) count = first.sh_size;
        if (namesIndex == SHN_XINDEX) namesIndex = first.sh_link;
    }
    if (count == 0 || namesIndex >= count) return std::nullopt;
    // The division keeps count * sizeof(Shdr) from wrapping to a small number that would pass
    // holds(). From here on, each index below count lies inside the file.
    if (count > (UINT64_MAX / sizeof(Shdr)) || !file.holds(header.e_shoff, count * sizeof(Shdr)))
        return std::nullopt;

    auto section = [&](std::uint64_t index, Shdr& into) {
        return file.read(header.e_shoff + index * sizeof(Shdr), &into, sizeof into);
    };
    Shdr namesHeader;
    if (!section(namesIndex, namesHeader) || namesHeader.sh_type != SHT_STRTAB ||
        namesHeader.sh_size > kMaxNameTableSize)
        return std::nullopt;
    std::vector<char> names(namesHeader.sh_size);
    if (!file.read(namesHeader.sh_offset, names.data(), names.size())) return std::nullopt;

    for (std::uint64_t index = 0; index < count; ++index) {
        Shdr candidate;
        if (!section(index, candidate)) return std::nullopt;
        if (candidate.sh_name >= names.size()) continue;
        const char* start = names.data() + candidate.sh_name;
        const std::size_t room = names.size() - candidate.sh_name;
        // strnlen stops at the end of the table when the last name has no terminator.
        if (std::string_view(start, strnlen(start, room)) != name) continue;
        // An SHT_NOBITS section states a size but has no bytes in the file. The first section with
        // the name decides: if it is unusable, no later namesake is tried.
        if (candidate.sh_type == SHT_NOBITS || (candidate.sh_flags & SHF_COMPRESSED) != 0 ||
            candidate.sh_size > maxSize)
            return std::nullopt;
        std::vector<std::uint8_t> bytes(candidate.sh_size);
        if (!file.read(candidate.sh_offset, bytes.data(), bytes.size())) return std::nullopt;
        return bytes;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> readElfSection(const std::string& path,
                                                        std::string_view name,
                                                        std::size_t maxSize) {
    const File file(path);
    unsigned char ident[EI_NIDENT];
    if (!file.read(0, ident, sizeof ident)) return std::nullopt;
    if (std::memcmp(ident, ELFMAG, SELFMAG) != 0 || ident[EI_DATA] != ELFDATA2LSB)
        return std::nullopt;
    switch (ident[EI_CLASS]) {
        case ELFCLASS32: return findSection<Elf32_Ehdr, Elf32_Shdr>(file, name, maxSize);
        case ELFCLASS64: return findSection<Elf64_Ehdr, Elf64_Shdr>(file, name, maxSize);
        default: return std::nullopt;
    }
}

}  // namespace platform
