// The 2D mode's commands on sprite extension records. They talk to the user through the status bar.
#pragma once

// Gives the sprite a record when it has none, then asks for every field. 0, or -1 when no record is free.
int RQ_EditSpriteExts(int spritenum);

// Remembers a sprite's record, for the whole run, and copies the remembered one to a sprite.
void RQ_RecordExt(int spritenum);
void RQ_CopyExt(int spritenum);

// Unlinks a sprite that is about to be deleted, and frees its record unless a duplicate of the sprite shares it.
void RQ_DeleteExt(int spritenum);

// Each of these asks for confirmation first.
void RQ_ClearAllExts();
void RQ_ClearAllSprites();
void RQ_MatchCstats();  // makes every blocking sprite stop shots too

// Asks for a sprite's three velocities.
void RQ_ChangeVelocity(int spritenum);
