#include "fuzz/support/fuzz_target.h"

#include <filesystem>
#include <string>

#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The paths on the command line must still mean the same once we have moved to the scratch folder.
    static std::vector<std::string> paths(*argc);
    fs::path corpus;
    for (int i = 1; i < *argc; ++i) {
        char*& argument = (*argv)[i];
        if (argument[0] == '-') continue;
        paths[i] = fs::absolute(argument);
        argument = paths[i].data();
        if (corpus.empty() && fs::is_directory(argument)) corpus = argument;
    }

    static const ScratchFolder scratch;
    const std::vector<Bytes> seeds = fuzz_seeds();
    if (corpus.empty()) return 0;
    for (size_t i = 0; i < seeds.size(); ++i) put_file(corpus / ("seed" + std::to_string(i)), seeds[i]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_one({data, size});
    return 0;
}
