#pragma once
// A page listing the records of one collection as tiles (UIDocument components), and a tile.
// Init makes the page's view group opaque, interactive and blocking input; the subclasses set
// the collection and fetch. Tiles are new objects under the page holding a TTile component.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/Engine.h"
#include "engine/core/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/RectTransform.h"

template <class TDocument>
class UIDocument : public engine::Component {
public:
    std::shared_ptr<TDocument> document;
    virtual void Init(std::shared_ptr<TDocument> record) { document = std::move(record); }
};

template <class TCollection, class TDocument>
class UICollection : public engine::Component {
public:
    std::shared_ptr<TCollection> collection;
    bool m_fetchOnAwake = true;
    // Tiles in reverse order of the collection.
    bool m_reverse = false;
    std::vector<engine::Ref<UIDocument<TDocument>>> m_uiDocuments;

    virtual void Init(std::vector<std::any> param) {
        (void)param;
        if (auto* group = GetComponent<engine::CanvasGroup>()) {
            group->SetAlpha(1.f);
            group->interactable = true;
            group->blocksRaycasts = true;
        }
    }
    virtual engine::Task<> Fetch(std::vector<std::string> populates) {
        ClearTiles();
        if (!collection) co_return;
        co_await collection->Fetch(populates);
        if (!collection->documents) co_return;
        if (m_reverse)
            for (auto it = collection->documents->rbegin(); it != collection->documents->rend(); ++it) CreateUIObject(*it);
        else
            for (auto& document : *collection->documents) CreateUIObject(document);
    }
    // A null target stands for the first tile.
    virtual void OnClick(UIDocument<TDocument>* target) { (void)target; }

protected:
    virtual UIDocument<TDocument>* AddTile(engine::GameObject& tile) = 0;

    UIDocument<TDocument>* CreateUIObject(std::shared_ptr<TDocument> record) {
        auto& tile = engine::CreateUIObject(gameObject(), "Tile" + std::to_string(m_uiDocuments.size()));
        auto* ui = AddTile(tile);
        ui->Init(std::move(record));
        m_uiDocuments.emplace_back(ui);
        return ui;
    }
    void ClearTiles() {
        for (auto& tile : m_uiDocuments)
            if (tile) engine::Destroy(tile->gameObject());
        m_uiDocuments.clear();
    }
};
