// The status bar's pages about sprite extension records.
#pragma once

// Whether a sprite has a record. A link to a free one is cut first, with a message.
bool has_record(int spritenum);

// Shows a sprite's record. A status, base status or weapon that the game does not know is shown in red and reset.
// 0, also in the 3D mode, where it does nothing; -1 when the sprite has no record.
int RQ_ShowSpriteExts(int spritenum);

// Lists the statuses, weapons and classes.
void RQ_SpriteXTManual();
