// The storage of the table through which art tells the polygon renderer of changes.
#include "engine/art/art_hooks.h"

ArtHooks art_hooks;
