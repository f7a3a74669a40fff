// The CRC-32 of ZIP and PNG: reflected, polynomial 0xedb88320, inverted before and after.
#pragma once

#include <cstddef>
#include <cstdint>

// Builds the table. The engine calls it at start-up; a CRC asked for earlier builds it then.
void initcrc32table();

uint32_t crc32once(const void* data, size_t length);

// The same in pieces. Each call returns the new state, and crc32finish's is the CRC.
void crc32init(uint32_t* state);
uint32_t crc32block(uint32_t* state, const void* data, size_t length);
uint32_t crc32finish(uint32_t* state);
