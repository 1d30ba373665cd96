#pragma once
// The picture cache of cards, monsters and battle maps: sprites by addressable key, loaded once
// and kept for the run. A persistent manager on the home shell.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Task.h"

namespace engine {
class Sprite;
}

class CardDataManager : public engine::Component {
public:
    using SpriteCallback = std::function<void(std::shared_ptr<engine::Sprite>)>;

    static inline CardDataManager* instance = nullptr;
    static CardDataManager* Instance() { return instance; }

    std::map<std::string, std::shared_ptr<engine::Sprite>> sprite;

    // A cached key calls back at once; otherwise the key is loaded (a request for a key still
    // loading starts another load) and the callback gets the sprite, or none when the load
    // failed (nothing is stored then, so a later request tries again).
    void LoadSprite(const std::string& key, SpriteCallback callback);
    void ClearCache() { sprite.clear(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<> Load(std::string key, SpriteCallback callback);
};
