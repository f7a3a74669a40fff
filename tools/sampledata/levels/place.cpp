// Making places, and deriving one from another.
#include "tools/sampledata/levels/place.h"

#include "common/map_tags.h"

namespace sampledata {

Place Place::at(float new_floor, float new_ceiling) const {
    Place changed = *this;
    changed.floor = new_floor;
    changed.ceiling = new_ceiling;
    return changed;
}

// Only the floor moves. The ceiling keeps its absolute height, so raising takes headroom: a place
// from 8 to 44 raised by 6 runs from 14 to 44. Side and tint are both replaced, so a call without
// a tint clears an earlier one.
Place Place::raised(float steps, int16_t side_texture, uint8_t tint) const {
    Place changed = at(floor + steps, ceiling);
    changed.side = side_texture;
    changed.side_tint = tint;
    return changed;
}

Place Place::darker(int shades) const {
    Place changed = *this;
    changed.shade += shades;
    return changed;
}

Place Place::floored(int16_t texture, int16_t flags) const {
    Place changed = *this;
    changed.look.floor = texture;
    changed.floor_flags = flags;
    return changed;
}

Place Place::walled(int16_t texture) const {
    Place changed = *this;
    changed.look.wall = texture;
    return changed;
}

// Both tags are replaced, so a later call in a chain drops an earlier tag, and leaving out the
// hitag sets it to 0.
Place Place::tagged(int16_t new_lotag, int16_t new_hitag) const {
    Place changed = *this;
    changed.lotag = new_lotag;
    changed.hitag = new_hitag;
    return changed;
}

Place Place::fenced(int16_t texture, std::string from) const {
    Place changed = *this;
    changed.fence = texture;
    changed.fenced_from = std::move(from);
    return changed;
}

Place Place::skyline(float height, int16_t texture) const {
    // The height counts from the ground, not from this floor. With floor and ceiling equal,
    // is_open() is false, though the place keeps its kind and its ceiling's look.
    return raised(0, texture).at(height, height);
}

Place Place::pool() const {
    constexpr float kBank = 0.75f;
    return raised(-kBank, 0).floored(Texture::Water).tagged(SectorTag::Water);
}

Place Place::acid(float depth) const {
    // Taking away this place's own shade brings the bath's to 0, whatever it was.
    Place bath = raised(-depth, 0).floored(Texture::Water).darker(-shade);
    bath.floor_tint = Tint::Green;
    return bath;
}

Place room(Surfaces look, float floor, float ceiling, int shade) {
    return {.look = look, .floor = floor, .ceiling = ceiling, .shade = shade};
}

Place solid(int16_t texture) {
    return {.kind = Place::Kind::Solid, .side = texture};
}

Place facade(int16_t texture) {
    return {.kind = Place::Kind::Facade, .side = texture};
}

Place passage(Fitting build) {
    return {.kind = Place::Kind::Passage, .passage = std::move(build)};
}

Place door(Fitting build) {
    return {.kind = Place::Kind::Door, .passage = std::move(build)};
}

}  // namespace sampledata
