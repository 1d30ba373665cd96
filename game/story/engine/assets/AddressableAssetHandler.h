#pragma once
// Per-kind registry of the assets a chapter names: the registration pass adds names, the
// chapter start downloads them into a loading job, and a row loads one by name the first time
// it asks (Get). Each registry is also the handler of its keyword's rows: the base subscribes
// it when created and unsubscribes it when destroyed while the story handler still exists.
//
// Names are compared exactly; "hides" and "out" (the last words of "fades out" and the like)
// and empty names are never registered; a name holding choice-variable tokens registers every
// form a reader might pick. Names that are words of a row rather than assets ("stops") and the
// forms of options never stored ("Ken") stay registered but are not asked of the content system,
// and neither are names its catalogue does not list.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/tasks/Task.h"
#include "engine/content/Addressables.h"
#include "game/foundation/startup/FileSystem.h"
#include "game/story/engine/assets/AddressableAsset.h"
#include "game/foundation/startup/SceneSingleton.h"
#include "game/story/engine/dispatch/ChoiceVarFunction.h"
#include "game/story/engine/dispatch/StoryHandler.h"

namespace Tavrek::Story {

// What the chapter start asks of every registry, whatever its asset type.
class StoryAssetRegistry {
public:
    virtual ~StoryAssetRegistry() = default;
    virtual void Register(const std::string& bookId, const std::string& assetName) = 0;
    virtual engine::Task<> DownloadAssets(int loadingJobID, float maximumLoadingJobProgress) = 0;
};

template <class TSingleton, class TAssetObj, class TAssetType>
class AddressableAssetHandler : public Tavrek::Utility::SceneSingleton<TSingleton>, public StoryAssetRegistry {
public:
    std::vector<TAssetObj> m_loadedAssets;
    std::vector<std::string> m_keys;

    void Register(const std::string& bookId, const std::string& assetName) override {
        if (assetName.empty() || assetName == "hides" || assetName == "out") return;
        if (assetName.find_first_of("{}") != std::string::npos) {
            const std::string missing = MissingOptionName(assetName);
            for (const auto& option : ChoiceVarFunction::ReturnAllOptionsPlotLine(assetName, bookId)) {
                if (option.empty() || option.find_first_of("{}") != std::string::npos) continue;
                if (option == missing) AddOnce(m_notAssets, option);
                Add(option);
            }
            return;
        }
        if (assetName == "stops") AddOnce(m_notAssets, assetName);
        Add(assetName);
    }

    // The registered names the content system is asked for: not the words that are no assets, nor
    // names its catalogue does not list (a warning each; a row asking for one finds no asset).
    std::vector<std::string> DownloadKeys() const {
        std::vector<std::string> keys;
        for (const auto& key : m_keys) {
            if (std::find(m_notAssets.begin(), m_notAssets.end(), key) != m_notAssets.end()) continue;
            if (!engine::Addressables::Exists(key)) {
                engine::Debug::LogWarning("Story asset " + key + " is not in the content catalogue; not downloaded");
                continue;
            }
            keys.push_back(key);
        }
        return keys;
    }

    // Whether a registered name is a word of a row rather than an asset ("stops", an option never stored).
    bool IsNotAsset(const std::string& name) const {
        return std::find(m_notAssets.begin(), m_notAssets.end(), name) != m_notAssets.end();
    }

    engine::Task<> DownloadAssets(int loadingJobID, float maximumLoadingJobProgress) override {
        co_await Tavrek::Utility::FileSystem::Instance()->DownloadAssets(DownloadKeys(), loadingJobID, maximumLoadingJobProgress);
    }

    // The record of a registered name, its asset loaded on the first call; none when the name
    // was never registered. The pointer stays valid while nothing more is registered.
    engine::Task<TAssetObj*> Get(std::string name) {
        auto it = std::find_if(m_loadedAssets.begin(), m_loadedAssets.end(), [&](const TAssetObj& a) { return a.name == name; });
        if (it == m_loadedAssets.end()) co_return nullptr;
        const size_t at = static_cast<size_t>(it - m_loadedAssets.begin());
        if (!it->asset) {
            TAssetType loaded = co_await LoadContent(it->assetKey);
            if (loaded) CreateAsset(m_loadedAssets[at], std::move(loaded));
        }
        co_return &m_loadedAssets[at];
    }

    virtual void CreateAsset(TAssetObj& obj, TAssetType asset) = 0;
    virtual void OnPlotExecute(Plot& plot) = 0;

protected:
    void Awake() override {
        subscription_ = StoryHandler::Instance()->onPlotExecute.Add([this](Plot& plot) { OnPlotExecute(plot); }, this);
        m_loadedAssets.clear();
        m_keys.clear();
    }
    void OnDestroy() override {
        if (StoryHandler::HasInstance()) StoryHandler::Instance()->onPlotExecute.Remove(subscription_);
        Tavrek::Utility::SceneSingleton<TSingleton>::OnDestroy();
    }
    // The addressable content system's load of one key (none until the content system is wired).
    virtual engine::Task<TAssetType> LoadContent(std::string) { co_return TAssetType{}; }
    // The addressable load of a key as the registry's content; none when the catalogue does not
    // list it (its download already warned) or the load fails (an error).
    static engine::Task<TAssetType> LoadAddressable(std::string key, engine::ContentKind kind) {
        if (!engine::Addressables::Exists(key)) co_return TAssetType{};
        auto op = engine::Addressables::LoadAssetAsync(key, kind);
        co_await op->Task();
        if (op->Status() != engine::AsyncOperationStatus::Succeeded) {
            engine::Debug::LogError("Cannot load story asset " + key + ": " + op->OperationException());
            co_return TAssetType{};
        }
        co_return op->template Result<typename TAssetType::element_type>();
    }

    // Until a registry plays its rows, its own rows pass straight on.
    void PassOwnRow(Plot& plot, const char* keyword) {
        plot.Line = ChoiceVarFunction::ReturnPlotLine(plot.Line, StoryHandler::Instance()->bookId());
        if (plot.IsCommand() && plot.Keyword() == keyword) StoryHandler::Instance()->NextPlot(1);
    }

private:
    static void AddOnce(std::vector<std::string>& names, const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    // The name as it reads when its one token names an option never stored.
    static std::string MissingOptionName(const std::string& name) {
        const size_t close = name.find('}');
        const size_t open = close == std::string::npos ? std::string::npos : name.rfind('{', close);
        if (open == std::string::npos) return {};
        return name.substr(0, open) + "Ken" + name.substr(close + 1);
    }
    void Add(const std::string& name) {
        if (std::find(m_keys.begin(), m_keys.end(), name) != m_keys.end()) return;
        engine::Debug::Log("Register : " + name);
        TAssetObj record;
        record.name = name;
        record.assetKey = name;
        m_loadedAssets.push_back(std::move(record));
        m_keys.push_back(name);
    }
    std::vector<std::string> m_notAssets;
    int subscription_ = 0;
};

}  // namespace Tavrek::Story
