// The 3D mode's editing keys.
#pragma once

// Applies every key that is down to the picked object. Does nothing while nothing is picked.
void handle_edit_keys();
