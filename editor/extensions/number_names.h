// Tables that give the game's numbers (tags, statuses, weapons, classes) the names that the editor shows.
#pragma once

#include <span>

struct NumberName {
    int number;
    const char* name;
};

// Null for a number that the table does not have.
inline const char* name_in(std::span<const NumberName> table, int number) {
    for (const NumberName& entry : table)
        if (entry.number == number) return entry.name;
    return nullptr;
}
