// Test helper: the rollback journal SQLite would have left had a run ended inside a write to the
// database whose bytes are given: it holds every page as it is now, so rolling it back into any
// file gives that file these pages.
#pragma once
#include <cstdint>
#include <string>

inline std::string journalImage(const std::string& database) {
    constexpr std::uint32_t kSector = 512;
    const auto pageSize = static_cast<std::uint32_t>((static_cast<unsigned char>(database[16]) << 8) |
                                                     static_cast<unsigned char>(database[17]));
    const auto pages = static_cast<std::uint32_t>(database.size() / pageSize);
    const std::uint32_t nonce = 0x5eed;
    auto put = [](std::string& out, std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
    };
    std::string journal("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    put(journal, pages);    // records
    put(journal, nonce);    // checksum seed
    put(journal, pages);    // the database's size before the write
    put(journal, kSector);
    put(journal, pageSize);
    journal.resize(kSector, '\0');
    for (std::uint32_t page = 1; page <= pages; ++page) {
        const std::string data = database.substr(static_cast<std::size_t>(page - 1) * pageSize, pageSize);
        std::uint32_t sum = nonce;
        for (std::uint32_t i = pageSize - 200; i > 0 && i < pageSize; i -= 200) sum += static_cast<unsigned char>(data[i]);
        put(journal, page);
        journal += data;
        put(journal, sum);
    }
    return journal;
}
