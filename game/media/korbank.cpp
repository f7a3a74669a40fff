// Reading the directory and the items of a bank file.
#include "game/media/korbank.h"

#include "engine/base/bytes.h"

// After CutShort the file is still open in `bank`, until close_bank.
BankOpening open_bank(Bank& bank, std::string_view name) {
    bank.file = kopen4load(name);
    if (bank.file == kNoResource) return BankOpening::Missing;

    std::array<uint8_t, kBankBlockSize> directory;
    const int32_t position = kfilelength(bank.file) - kBankBlockSize;
    if (position < 0 || klseek(bank.file, position, SEEK_SET) != position ||
        kread(bank.file, directory.data(), kBankBlockSize) != kBankBlockSize)
        return BankOpening::CutShort;

    ByteReader in(directory);
    // 4096 / 12 gives 341 entries, which take 4092 bytes; the last 4 go unread.
    for (BankEntry& entry : bank.entries) {
        in(entry.block, entry.length);
        in.pad(4);
    }
    return BankOpening::Opened;
}

void close_bank(Bank& bank) {
    kclose(bank.file);
    bank = {};
}

// The product is taken in 64 bits because a nonsense block can overflow 32: 600000 * 4096 is
// 2457600000.
bool bank_holds(const Bank& bank, BankEntry entry) {
    return entry.block >= 0 && entry.length > 0 &&
           int64_t{entry.block} * kBankBlockSize + entry.length <= kfilelength(bank.file);
}

bool read_from_bank(const Bank& bank, BankEntry entry, uint8_t* destination) {
    // Fits in 32 bits only because bank_holds has already kept the entry within the file's length.
    const int32_t position = entry.block * kBankBlockSize;
    return klseek(bank.file, position, SEEK_SET) == position &&
           kread(bank.file, destination, entry.length) == entry.length;
}
