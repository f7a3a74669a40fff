// How much memory the machine has.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdint>

// Physical memory in bytes. 0x7fffffff stands for that much or more, and for "unknown".
inline int64_t Bgetsysmemsize() {
    constexpr int64_t kPlenty = 0x7fffffff;
    const int64_t page_size = sysconf(_SC_PAGESIZE);
    const int64_t pages = sysconf(_SC_PHYS_PAGES);
    return page_size < 0 || pages < 0 ? kPlenty : std::min(page_size * pages, kPlenty);
}
