// The one jointed body that every person is made from.
#pragma once

#include "tools/sampledata/art/sculpture.h"

namespace sampledata {

enum class Head { Hair, LongHair, Bald, Crest, Cap, Hat, HardHat, Helmet, Horned };
enum class Dress { Vest, Suit, Skirt, Coat, Armour };
enum class Arms { None, Pistol, Rifle };

struct Costume {
    Head head;
    Dress dress;
    Arms arms;
    uint32_t skin, hair, top, trousers, trim;  // colours; `hair` also serves for a hat or a helmet
    float bulk = 1;
    uint32_t visor = 0;  // the colour of a glowing band across the eyes
};

// Places are measured from the floor between the feet. Of each pair the person's right comes first.
struct Pose {
    Vec hips;
    float lean;  // forward, from the hips
    Vec feet[2], hands[2];
    float gun_dip = 0;
    bool firing = false;
};

Pose standing(Arms arms);
Pose walking(Arms arms, float stride_angle);
Pose aiming(Arms arms, bool firing);
Pose crouching(Arms arms);
Pose flinching();
Pose sprawling();
Pose mix(const Pose& from, const Pose& to, float amount);

Sculpture person(const Costume& costume, bool female, const Pose& pose);

}  // namespace sampledata
