// Turns shades, tints and sector visibility into OpenGL colours and fog.
#include "engine/polygon/gl/shading.h"

#include <algorithm>

#include "engine/art/palette.h"
#include "engine/polygon/scene/projection.h"
#include "engine/polygon/textures/replacements.h"

int32_t gfogpalnum;
float gfogdensity;

void set_sector_fog(const sectorrec& source) {
    // The sum wraps: maps use 240 for "no distance shading".
    const float murkiness = static_cast<float>(static_cast<uint8_t>(source.visibility + 16)) / 255.0f;
    gfogpalnum = source.floorpal;
    // Visibility 0 gives 16/255 of the view's own visibility, 239 gives all of it, and 240 wraps
    // to 0, so no fog.
    gfogdensity = static_cast<float>(polyview.gvisibility * murkiness);
}

void apply_fog(drawpolycall& call) {
    const auto fraction = [](uint8_t component) { return static_cast<float>(component) / kMaxComponent; };
    // The fog is read from the globals here, so set_sector_fog has to run for the right sector
    // before this.
    const palentry fog = palookupfog[gfogpalnum];
    call.fog_colour = {fraction(fog.r), fraction(fog.g), fraction(fog.b), 1.0f};
    call.fog_density = gfogdensity;
}

GlColour shade_colour(int shade, float alpha) {
    // Negative shades count as 0. With 32 lookups, shade 8 leaves 24 of 32 steps, a level of 0.75.
    const int light = numpalookups - std::clamp<int>(shade, 0, numpalookups);
    const float level = static_cast<float>(light) / numpalookups;
    return {level, level, level, alpha};
}

GlColour tinted(GlColour colour, int palnum) {
    // A tint of 255 keeps a component and 0 removes it. Alpha bypasses this, so translucency
    // survives tinting.
    const auto scaled = [](float component, uint8_t tint) { return component * static_cast<float>(tint) / 255.0f; };
    const palentry tint = hictinting[palnum];
    return {scaled(colour.r, tint.r), scaled(colour.g, tint.g), scaled(colour.b, tint.b), colour.a};
}
