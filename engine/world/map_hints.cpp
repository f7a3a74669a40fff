// Scripts that say how a map's sprites show as models:
//
//     sprite 12  angoff 512  nomdanim
//     sprite 40  notmd
#include <array>
#include <string_view>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/resource/script.h"
#include "engine/world/map_file.h"
#include "engine/world/records.h"

namespace {

// Reads a hint script token by token into spriteext. A sprite directive selects an entry, and the
// hints after it apply to that entry until the next selection; the table of hints gives each its
// spellings and its effect. Tokens that match nothing are skipped.
struct Hint {
    std::array<std::string_view, 3> spellings;
    const char* description;
    uint8_t flag;  // the bit that it sets; 0 for the angle offset, which takes a number
};

// Each row needs three spellings, so a name may stand twice in its row without effect.
constexpr Hint kHints[] = {
    {{"angleoff", "angoff", "angoff"}, "angle offset", 0},
    {{"notmd2", "notmd3", "notmd"}, "not-MD2/MD3", kSpriteExtNoModel},
    {{"nomd2anim", "nomd3anim", "nomdanim"}, "no-MD2/MD3-anim", kSpriteExtNoAnimation},
};

const Hint* find_hint(std::string_view token) {
    for (const Hint& hint : kHints)
        for (const std::string_view spelling : hint.spellings)
            if (equals_ignoring_case(token, spelling)) return &hint;
    return nullptr;
}

void select_sprite(scriptfile& script, int line, spriteextrec*& selected) {
    int32_t number = 0;
    if (scriptfile_getnumber(script, number) != 0) return;
    // A bad number drops the earlier selection, so that the hints that follow are reported and not
    // given to the wrong sprite. Numbers from kMaxSprites up are refused although spriteext goes
    // on, as those entries belong to screen models.
    selected = number >= 0 && number < kMaxSprites ? &spriteext[number] : nullptr;
    if (!selected)
        wrenkprintf("Sprite number out of range 0-%d on line %s:%d\n", kMaxSprites - 1, script.filename.c_str(), line);
}

void apply_hint(scriptfile& script, int line, const Hint& hint, spriteextrec* selected) {
    int32_t angle = 0;
    // The number is taken even when no sprite is selected; left in place, it would be read as the
    // next directive.
    if (hint.flag == 0 && scriptfile_getnumber(script, angle) != 0) return;
    if (!selected) {
        wrenkprintf("Ignoring %s directive because of absent/invalid sprite number on line %s:%d\n", hint.description,
                    script.filename.c_str(), line);
    } else if (hint.flag == 0) {
        selected->angoff = static_cast<int16_t>(angle);
    } else {
        // Flags add up, so one sprite can have both notmd and nomdanim.
        selected->flags |= hint.flag;
    }
}

}  // namespace

int loadmaphack(const std::string& filename) {
    const Script script = scriptfile_fromfile(filename);
    // Leaving before the fill keeps the present hints when the script cannot be opened.
    if (!script) return -1;

    spriteext.fill({});
    spriteextrec* selected = nullptr;
    while (const char* token = scriptfile_gettoken(*script)) {
        // The line is noted before any argument is read, so messages name the line of the
        // directive itself.
        const int line = scriptfile_getlinum(*script, script->last_token);
        if (equals_ignoring_case(token, "sprite")) {
            select_sprite(*script, line, selected);
        } else if (const Hint* hint = find_hint(token)) {
            apply_hint(*script, line, *hint, selected);
        }
    }
    return 0;
}
