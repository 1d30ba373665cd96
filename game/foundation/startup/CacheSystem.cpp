/*
 * Triggers the daily clearing of the configured cache folders when the component awakes; without a
 * config in use nothing happens.
 */
#include "game/foundation/startup/CacheSystem.h"

#include "game/foundation/startup/Config.h"

namespace Tavrek::Story {

void CacheSystem::Awake() {
    if (auto config = Config::Instance()) config->cache.ClearCahceIfExpired();
}

}  // namespace Tavrek::Story
