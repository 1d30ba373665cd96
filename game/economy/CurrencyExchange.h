#pragma once
// The energy-exchange popups. The least of it so far: opened for an input currency or closed.
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"

class CurrencyExchange : public engine::Component {
public:
    static inline std::vector<CurrencyExchange*> allInstances;
    engine::Ref<engine::GameObject> container;
    std::string inputCurrencyId, outputCurrencyId;

    void EnableContainer(bool _state, const std::string& _inputCurrencyId, const std::string& _outputCurrencyId) {
        inputCurrencyId = _inputCurrencyId;
        outputCurrencyId = _outputCurrencyId;
        if (container) container->SetActive(_state);
    }
    // The exchange rates come with the economy; energy is bought with diamonds for now.
    void OpenContainerForEnergy() { EnableContainer(true, "currency_diamonds", "currency_energy"); }

protected:
    void Awake() override { allInstances.push_back(this); }
    void OnDestroy() override { std::erase(allInstances, this); }
};
