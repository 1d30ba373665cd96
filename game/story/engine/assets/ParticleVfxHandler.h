#pragma once
// The scene's table of particle effects, started and stopped by "@particlevfx plays|stops <name>"
// rows and by name from other code (the affection gain, the style window). Script names are
// lower-cased, table names are written in lower case. The eye effects also switch their objects
// on and off; the others are only played and stopped. Every row advances at once.
#include <map>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/Transform.h"
#include "engine/media/ParticleSystem.h"
#include "game/story/engine/dispatch/Plot.h"

namespace Tavrek::Story {

struct particleVFXStruct {
    std::string particleVFXName;
    engine::Ref<engine::ParticleSystem> particleVFXPs;
};

class ParticleVfxHandler : public engine::Component {
public:
    static ParticleVfxHandler* instance;

    std::vector<particleVFXStruct> particleVFX;
    engine::Ref<engine::Transform> eyeEffectOffset;
    std::map<std::string, engine::Ref<engine::ParticleSystem>> particleVFXDict;

    void OnPlotExecute(Plot& plot);
    // Activates the effect's object and plays it; nothing for a name not in the table.
    void EnableParticle(const std::string& particleName);
    // Stops the effect and deactivates its object; nothing for a name not in the table.
    void DisableParticle(const std::string& particleName);

    static bool IsEyeEffect(const std::string& name);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::ParticleSystem* Find(const std::string& name) const;
    int subscription_ = 0;
};

}  // namespace Tavrek::Story
