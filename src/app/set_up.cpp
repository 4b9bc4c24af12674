#include "app/set_up.h"

#include "common/layers.h"
#include "common/settings.h"
#include "engine/platform/locale.h"

namespace kb {

void setUpGame(Game& game) {
    game.physics() = gamePhysics();
    game.locale().setLanguage(game.store().get(keys::kLanguageName));
}

}  // namespace kb
