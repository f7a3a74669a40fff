// The mission menu and the practice menu. The game shows a menu by applying frames in turn: frame 1 before each, then
// the choice, then a frame for each symbol held. So frame 1 changes nothing, a choice is a whole picture, and a symbol
// changes only its own badge.
//
// A menu is drawn 1.2 times as wide as a film, so a 4:3 screen shows only its columns 27 to 292.

#include <map>
#include <string>

#include "tools/sampledata/films/cards.h"
#include "tools/sampledata/films/films.h"
#include "tools/sampledata/kit/smacker_writer.h"

namespace sampledata {
namespace {

// The arena is the choice just past the last lord, so it must not be used as an index into kLords.
// kNoChoice equals no entry, so nothing is highlighted.
constexpr int kMissions = 7, kArenaMission = 7, kNoChoice = -1;
// The middle entry starts no map, so it says so instead of standing empty.
constexpr const char* kPracticeMaps[] = {"LEVEL 1", "LEVEL 2",   "CITY",      "BEACH",    "CLOSED",
                                         "PARK",    "MIDTOWN 1", "MIDTOWN 2", "MIDTOWN 3"};

// `under` is the picture that this one is laid over. Only won_badge fills it in; a frame with both
// left empty changes nothing.
struct MenuFrame {
    Bytes picture, under;
};

Colour frame_colour(bool chosen) {
    return chosen ? tone(Ramp::Yellow, 0.85f) : tone(Ramp::Steel, 0.4f);
}

Colour text_colour(bool chosen = true) {
    return tone(Ramp::Grey, chosen ? 0.95f : 0.55f);
}

Canvas menu_page(std::string_view heading, std::string_view keys) {
    Canvas canvas = night_city(Ramp::Blue);
    write_heading(canvas, {kCardWidth / 2, 20}, heading, tone(Ramp::Cyan, 0.8f));
    canvas.fill({0, 184, kCardWidth, 16}, kBlack);
    write_centred_lines(canvas, kCardWidth / 2, 188, keys, text_colour(false));
    return canvas;
}

void draw_button(Canvas& canvas, Rect area, std::string_view text, bool chosen) {
    draw_panel(canvas, area, frame_colour(chosen));
    write_centred_lines(canvas, area.x + area.width / 2, area.y + area.height / 2 - 3, text, text_colour(chosen));
}

// Takes the page by value, because it darkens and draws over it while the callers reuse theirs for
// several notices.
MenuFrame notice(Canvas page, std::string_view heading, std::string_view text) {
    // Grows by one line of text, 11 pixels, for each "\n". The mission help has six, so its panel
    // is 50 + 66 = 116 high and starts at row 42.
    const int height = 50 + 11 * static_cast<int>(std::ranges::count(text, '\n'));
    const Rect area{32, (kCardHeight - height) / 2, 256, height};
    // Must come before the panel, or the notice would be darkened along with the page.
    page.light(page.bounds(), 0.4f);
    draw_panel(page, area, frame_colour(true));
    write_heading(page, {kCardWidth / 2, area.y + 17}, heading, frame_colour(true));
    write_centred_lines(page, kCardWidth / 2, area.y + 34, text, text_colour());
    return {video_picture(page)};
}

// On the grid of the video's blocks, like the badge inside it.
Rect lord_area(int mission) {
    // The seventh lord ends at column 36 + 36 * 6 + 32 = 284, still inside the part that the
    // screen shows. Smacker's blocks are 4 by 4 pixels, so positions and sizes here are multiples
    // of 4.
    return {36 + 36 * mission, 72, 32, 48};
}

Canvas mission_page(const TileSet& tiles, int choice) {
    Canvas canvas = menu_page("CHOOSE A MISSION", "Enter start  L load  H help  Esc quit");
    draw_button(canvas, {100, 40, 120, 18}, "THE MATRIX", choice == kArenaMission);
    for (int mission = 0; mission < kMissions; ++mission) {
        const Rect area = lord_area(mission);
        canvas.fill(area, frame_colour(mission == choice));
        draw_portrait(canvas, area.inset(2), tiles, mission, 1);
        // Dims only the inside, so the frame keeps its colour. Without a choice, all the portraits
        // are dimmed.
        if (mission != choice) canvas.light(area.inset(2), 0.55f);
    }
    // Has to return before kLords is indexed below. This bare page is the background for the
    // notices.
    if (choice == kNoChoice) return canvas;

    const bool arena = choice == kArenaMission;
    draw_panel(canvas, {40, 132, 240, 46}, frame_colour(false));
    write_centred_lines(canvas, kCardWidth / 2, 138, arena ? "THE MATRIX" : kLords[choice].name, frame_colour(true));
    write_centred_lines(
        canvas, kCardWidth / 2, 153,
        arena ? "Enter the network, and lay each symbol\nthat you hold on its altar." : kLords[choice].crime,
        text_colour());
    return canvas;
}

// The badge has to fit on whichever choice is on the screen, so it cannot be drawn over a real
// page. Instead both pictures are plain white apart from the badge, and differ nowhere outside its
// 24 by 12 pixels.
MenuFrame won_badge(int mission) {
    const Rect area = lord_area(mission);
    Canvas canvas(kCardWidth, kCardHeight, kWhite);
    const Bytes under = video_picture(canvas);
    canvas.fill({area.x + 4, area.y + 32, 24, 12}, tone(Ramp::Green, 0.4f));
    write_centred_lines(canvas, area.x + 17, area.y + 35, "WON", text_colour());
    return {video_picture(canvas), under};
}

Canvas practice_page(int choice) {
    Canvas canvas = menu_page("PRACTICE", "Enter start  H help  Esc quit");
    for (int entry = 0; entry < std::ssize(kPracticeMaps); ++entry) {
        // Fills a grid of three columns, row by row: entry 5, "PARK", lands in column 2 of row 1,
        // at 206, 88.
        draw_button(canvas, {38 + 84 * (entry % 3), 44 + 44 * (entry / 3), 76, 36}, kPracticeMaps[entry],
                    entry == choice);
    }
    return canvas;
}

// Frames are counted from 1, and those not given change nothing.
Bytes menu_video(const std::map<int, MenuFrame>& frames) {
    SmackerWriter writer({kCardWidth, kCardHeight});
    // The map is sorted, so its last key is the number of frames to write. It must not be empty.
    for (int number = 1; number <= frames.rbegin()->first; ++number) {
        // Gaps still get a frame of their own, since the game finds its pictures by number.
        const MenuFrame frame = frames.contains(number) ? frames.at(number) : MenuFrame{};
        writer.add_frame(frame.picture, frame.under);
        // Given once, after the first frame is added: a Smacker palette holds until another
        // replaces it.
        if (number == 1) writer.set_palette(sample_palette());
    }
    return writer.file();
}

Bytes mission_menu(const TileSet& tiles) {
    std::map<int, MenuFrame> frames;
    // Choices take every fourth frame, from 5 for the first lord to 33 for the arena. The badges
    // follow on odd frames, 35 to 47. Moving any of them would break the numbering that the game
    // goes by.
    for (int mission = 0; mission <= kArenaMission; ++mission)
        frames[4 * mission + 5] = {video_picture(mission_page(tiles, mission))};
    for (int mission = 0; mission < kMissions; ++mission) frames[35 + 2 * mission] = won_badge(mission);

    // A notice replaces the whole picture, so it shows no lord as chosen, whatever was chosen
    // before.
    const Canvas page = mission_page(tiles, kNoChoice);
    frames[51] = notice(page, "QUIT?", "Y leaves the game, N stays.");
    frames[53] = notice(page, "NO ACCESS", "The matrix opens only to a symbol.");
    frames[55] = notice(page, "HELP",
                        "Left and Right choose a lord.\nEach that falls leaves you a symbol.\n"
                        "Up chooses the matrix, their home.\n\nIn the game, F1 shows the keys.\n\nSpace goes back.");
    return menu_video(frames);
}

Bytes practice_menu() {
    std::map<int, MenuFrame> frames;
    for (int entry = 0; entry < std::ssize(kPracticeMaps); ++entry)
        frames[4 * entry + 7] = {video_picture(practice_page(entry))};

    const Canvas page = practice_page(kNoChoice);
    frames[77] = notice(page, "QUIT?", "Y leaves the game, N stays.");
    frames[79] =
        notice(page, "HELP", "Choose a place and press Enter.\nIn the game, F1 shows the keys.\n\nSpace goes back.");
    // The farewell stands on a sky of its own, without the buttons behind it.
    frames[81] = notice(night_city(Ramp::Violet), "KORVAX", "Thank you for playing.\n\nPress Space to leave.");
    return menu_video(frames);
}

}  // namespace

std::vector<NamedFile> menu_videos(const TileSet& tiles) {
    return {{"smkmm.smk", mission_menu(tiles)}, {"smkgm.smk", practice_menu()}};
}

}  // namespace sampledata
