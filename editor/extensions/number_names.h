// Tables that give the game's numbers (tags, statuses, weapons, classes) the names that the editor shows.
#pragma once

#include <span>
#include <type_traits>

struct NumberName {
    int number;
    const char* name;

    constexpr NumberName(int number, const char* name) : number(number), name(name) {}
    // A class or another enumeration is looked up by its stored number.
    template <class Enumeration>
    requires std::is_enum_v<Enumeration>
    constexpr NumberName(Enumeration number, const char* name) : number(static_cast<int>(number)), name(name) {}
};

// Null for a number that the table does not have.
inline const char* name_in(std::span<const NumberName> table, int number) {
    for (const NumberName& entry : table)
        if (entry.number == number) return entry.name;
    return nullptr;
}
