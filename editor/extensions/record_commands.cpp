/*
 * Carries out the commands that create, edit, copy and delete sprite extension records, with
 * prompts and messages on the status bar. A sprite owns its record through `extra`, an index into
 * spriteXT, and the record's lock must agree with that link. Commands on one sprite first call
 * has_record, which repairs a stale link, and then give_record when a new record is needed. One
 * remembered record, recXT with its index recordXT, passes from the recording command to the
 * copying one.
 */
#include "editor/extensions/record_commands.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/sprite_extension.h"
#include "editor/app/board.h"
#include "editor/extensions/record_panels.h"
#include "editor/overhead/selection.h"
#include "editor/overhead/status_bar.h"
#include "engine/base/text.h"
#include "engine/scene/view.h"
#include "engine/world/sprite_lists.h"

namespace {

// The source of copies: a record as it was when it was remembered, and the index that it had.
xtrecord recXT{};
// Doubles as the sign that recXT holds something: while it is kNoExtension, RQ_CopyExt refuses to
// copy.
int16_t recordXT = kNoExtension;

// The answer starts at 0, and any result other than 1 counts as a refusal.
bool confirmed(std::string_view question) {
    return getnumber16(question, 0, 2, false) == 1;
}

// Links the sprite to the first free record, which starts from the sprite's status and tile.
bool give_record(spriterec& owner) {
    const auto is_free = [](const xtrecord& record) { return record.lock == kExtensionFree; };
    const auto record = std::find_if(spriteXT.begin(), spriteXT.end(), is_free);
    if (record == spriteXT.end()) {
        printmessage16("ERROR! Not able to map to an extension.");
        return false;
    }
    printmessage16("Extension Mapped.");
    *record = {};
    // The record was emptied just above, so nothing of an earlier owner survives. These two fields
    // keep the status and tile that the sprite has now.
    record->basestat = owner.statnum;
    record->basepic = static_cast<uint16_t>(owner.picnum);
    record->lock = kExtensionInUse;
    // The link is the distance from the start of the array: the third record gives 2.
    owner.extra = static_cast<int16_t>(record - spriteXT.begin());
    asksave = true;
    return true;
}

void ask_for_fields(int index) {
    constexpr int kByte = 256, kWord = 4096;  // the limits of what can be typed
    // Offers the field's present value and stores the answer at once, cast back to the field's own
    // type, so one lambda serves the class enumeration and integers of different widths. Fields
    // already answered are not rolled back later.
    const auto ask = [index]<class Field>(const char* label, Field& field, int limit) {
        const std::string prompt = format_text("spriteextra[%d].%s", index, label);
        field = static_cast<Field>(getnumber16(prompt, static_cast<int32_t>(field), limit, false));
    };
    xtrecord& record = spriteXT[index];
    // One more than the highest class. The weapon's limit further down is formed in the same way.
    ask("class     = ", record.actor_class, static_cast<int>(ActorClass::KorLord) + 1);
    ask("hitpoints = ", record.hitpoints, kByte);
    ask("target    = ", record.target, kWord);
    ask("fxmask    = ", record.fxmask, kByte);
    ask("aimask    = ", record.aimask, kByte);
    ask("basestat  = ", record.basestat, kWord);
    ask("basepic   = ", record.basepic, kWord);
    ask("standpic = ", record.standpic, kWord);
    ask("walkpic = ", record.walkpic, kWord);
    ask("runpic = ", record.runpic, kWord);
    ask("attackpic = ", record.attackpic, kWord);
    ask("deathpic  = ", record.deathpic, kWord);
    ask("painpic = ", record.painpic, kWord);
    ask("squatpic = ", record.squatpic, kWord);
    ask("morphpic  = ", record.morphpic, kWord);
    ask("specialpic  = ", record.specialpic, kWord);
    ask("weapon  = ", record.weapon, kWeaponPulsar + 1);
    ask("ext2  = ", record.ext2, kWord);
}

// Showing a record blanks the message line, so the message comes second.
void show_record_with_message(int spritenum, std::string_view message) {
    RQ_ShowSpriteExts(spritenum);
    printmessage16(message);
}

void free_all_records() {
    spriteXT.fill({});
    // Goes through every slot, used or not, so that no link outlasts the records just emptied.
    for (spriterec& slot : sprite) slot.extra = kNoExtension;
    asksave = true;
}

}  // namespace

int RQ_EditSpriteExts(int spritenum) {
    clearmidstatbar16();
    const bool exists = has_record(spritenum);
    printmessage16(exists ? "Editing Existing Extension." : "No Previous Extension.");
    // give_record has already printed why it failed, so the message stays on the bar.
    if (!exists && !give_record(sprite[spritenum])) return -1;

    RQ_ShowSpriteExts(spritenum);
    ask_for_fields(sprite[spritenum].extra);
    // Draws the page a second time to show the values just typed. This also resets a status or
    // weapon among them that the page does not know.
    show_record_with_message(spritenum, "Sprite Extensions Saved.");
    return 0;
}

