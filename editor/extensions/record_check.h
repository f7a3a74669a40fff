// The consistency check between sprites and their extension records.
#pragma once

// Writes a report to the file "exts", cuts links to free records and frees records without a sprite. Sprites that
// share a record are only reported. Does nothing when the file cannot be made.
void checkextras();

// The same, announced on the status bar.
void RQ_CleanupExtensions();
