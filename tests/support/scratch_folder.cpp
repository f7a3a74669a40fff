/*
 * Gives a test an empty folder of its own, and helpers that write and read whole files. The
 * constructor notes the current folder before moving into the new one, so a relative path given to
 * the helpers falls inside it while the object lives.
 */
#include "tests/support/scratch_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/base/files.h"

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : previous_(fs::current_path()) {
    std::string name = fs::temp_directory_path() / "korvax-test-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
    path_ = fs::canonical(name);
    fs::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
    // Leave first, then delete. The overloads with an error code keep a failure here from throwing
    // out of the destructor.
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

void put_file(const fs::path& path, ByteSpan bytes) {
    put_file(path, text_of(bytes));
}

void put_file(const fs::path& path, std::string_view text) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << text << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

Bytes file_bytes(const fs::path& path) {
    return read_file(path).value_or(Bytes{});
}

std::string file_text(const fs::path& path) {
    return std::string(text_of(file_bytes(path)));
}

fs::path program_folder() {
    return PROGRAM_FOLDER;
}