void RQ_RecordExt(int spritenum) {
    clearmidstatbar16();
    if (!has_record(spritenum)) {
        printmessage16("Sprite has no EXT to record !");
        return;
    }
    show_record_with_message(spritenum, format_text("Recording Ext %d for copying...", spritenum));
    // Taken after the page was shown, which may have repaired fields of the record, so the copy
    // holds the repaired values. It is a copy by value: later edits of the source do not reach it.
    recordXT = sprite[spritenum].extra;
    recXT = spriteXT[recordXT];
}

void RQ_CopyExt(int spritenum) {
    clearmidstatbar16();
    if (!validext(recordXT)) {
        printmessage16("NO current valid copy EXT to copy !");
        return;
    }
    if (!has_record(spritenum)) {
        printmessage16(format_text("Mapping EXT for sprite %d...", spritenum));
        if (!give_record(sprite[spritenum])) return;
    } else if (!confirmed(format_text("Overwrite existing EXT for sprite %d ?  1=YES 0=NO ", spritenum))) {
        printmessage16("Not Copied...");
        return;
    }
    // Replaces the whole record, including its base status and base tile, which then come from the
    // source and not from this sprite. The lock is copied too; it reads as in use because
    // RQ_RecordExt accepts a record only in that state.
    spriteXT[sprite[spritenum].extra] = recXT;
    asksave = true;
    show_record_with_message(spritenum, format_text("Copying Ext %d to sprite %d...", recordXT, spritenum));
}

void RQ_DeleteExt(int spritenum) {
    // The link is cut before the search for sharers, or the sprite would find itself. If sprites 4
    // and 9 share record 12, deleting 4 leaves the record alone, and deleting 9 then frees it.
    const int16_t index = std::exchange(sprite[spritenum].extra, kNoExtension);
    const auto shares_it = [index](const spriterec& other) { return other.extra == index && other.in_use(); };
    if (!validext(index) || std::any_of(sprite.begin(), sprite.end(), shares_it)) return;

    spriteXT[index] = {};
    if (qsetmode != kVideoState3d) printmessage16("Deleting Extension...");
    // Once its source is freed, the remembered copy is withdrawn as well.
    if (recordXT == index) recordXT = kNoExtension;
}

void RQ_ClearAllExts() {
    // The second question is asked only after a 1 to the first.
    const bool sure =
        confirmed("1=YES,DELETE ALL EXTS, 0 TO CANCEL. ") && confirmed("REALLY DELETE EXTS ? 1=YES  0=NO ");
    if (sure) free_all_records();
    printmessage16(sure ? "All sprite EXTS cleared..." : "Cancelled...");
}

void RQ_ClearAllSprites() {
    const bool sure =
        confirmed("1=YES,DELETE ALL SPRITES, 0 TO CANCEL. ") && confirmed("REALLY DELETE SPRITES ? 1=YES  0=NO ");
    if (sure) {
        for (int s = 0; s < kMaxSprites; ++s) deletesprite(s);
        // Clears all records and links in one go, whatever the deletions above have left of them.
        free_all_records();
        updatenumsprites();
        drop_point_highlight();
    }
    printmessage16(sure ? "All sprites gone..." : "Cancelled...");
}

void RQ_MatchCstats() {
    const bool sure = confirmed("1=YES,MATCH SPR CSTATS. 0 TO CANCEL. ");
    if (sure) {
        // Adds the hitscan bit but does not take it away: a sprite that stops shots without
        // blocking stays as it is.
        for (spriterec& slot : sprite)
            if (slot.cstat & kSpriteBlocking) slot.cstat |= kSpriteHitscan;
    }
    printmessage16(sure ? "All sprite hitscans match blocking..." : "Cancelled...");
}

void RQ_ChangeVelocity(int spritenum) {
    constexpr int kVelocityLimit = 10;
    // The velocity is taken by reference, so the answer goes straight into the sprite.
    const auto ask = [spritenum](const char* name, int16_t& velocity) {
        velocity = getnumber16(format_text("sprite[%d].%s  = ", spritenum, name), velocity, kVelocityLimit, false);
    };
    ask("xvel", sprite[spritenum].xvel);
    ask("yvel", sprite[spritenum].yvel);
    ask("zvel", sprite[spritenum].zvel);
    printmessage16("Velocities adjusted");
    clearmidstatbar16();
    // Comes after the clearing, which would otherwise wipe the new values off the bar.
    showspritedata(spritenum);
}
