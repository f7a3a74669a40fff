// New values for global variables, read from a file but not yet in force.
//
// It takes the place of a ByteReader in a list of fields, so the list that writes the game's variables also reads
// them, and a file can be checked whole before any of them changes:
//
//     staged.reading(reader)(health, score);  // reads copies
//     if (staged[health][0] > 0) staged.apply();
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>

#include "engine/base/bytes.h"

// A saved game holds its arrays as they lie in memory, and the sprites' are too long to read number by number.
template <class T, size_t Count>
void read_image(ByteReader& source, std::array<T, Count>& items) {
    static_assert(std::has_unique_object_representations_v<T> && !std::is_same_v<T, bool>);
    const ByteSpan image = source.take(sizeof items);
    if (source.ok()) std::memcpy(items.data(), image.data(), image.size());
}

class StagedValues {
public:
    struct Reader {
        StagedValues& staged;
        ByteReader& source;

        void operator()(auto&&... variables) { (field(variables), ...); }
        void pad(size_t count) { source.pad(count); }
        void ignored(const auto& variable) { pad(sizeof variable); }  // saved, but not restored

        template <class T>
        void field(T& variable) {
            source(staged.add(variable));
        }

        template <class T, size_t Count>
        void field(std::array<T, Count>& variable) {
            read_image(source, staged.add(variable));
        }

        template <class Stored, class T>
        void field(StoredAs<Stored, T>& variable) {
            source(stored_as<Stored>(staged.add(variable.value)));
        }
    };

    Reader reading(ByteReader& source) { return {*this, source}; }

    // What was read for the variable. It must have been read as a whole, not element by element.
    template <class T>
    const T& operator[](const T& variable) const {
        return *static_cast<const T*>(entries_.at(&variable).value.get());
    }

    void apply() const {
        for (const auto& [variable, entry] : entries_) entry.assign();
    }

private:
    struct Entry {
        std::shared_ptr<const void> value;
        std::function<void()> assign;
    };

    template <class T>
    T& add(T& variable) {
        const auto value = std::make_shared<T>();
        entries_[&variable] = {value, [&variable, value] { variable = *value; }};
        return *value;
    }

    std::map<const void*, Entry> entries_;
};
