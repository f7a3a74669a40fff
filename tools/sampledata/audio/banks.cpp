/*
 * Packs items into whole blocks and ends with a directory of one 12-byte entry per item, so an
 * item's index is its number.
 */
#include "tools/sampledata/audio/banks.h"

#include "game/media/korbank.h"

namespace sampledata {

Bytes bank_file(const std::vector<Bytes>& items) {
    ByteWriter file;
    ByteWriter directory;
    const auto fill_block = [&] { file.pad((kBankBlockSize - file.position() % kBankBlockSize) % kBankBlockSize); };
    for (const Bytes& item : items) {
        // Counts blocks, which is exact since fill_block left the file on a block boundary.
        directory.write<int32_t>(file.position() / kBankBlockSize);
        directory.write<int32_t>(item.size());
        directory.pad(4);
        file.append(item);
        fill_block();
    }
    file.append(directory.bytes());
    fill_block();
    return file.release();
}

}  // namespace sampledata
