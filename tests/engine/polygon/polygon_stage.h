// A stage in one of the polygon modes, set up so that its pixels can be predicted: no fog and no filtering.
#pragma once

#include <gtest/gtest.h>

#include <array>

#include "engine/art/brightness.h"
#include "engine/frame/drawing.h"
#include "engine/frame/video.h"
#include "engine/platform/opengl.h"
#include "engine/polygon/polyrend.h"
#include "engine/polygon/settings.h"
#include "engine/polygon/textures/texture_loading.h"
#include "engine/scene/camera.h"
#include "engine/scene/sky.h"
#include "tests/support/stage/picture.h"
#include "tools/sampledata/kit/map_builder.h"

// What a player may set from the console or the menus, which no new level or video mode puts back.
struct PlayerSettings {
    std::array<int32_t, 19> numbers;
    float gamma;

    static constexpr std::array<int32_t*, 19> kNumbers = {
        &usemodels,           &usehirestile,          &usegoodalpha,       &glredbluemode,     &glpolygonmode,
        &glnvmultisamplehint, &glsampleshading,       &gltexfiltermode,    &glanisotropy,      &gltexmaxsize,
        &gltexmiplevel,       &glusetexcompr,         &glusetexcache,      &gltexcomprquality, &polyrendtexverbosity,
        &glmultisample,       &polyrendtexfullbright, &usegammabrightness, &curbrightness};

    static PlayerSettings now() {
        PlayerSettings settings{{}, curgamma};
        for (size_t i = 0; i < kNumbers.size(); ++i) settings.numbers[i] = *kNumbers[i];
        return settings;
    }

    void apply() const {
        for (size_t i = 0; i < kNumbers.size(); ++i) *kNumbers[i] = numbers[i];
        curgamma = gamma;
    }
};

// The programs' own settings, taken before any test has changed them.
inline const PlayerSettings kSettingsAtStart = PlayerSettings::now();

class PolygonStage : public Stage {
public:
    static constexpr uint8_t kUnpainted = 254;  // what the screen holds before a view is drawn; no tile uses it

    explicit PolygonStage(int mode, int width = 320, int height = 200)
        : Stage(width, height, mode == kRenderOpenGl ? 32 : 8) {
        setrendermode(mode);
        visibility = parallaxvisibility = 0;
        parallaxtype = kSkyFlat;
        gltexfiltermode = 0;
        glanisotropy = 1;
    }

    // A test may also have rolled the view, which the programs leave level.
    ~PolygonStage() {
        if (rendmode == kRenderOpenGl) {
            EXPECT_EQ(glfunc.glGetError(), GLenum{GL_NO_ERROR});
        }
        kSettingsAtStart.apply();
        setrollangle(0);
    }

    static Picture look(const MapStart& from, int32_t horizon = kLevelHorizon) {
        clearallviews(kUnpainted);
        drawrooms(from.x, from.y, from.z, from.ang, horizon, from.sectnum);
        drawmasks();
        return take_picture();
    }
};

// A room of plain tiles, each 64 x 64 and of the colour with its own number, with the eye at the origin.
class PlainRoom {
public:
    static constexpr uint8_t kSide = 40, kFar = 56, kFloor = 88, kCeiling = 200, kSprite = 140;

    explicit PlainRoom(Stage& stage) {
        for (const uint8_t colour : {kSide, kFar, kFloor, kCeiling, kSprite})
            stage.put_tile(colour, sampledata::flat_tile(64, 64, colour));
        map.add_room(sampledata::rectangle(-2048, -1024, 2048, 1024), {-8192, 8192, kSide, kFloor, kCeiling});
        map.set_start({0, 0}, 0);
        far_wall().picnum = kFar;
    }

    wallrec& far_wall() { return map.wall_near(0, {2048, 0}); }

    Picture look(int16_t angle = 0, int32_t horizon = kLevelHorizon) const {
        MapStart eye = map.install();
        eye.z = 0;
        eye.ang = angle;
        return PolygonStage::look(eye, horizon);
    }

    sampledata::MapBuilder map;
};

inline testing::AssertionResult is_near(Rgb actual, Rgb expected, int tolerance = 1) {
    if (colour_distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not " << expected;
}

inline testing::AssertionResult is_near(const PixelBox& actual, const PixelBox& expected) {
    const int error = std::max({std::abs(actual.left - expected.left), std::abs(actual.right - expected.right),
                                std::abs(actual.top - expected.top), std::abs(actual.bottom - expected.bottom)});
    if (error <= 1) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not " << expected;
}
