// A bank file: its directory, and every entry that it claims to hold.
#include <cstdlib>

#include "fuzz/support/fuzz_target.h"
#include "game/media/korbank.h"
#include "tests/support/scratch_folder.h"

// Opens the input as a bank and reads each entry that bank_holds accepts; a failed read then
// aborts, because the two must agree.
std::vector<Bytes> fuzz_seeds() {
    ByteWriter directory;
    directory(int32_t{0}, int32_t{100});
    directory.pad(kBankBlockSize - directory.position());
    return {directory.release()};
}

void fuzz_one(ByteSpan input) {
    put_file("bank", input);
    Bank bank;
    if (open_bank(bank, "bank") == BankOpening::Opened) {
        for (const BankEntry entry : bank.entries) {
            if (!bank_holds(bank, entry)) continue;
            Bytes item(entry.length);
            if (!read_from_bank(bank, entry, item.data())) std::abort();
        }
    }
    // Reached whether or not the bank opened.
    close_bank(bank);
}
