// The rise and fall of the view while the player walks.
#include "game/player/head_bob.h"

#include <cstdlib>

#include "game/app/koroptions.h"
#include "game/player/korplayer.h"
#include "game/ui/kormenu.h"

namespace {

constexpr int32_t kBobLimit = 512;
int32_t bobstep = 128;

}  // namespace

void korheadbob() {
    if (!headbobon || activemenu != kMenuNone) return;
    headbob += bobstep;
    if (std::abs(headbob) > kBobLimit) bobstep = -bobstep;
}
