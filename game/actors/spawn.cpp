// Making the short-lived sprites of play.
#include "game/actors/spawn.h"

#include "game/actors/measures.h"

spriterec* spawn(const SpriteKind& kind, int sectnum, Point3 place) {
    const int index = rqinsertsprite(sectnum, kind.status);
    // Nothing has been written at this point, so callers need only test for null.
    if (index < 0) return nullptr;

    spriterec& body = sprite[index];
    body.x = place.x;
    body.y = place.y;
    body.z = place.z;
    body.picnum = kind.picnum;
    body.cstat = kind.cstat;
    body.shade = kind.shade;
    body.clipdist = kind.clipdist;
    body.xrepeat = body.yrepeat = kind.repeat;
    body.lotag = kind.lotag;
    // Has to follow the new coordinates. Drawing interpolates from the remembered position, and a
    // stale one would make the sprite appear to slide in from elsewhere.
    remember_sprite_position(index);
    return &body;
}

spriterec* spawn_from(int source, const SpriteKind& kind, int32_t z) {
    const spriterec& parent = sprite[source];
    spriterec* body = spawn(kind, parent.sectnum, at_height(parent.xy(), z));
    if (body) {
        body->ang = parent.ang;
        // A source of 12 is stored as 4108; subtract kOwnerSpawnedBy to get the sprite number
        // back.
        body->owner = source + kOwnerSpawnedBy;
    }
    return body;
}

void set_drifting(spriterec& body) {
    const Point2 velocity = along(body.ang, 6);
    body.xvel = velocity.x;
    body.yvel = velocity.y;
    // Positive, and so downwards.
    body.zvel = kSinkingSpeed;
}
