// The scripted editor with a mapper's habits in the 2D mode.
#pragma once

#include "tests/editor/layout_rules.h"
#include "tests/editor/small_editor.h"

class PlanEditor : public SmallEditor {
public:
    using SmallEditor::SmallEditor;

    // Opens "room.map" and goes to the 2D mode.
    void open_plan(const sampledata::MapBuilder& map = one_room(), const std::vector<xtrecord>& records = {},
                   int version = 7) {
        open(map, records, version);
        switch_mode();
    }

    void press_at(Point2 place, Scancode key) {
        point_at(place);
        press(key);
    }

    void draw(const sampledata::Outline& points) {
        for (const Point2 place : points) press_at(place, kKeySpace);
    }

    void drag(Point2 from, Point2 to) {
        point_at(from);
        hold_button(kMouseLeft);
        run_frames(2);
        point_at(to);
        release_button(kMouseLeft);
        run_frames(2);
    }

    // Right Shift selects vertices and sprites, right Alt sectors.
    void select(Scancode key, Point2 corner, Point2 opposite) {
        point_at(corner);
        hold(key);
        run_frames(2);
        point_at(opposite);
        release(key);
        run_frames(2);
    }

    void menu(std::string_view answers) {
        press(kKeyEscape);
        type(answers);
    }

    Layout save(const std::string& name = "room.map") {
        menu("s");
        EXPECT_EQ(message_line(), "Board saved.");
        return layout_of_file(file_bytes(name));
    }
};
