// The statements for models: their frames, animations, skins, and places on the screen.
//
// Skins are numbered by their order: a group of skins is followed by the frames that wear it, and the first skin after
// a frame starts the next number.
#include <algorithm>

#include "editor/definitions/statements.h"
#include "engine/base/fixed_point.h"
#include "engine/base/log.h"
#include "engine/polygon/models/registry.h"

namespace definitions {
namespace {

// This is 65536 / 1000, as 16.16 has 65536 steps to the unit and a second has 1000 milliseconds.
// 10 fps gives about 655, which is 0.01 frames a millisecond.
constexpr double kSpeedPerFps = 65.536;  // frames a second to 16.16 frames a millisecond

// These four outlive a statement. The one-line forms build up a model over several statements,
// each continuing from what the one before left here, and the block form works on the same state.
int32_t lastmodelid = kNoSuchModel;  // the model being defined
int32_t modelskin = -1;              // the skin number that frames and skins now get
// Kept apart from modelskin because selectmodelskin can move that one back. New numbers are
// counted up from here, so they do not land on a number that was already handed out.
int32_t lastmodelskin = -1;          // the highest one handed out
bool seenframe = false;              // a frame has come since the last skin

enum class ModelWord { Scale, Shade, Lift, Frame, Animation, Skin, Hud };
constexpr Keyword<ModelWord> modeltokens[] = {
    {"scale", ModelWord::Scale},    {"shade", ModelWord::Shade}, {"zadd", ModelWord::Lift}, {"frame", ModelWord::Frame},
    {"anim", ModelWord::Animation}, {"skin", ModelWord::Skin},   {"hud", ModelWord::Hud},
};

enum class FrameWord { Name, Tile, FirstTile, LastTile };
constexpr Keyword<FrameWord> modelframetokens[] = {
    {"frame", FrameWord::Name},      {"name", FrameWord::Name},      {"tile", FrameWord::Tile},
    {"tile0", FrameWord::FirstTile}, {"tile1", FrameWord::LastTile},
};

enum class AnimationWord { Start, End, Rate, Flags };
constexpr Keyword<AnimationWord> modelanimtokens[] = {
    {"frame0", AnimationWord::Start},
    {"frame1", AnimationWord::End},
    {"fps", AnimationWord::Rate},
    {"flags", AnimationWord::Flags},
};

enum class SkinWord { Palette, File, Surface };
constexpr Keyword<SkinWord> modelskintokens[] = {
    {"pal", SkinWord::Palette},
    {"file", SkinWord::File},
    {"surf", SkinWord::Surface},
    {"surface", SkinWord::Surface},
};

// Hide, NoBobbing, Flipped and NoDepth stand alone in a block; the other words are followed by a
// value. `zadd` is an offset on the screen here, but the model's lift when it stands directly in
// the model block.
enum class HudWord { Tile, FirstTile, LastTile, X, Y, Z, Angle, Hide, NoBobbing, Flipped, NoDepth };
constexpr Keyword<HudWord> modelhudtokens[] = {
    {"tile", HudWord::Tile},       {"tile0", HudWord::FirstTile}, {"tile1", HudWord::LastTile},
    {"xadd", HudWord::X},          {"yadd", HudWord::Y},          {"zadd", HudWord::Z},
    {"angadd", HudWord::Angle},    {"hide", HudWord::Hide},       {"nobob", HudWord::NoBobbing},
    {"flipped", HudWord::Flipped}, {"nodepth", HudWord::NoDepth},
};

// ---- What both the one-line statements and the blocks do

void restart_skin_numbers() {
    // The first group of skins gets number 0: with seenframe false, define_skin() does not count
    // up for it.
    modelskin = lastmodelskin = 0;
    seenframe = false;
}

bool load_model(const std::string& filename) {
    // Overwritten on failure too, so that frames and animations which follow a failed load are
    // ignored with a warning and do not end up on the previous model.
    lastmodelid = md_loadmodel(filename);
    if (lastmodelid == kNoSuchModel) wrenkprintf("Failure loading MD2/MD3 model \"%s\"\n", filename.c_str());
    return lastmodelid != kNoSuchModel;
}

// Calls define(tile) for each tile, up to the first that fails. False when there is no model to define them for.
template <class Define>
bool define_tiles(const Statement& statement, TileRange range, Define define) {
    range = statement.in_order(range);
    if (lastmodelid == kNoSuchModel) {
        wrenkputs("Warning: Ignoring frame definition.\n");
        return false;
    }
    int result = 0;
    // The first result other than 0 ends the loop. If tile 11 fails in 10..12, then 10 stays
    // defined, 11 is reported and 12 is not tried.
    for (int tile = range.first; tile <= range.last && result == 0; ++tile) result = define(tile);
    if (result == kNoSuchTile) statement.report("Invalid tile number");
    if (result == kNoSuchFrame) statement.report("Invalid frame name");
    return true;
}

void define_frames(const Statement& statement, const std::optional<std::string>& name, TileRange range) {
    // The floor of 0 is for the -1 that modelskin starts with, and for a negative number from
    // selectmodelskin.
    const auto define = [&](int tile) { return md_defineframe(lastmodelid, name, tile, std::max(modelskin, 0)); };
    // Set even when a tile failed, since define_tiles() returns true once there is a model. The
    // next skin then still starts a new number, and the skin numbers that follow do not shift
    // because of one bad frame.
    if (define_tiles(statement, range, define)) seenframe = true;
}

struct Animation {
    // Optional, so that a block which leaves a name out can be told from one that gives an empty
    // name. The rate and the flags have defaults and may be missing.
    std::optional<std::string> start_frame, end_frame;
    double fps = 1;
    int32_t flags = 0;
};

void define_animation(const Statement& statement, const Animation& animation) {
    // Both checks run before the return, so a block that lacks both names gets both messages.
    if (!animation.start_frame) statement.report_missing("start frame", "anim");
    if (!animation.end_frame) statement.report_missing("end frame", "anim");
    if (!animation.start_frame || !animation.end_frame) return;
    if (lastmodelid == kNoSuchModel) return wrenkputs("Warning: Ignoring animation definition.\n");

    const int32_t speed = to_int32(animation.fps * kSpeedPerFps);
    switch (md_defineanimation(lastmodelid, *animation.start_frame, *animation.end_frame, speed, animation.flags)) {
        case kNoSuchStartFrame: return statement.report("Invalid starting frame name");
        case kNoSuchEndFrame: return statement.report("Invalid ending frame name");
        case kNoMemoryToDefine: return statement.report("Out of memory");
        default: return;
    }
}

void define_skin(const Statement& statement, const std::string& filename, int palnum, int surface) {
    // Only the first skin after a frame counts up; it clears the flag, so those behind it share
    // its number. For skin A, skin B, frame, skin C, frame, skin D, the numbers are 0 for A, B and
    // the first frame, 1 for C and the second frame, and 2 for D. The number is used up even if
    // the skin itself then fails to load.
    if (seenframe) modelskin = ++lastmodelskin;
    seenframe = false;
    switch (md_defineskin(lastmodelid, filename, palnum, std::max(modelskin, 0), surface)) {
        case kNoSkinFile: return statement.report("Invalid skin filename");
        case kNoSuchPalette: return statement.report("Invalid palette number");
        case kNoMemoryToDefine: return statement.report("Out of memory");
        default: return;
    }
}

// ---- The parts of a model block

void read_single_tile(const Statement& part, TileRange& range) {
    // Sets both ends, so `tile 5` means 5..5. A `tile1` later in the same block widens the range
    // again, while an earlier one is overwritten.
    part.symbol(range.first);
    range.last = range.first;
}

// Reports each end that was not given.
bool has_both_ends(const Statement& part, TileRange range, const char* kind) {
    // A negative number marks an end as missing, so one that the file gives as negative is
    // reported in the same way.
    if (range.first < 0) part.report_missing("first tile number", kind);
    if (range.last < 0) part.report_missing("last tile number", kind);
    return range.first >= 0 && range.last >= 0;
}

// The words of a block may come in any order, so they are only gathered while it is read. The
// frames are defined after its end, and get the skin number that is current then.
void read_frame(const Statement& part) {
    std::optional<std::string> name;
    TileRange range;
    const auto read_word = [&](FrameWord word, const Statement&) {
        switch (word) {
            case FrameWord::Name: part.text(name); break;
            case FrameWord::Tile: read_single_tile(part, range); break;
            case FrameWord::FirstTile: part.symbol(range.first); break;
            case FrameWord::LastTile: part.symbol(range.last); break;
        }
    };
    if (part.block(modelframetokens, read_word) && has_both_ends(part, range, "frame"))
        define_frames(part, name, range);
}

void read_animation(const Statement& part) {
    Animation animation;
    const auto read_word = [&](AnimationWord word, const Statement&) {
        switch (word) {
            case AnimationWord::Start: part.text(animation.start_frame); break;
            case AnimationWord::End: part.text(animation.end_frame); break;
            case AnimationWord::Rate: part.fraction(animation.fps); break;
            case AnimationWord::Flags: part.symbol(animation.flags); break;
        }
    };
    // Nothing is defined when the block could not be read; otherwise define_animation() does the
    // check for missing names, which it shares with the one-line form.
    if (part.block(modelanimtokens, read_word)) define_animation(part, animation);
}

void read_skin(const Statement& part) {
    std::optional<std::string> filename;
    int32_t palnum = 0, surface = 0;
    const auto read_word = [&](SkinWord word, const Statement&) {
        switch (word) {
            case SkinWord::Palette: part.symbol(palnum); break;
            case SkinWord::File: part.text(filename); break;
            case SkinWord::Surface: part.integer(surface); break;
        }
    };
    if (!part.block(modelskintokens, read_word)) return;
    // Leaving before define_skin() means that a skin without a file neither uses up a number nor
    // clears seenframe.
    if (!filename) return part.report_missing("skin filename", "skin");
    define_skin(part, *filename, palnum, surface);
}

void read_hud(const Statement& part) {
    TileRange range;
    // Offsets that the block leaves out stay 0, and the same set goes to each tile in the range.
    double x = 0, y = 0, z = 0, angle = 0;
    int flags = 0;
    const auto read_word = [&](HudWord word, const Statement&) {
        switch (word) {
            case HudWord::Tile: read_single_tile(part, range); break;
            case HudWord::FirstTile: part.symbol(range.first); break;
            case HudWord::LastTile: part.symbol(range.last); break;
            case HudWord::X: part.fraction(x); break;
            case HudWord::Y: part.fraction(y); break;
            case HudWord::Z: part.fraction(z); break;
            case HudWord::Angle: part.fraction(angle); break;
            // Flags are added to those already set, so the four words combine freely and none of
            // them clears another.
            case HudWord::Hide: flags |= kHudHidden; break;
            case HudWord::NoBobbing: flags |= kHudNoBobbing; break;
            case HudWord::Flipped: flags |= kHudFlipped; break;
            case HudWord::NoDepth: flags |= kHudNoDepth; break;
        }
    };
    if (!part.block(modelhudtokens, read_word)) return;

    // A missing last tile alone shows up as a backwards range that starts at an invalid tile.
    if (range.first < 0 && !has_both_ends(part, range, "hud")) return;
    // The result is dropped on purpose of the numbering: places on the screen do not set
    // seenframe, so a hud block between two skins does not part them into two numbers.
    define_tiles(part, range, [&](int tile) {
        return md_definehud(lastmodelid, tile, flags, static_cast<float>(x), static_cast<float>(y),
                            static_cast<float>(z), static_cast<float>(angle));
    });
}

}  // namespace

// ---- On one line

void read_definemodel(const Statement& statement) {
    std::string filename;
    double scale = 1;
    int32_t shade = 0;
    // The arguments are read from left to right, and the first that cannot be read ends the
    // statement before a model is loaded. The model of the previous definition then stays the
    // current one.
    if (!statement.text(filename) || !statement.fraction(scale) || !statement.integer(shade)) return;
    if (!load_model(filename)) return;
    // This form takes no lift, so it is 0; the block form has `zadd` for it.
    md_setmisc(lastmodelid, shade, static_cast<float>(scale), 0);
    restart_skin_numbers();
}

void read_definemodelframe(const Statement& statement) {
    std::optional<std::string> name;
    TileRange range;
    // Read in the order name, first tile, last tile. The ends may be given backwards, as
    // define_tiles() puts them in order.
    if (statement.text(name) && statement.integer(range.first) && statement.integer(range.last))
        define_frames(statement, name, range);
}

void read_definemodelanim(const Statement& statement) {
    Animation animation;
    if (statement.text(animation.start_frame) && statement.text(animation.end_frame) &&
        statement.fraction(animation.fps) && statement.integer(animation.flags))
        define_animation(statement, animation);
}

void read_definemodelskin(const Statement& statement) {
    int32_t palnum = 0;
    std::string filename;
    // This form has no argument for the surface, so the skin goes to surface 0.
    if (statement.symbol(palnum) && statement.text(filename)) define_skin(statement, filename, palnum, 0);
}

void read_selectmodelskin(const Statement& statement) {
    // Changes only the current number. Frames take it from then on, and so do skins as long as no
    // frame has come since the last skin. After a frame, the next skin drops the selection and
    // takes the number after the highest one: with 2 as the highest, selecting 0 and then giving a
    // frame and a skin puts the frame on 0 and the skin on 3.
    statement.symbol(modelskin);
}

void read_undefmodel(const Statement& statement) {
    if (const std::optional<int32_t> tile = tile_to_undefine(statement)) md_undefinetile(*tile);
}

void read_undefmodelrange(const Statement& statement) {
    const std::optional<TileRange> range = range_to_undefine(statement);
    if (!range) return;
    // The ends are already in order and checked by range_to_undefine(), so the loop needs no
    // checks of its own.
    for (int tile = range->first; tile <= range->last; ++tile) md_undefinetile(tile);
}

void read_undefmodelof(const Statement& statement) {
    const std::optional<int32_t> tile = tile_to_undefine(statement);
    // The tile only serves to find the model, which is then removed as a whole. A tile without a
    // model is passed over without a message.
    if (tile && md_tilehasmodel(*tile) != kNoSuchModel) md_undefinemodel(md_tilehasmodel(*tile));
}

// ---- With a block

void read_model(const Statement& statement) {
    std::string filename;
    if (!statement.text(filename)) return;
    // Done before the load, so the numbers start again even if the load fails; read_definemodel()
    // restarts them only after a load that worked.
    restart_skin_numbers();
    if (!load_model(filename)) return;  // its block is then read as statements

    double scale = 1, lift = 0;
    int32_t shade = 0;
    // Frames, animations, skins and places on the screen are applied as they are read, so their
    // order in the block decides which skins belong to which frames. Scale, shade and lift are
    // only stored, and the last one given counts.
    const auto read_word = [&](ModelWord word, const Statement& part) {
        switch (word) {
            case ModelWord::Scale: part.fraction(scale); break;
            case ModelWord::Shade: part.integer(shade); break;
            case ModelWord::Lift: part.fraction(lift); break;
            case ModelWord::Frame: read_frame(part); break;
            case ModelWord::Animation: read_animation(part); break;
            case ModelWord::Skin: read_skin(part); break;
            case ModelWord::Hud: read_hud(part); break;
        }
    };
    if (!statement.block(modeltokens, read_word)) return;
    // Waits for the end of the block, because scale, shade and lift may come after the frames.
    // When the block cannot be read, the return above skips this step and the model does not get
    // them.
    md_setmisc(lastmodelid, shade, static_cast<float>(scale), static_cast<float>(lift));
    // lastmodelid still names this model, so one-line statements after the block go on adding to
    // it, with skin numbers that begin at 0 again.
    restart_skin_numbers();
}

}  // namespace definitions
