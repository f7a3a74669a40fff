// Bank files, which hold the samples and the songs: items at multiples of 4096 bytes, and a directory in the last 4096.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/resource/resource_file.h"

// As the directory gives it, which may be nonsense.
struct BankEntry {
    int32_t block;  // the position, in units of 4096 bytes
    int32_t length;
};

inline constexpr int kBankBlockSize = 4096;
inline constexpr int kBankEntrySize = 12;

struct Bank {
    kfilehandle file = kNoResource;
    std::array<BankEntry, kBankBlockSize / kBankEntrySize> entries{};
};

enum class BankOpening { Opened, Missing, CutShort };

BankOpening open_bank(Bank& bank, std::string_view name);
void close_bank(Bank& bank);

// Whether the entry has any bytes, and all of them lie in the file.
bool bank_holds(const Bank& bank, BankEntry entry);

// Reads an entry that the bank holds.
[[nodiscard]] bool read_from_bank(const Bank& bank, BankEntry entry, uint8_t* destination);
