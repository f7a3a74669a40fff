// What a fuzz target supplies. The harness runs it inside a scratch folder, and writes its seeds into the corpus
// folder given on the command line, so that no sample file is kept in the repository.
#pragma once

#include <vector>

#include "engine/base/bytes.h"

// Called once, before any input: does the target's set-up and returns a few valid inputs to start from.
std::vector<Bytes> fuzz_seeds();

// Feeds one input to the code under test.
void fuzz_one(ByteSpan input);
