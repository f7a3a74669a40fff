// The intro, the briefings, the debriefings and the ending: each a card that fades in, prints its text and fades out.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "tools/sampledata/films/cards.h"
#include "tools/sampledata/films/films.h"
#include "tools/sampledata/kit/smacker_writer.h"

namespace sampledata {
namespace {

constexpr int kRate = 11025;
constexpr int kFrameMilliseconds = 120;
// Comes to exactly 1323. A frame length that did not divide evenly would be rounded down, and the
// sound would slowly run ahead of the picture.
constexpr int kFrameSamples = kRate * kFrameMilliseconds / 1000;
constexpr int kFadeFrames = 4;
constexpr int kRowsPrintedPerFrame = 11;
// kFinalLord is one past the end of kLords: it has a portrait, but no entry there and so no set of
// five films.
constexpr int kNoPortrait = -1, kFinalLord = 7;

struct Mood {
    Ramp sky, ink;
    std::array<int, 4> chord;  // semitones above the A of 110 Hz, struck in this order
};

constexpr Mood kCalm{Ramp::Blue, Ramp::Cyan, {0, 7, 14, 19}};
constexpr Mood kTense{Ramp::Violet, Ramp::Orange, {0, 12, 15, 18}};
constexpr Mood kTriumphant{Ramp::Cyan, Ramp::Green, {3, 10, 19, 27}};
constexpr Mood kGrim{Ramp::Red, Ramp::Red, {15, 12, 6, -1}};

struct Card {
    std::string film;
    Mood mood;
    float seconds;
    std::string heading;
    std::string text;
    int portrait = kNoPortrait;
};

std::vector<Card> story() {
    std::vector<Card> cards = {
        {"tvopen", kCalm, 2.5f, "CITY NEWS", "The last patrol has left the streets.\n\n(Space skips a film.)"},
        {"korndie", kGrim, 3, "BLACKOUT",
         "Seven lords have split the key to the\ncity's network, and each keeps a symbol."},
        {"korintro", kTense, 3, "ONE AGENT", "You have a pistol, a subway pass\nand a list of seven names."},
        {"intro", kTriumphant, 2.5f, "KORVAX", "Take the city back."},
        {"finalb", kTense, 6, "THE CORE",
         "The seven symbols are one key\nagain, and it has opened a door.\n\nWhoever dealt them out is\nwaiting behind "
         "it. End this.",
         kFinalLord},
        {"finaldb", kTriumphant, 4, "DAWN",
         "The network answers to the city again.\nThe trains run on time. You go home."},
        {"credits", kCalm, 5, "THE END",
         "Every picture, sound and street of this\ncampaign was made by a program.\n\nOpen wrenk and build a better "
         "one.\nThank you for playing."},
    };
    // `number` serves as the portrait number, so kLords has to keep the order in which lord()
    // counts.
    for (int number = 0; const Lord& lord : kLords) {
        const std::string film = lord.film_name, name = lord.name;
        const std::string won = name + " is finished, and the\nsymbol is yours.",
                          lost = name + " is still out there.\nRest, and go back.";
        const std::string regret = "\n\nBystanders died on your way.\nThe city will remember that.";
        const std::string orders =
            "\n\nTake the subway to the district\nand bring back the symbol.\nSpare the civilians.";
        // The digit tells the outcome: 1 is the briefing, 2 and 3 a win, 4 and 5 a loss, with 3
        // and 5 for when bystanders died.
        cards.push_back({film + "1", kTense, 6, "TARGET: " + name, lord.crime + orders, number});
        cards.push_back({film + "2", kTriumphant, 3, "MISSION COMPLETE", won, number});
        cards.push_back({film + "3", kCalm, 4, "MISSION COMPLETE", won + regret, number});
        cards.push_back({film + "4", kGrim, 3, "MISSION FAILED", lost, number});
        cards.push_back({film + "5", kGrim, 4, "MISSION FAILED", lost + regret, number});
        ++number;
    }
    return cards;
}

// The versions with and without text are otherwise drawn alike, which lets film_of uncover one
// over the other row by row.
Canvas draw_card(const Card& card, const TileSet& tiles, bool with_text) {
    const Colour ink = tone(card.mood.ink, 0.8f), paper_white = tone(Ramp::Grey, 0.9f);
    Canvas canvas = night_city(card.mood.sky);
    if (card.portrait == kNoPortrait) {
        const int lines = static_cast<int>(std::ranges::count(card.text, '\n')) + 1;
        write_heading(canvas, {kCardWidth / 2, 56}, card.heading, ink, 4);
        // The panel grows with the text: three lines make it 14 + 33 = 47 pixels high.
        draw_panel(canvas, {28, 92, 264, 14 + 11 * lines}, ink * 0.6f);
        if (with_text) write_centred_lines(canvas, kCardWidth / 2, 101, card.text, paper_white);
    } else {
        write_heading(canvas, {kCardWidth / 2, 32}, card.heading, ink, 2.5f);
        draw_panel(canvas, {12, 58, 296, 104}, ink * 0.6f);
        draw_portrait(canvas, {18, 64, 80, 92}, tiles, card.portrait, 2);
        if (with_text) write_lines(canvas, 106, 72, card.text, paper_white);
    }
    return canvas;
}

// The chord as bells, one after another, dying away with the picture.
Bytes soundtrack(const Mood& mood, int frames) {
    const double length = 1.0 * frames * kFrameSamples / kRate;
    // Holds exactly kFrameSamples for each frame, as film_of cuts it up by that size.
    std::vector<double> levels(frames * kFrameSamples);
    for (int struck = 0; const int semitones : mood.chord) {
        // Twelve semitones double the frequency, so 19 of them give about 330 Hz.
        const double turn = 2 * std::numbers::pi * 110 * std::exp2(semitones / 12.0);
        // Each bell starts two frames, 0.24 seconds, after the one before. One that would start
        // past the end is left out by the loop.
        const size_t first = 2 * kFrameSamples * struck++;
        for (size_t i = first; i < levels.size(); ++i) {
            // Rises over a hundredth of a second, which avoids a click, then falls to half after
            // about a second.
            const double age = 1.0 * (i - first) / kRate, swell = std::min(age * 100, 1.0) / (1 + age);
            // The inner sine bends the phase of the outer one and so adds overtones. Its depth
            // follows `swell`, so a bell is bright when struck and mellows as it dies away.
            levels[i] += swell * std::sin(turn * age + 2 * swell * std::sin(2 * turn * age));
        }
    }
    Bytes samples;
    for (const double level : levels) {
        // One sample is added per level, so the size so far gives the current time. The fade
        // covers the last second.
        const double fade = std::min(length - 1.0 * samples.size() / kRate, 1.0);
        // The extra half makes the cast round to the nearest value. Struck 0.24 seconds apart, the
        // four swells add up to little more than 3, so the swing stays near 110 and fits the byte.
        samples.push_back(static_cast<uint8_t>(128.5 + 36 * level * fade));
    }
    return samples;
}

Palette dimmed_palette(int fade_frames) {
    Palette palette = sample_palette();
    // Multiplies first, since fade_frames / kFadeFrames alone would be 0 for all but the full
    // palette. A level of 63 at fade 1 becomes 15.
    for (uint8_t& level : palette) level = level * fade_frames / kFadeFrames;
    return palette;
}

Bytes film_of(const Card& card, const TileSet& tiles) {
    constexpr int kFirstTextRow = 70;
    // Rounds down to whole frames: 2.5 seconds make 20.
    const int frames = static_cast<int>(card.seconds * 1000 / kFrameMilliseconds);
    const Bytes sound = soundtrack(card.mood, frames);
    const Bytes blank = video_picture(draw_card(card, tiles, false)),
                printed = video_picture(draw_card(card, tiles, true));

    SmackerWriter writer({kCardWidth, kCardHeight, kFrameMilliseconds, kRate});
    Bytes shown;
    for (int frame = 0; frame < frames; ++frame) {
        Bytes picture = blank;
        // Both pictures are alike above row 70, so the first frame shows no text yet. Frame 12
        // would reach row 202, and the cap stops the copy at the end of the picture.
        std::copy_n(printed.begin(), kCardWidth * std::min(kFirstTextRow + frame * kRowsPrintedPerFrame, kCardHeight),
                    picture.begin());
        // `shown` is the previous picture, and is still empty for the first frame.
        writer.add_frame(picture, shown);
        shown = picture;
        writer.set_sound(ByteSpan(sound).subspan(frame * kFrameSamples, kFrameSamples));
        // The first four frames get fades 1 to 4, and the last five get 4 down to 0, which is
        // black. Those between set no palette and keep the full one.
        if (const int from_an_end = std::min(frame + 1, frames - 1 - frame); from_an_end <= kFadeFrames) {
            writer.set_palette(dimmed_palette(from_an_end));
        }
    }
    writer.add_frame();  // the player never shows a film's last frame
    return writer.file();
}

}  // namespace

std::vector<NamedFile> story_films(const TileSet& tiles) {
    std::vector<NamedFile> films;
    for (const Card& card : story()) films.push_back({card.film + ".smk", film_of(card, tiles)});
    return films;
}

}  // namespace sampledata
