// A fixture for exact figures: one room, seen from its middle, in colours that tell surface and shade apart.
#pragma once

#include <gtest/gtest.h>

#include "engine/art/palette.h"
#include "engine/frame/drawing.h"
#include "engine/frame/video.h"
#include "engine/scene/camera.h"
#include "tests/support/stage/stage.h"
#include "tools/sampledata/kit/map_builder.h"

class OneRoom : public testing::Test {
protected:
    // Each is a 64 x 64 tile of the colour with the same number. A shade row adds its own number to the colour.
    static constexpr uint8_t kSide = 32, kFar = 64, kFloor = 96, kCeiling = 128, kRed = 160, kBlue = 192;
    static constexpr uint8_t kMarker = 250;  // what the frame holds before a view is drawn

    OneRoom() {
        for (const uint8_t colour : {kSide, kFar, kFloor, kCeiling, kRed, kBlue})
            stage.put_tile(colour, sampledata::flat_tile(64, 64, colour));
        for (int i = 0; i < numpalookups * 256; ++i) palookup[0][i] = static_cast<uint8_t>(i % 256 + i / 256);
        map.add_room(sampledata::rectangle(-2048, -1024, 2048, 1024), {-16384, 8192, kSide, kFloor, kCeiling});
        map.wall_near(0, {2048, 0}).picnum = kFar;
        map.set_start({0, 0}, 0);
        visibility = parallaxvisibility = 0;
    }

    // Installs the map as it now is, and draws it from the origin.
    void look(int angle = 0, int32_t horizon = kLevelHorizon) {
        map.install();
        clearallviews(kMarker);
        drawrooms(0, 0, 0, angle, horizon, 0);
        drawmasks();
    }

    Stage stage;
    sampledata::MapBuilder map;
};
