// Any bytes as a script, read to the end with each reader in turn.
#include "engine/resource/script.h"

#include "fuzz/support/fuzz_target.h"

// Reads a script in rounds, calling six readers one after another on whatever token comes next, so
// each meets tokens meant for the others.
std::vector<Bytes> fuzz_seeds() {
    const ByteSpan text = bytes_of("key = 010 ; remark\r\n-1.5e+3 0xFF /* x */ door { \"a \\\"b\" { } } // end\n");
    return {Bytes(text.begin(), text.end())};
}

void fuzz_one(ByteSpan input) {
    scriptfile script;
    scriptfile_preparse(script, text_of(input));
    // Gives the symbol reader a name it can find; the seed contains it.
    scriptfile_addsymbolvalue("door", 1);
    int32_t number = 0;
    double fraction = 0;
    size_t block_end = 0;
    std::string text;
    // Checked once a round, so the later readers may also be called at the end of the text.
    while (scriptfile_peektoken(script)) {
        scriptfile_getstring(script, text);
        scriptfile_getnumber(script, number);
        scriptfile_getdouble(script, fraction);
        scriptfile_gethex(script, number);
        scriptfile_getsymbol(script, number);
        scriptfile_getbraces(script, block_end);
    }
}
