#include "platform/backend/local/CardGrowthFunctions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/text/Numbers.h"
#include "platform/backend/local/BackendFailure.h"
#include "platform/backend/local/CloudScriptContext.h"
#include "platform/backend/local/LocalContent.h"
#include "platform/backend/local/PlayerInventory.h"

namespace platform::backend {
namespace {

struct LevelRow {
    int level = 0;
    int exp = 0;
    int coin = 0;
    int elementMaterial = 0;
    int universalMaterial = 0;
    float eachLevelStrengthen = 0;
    float bonusStrengthen = 0;

    bool HasCost() const { return coin > 0 || elementMaterial > 0 || universalMaterial > 0; }
};

struct Potion {
    const char* itemId;
    int exp;
};
constexpr std::array<Potion, 3> kPotions{{{"item_exps", 500}, {"item_expm", 2500}, {"item_expl", 10000}}};

constexpr std::array<std::pair<const char*, const char*>, 5> kElementMaterials{{{"Fire", "item_firematerial"},
    {"Water", "item_watermaterial"}, {"Earth", "item_earthmaterial"}, {"Light", "item_lightmaterial"},
    {"Dark", "item_darkmaterial"}}};

[[noreturn]] void Refuse(PlayFabErrorCode code, const std::string& function, const std::string& message) {
    throw BackendFailure(code, function + ": " + message, {{function, {message}}});
}

Json TitleTable(CloudScriptContext& context, const std::string& function, const std::string& key) {
    auto text = context.content().TitleData(key);
    Json table = text ? Json::parse(*text, nullptr, false) : Json();
    if (!table.is_array()) Refuse(PlayFabErrorCode::InternalServerError, function, "no title data " + key);
    return table;
}

int IntField(const Json& row, const char* name) {
    auto it = row.find(name);
    return it != row.end() && it->is_number() ? it->get<int>() : 0;
}

float FloatField(const Json& row, const char* name) {
    auto it = row.find(name);
    return it != row.end() && it->is_number() ? static_cast<float>(it->get<double>()) : 0.0f;
}

class LevelTable {
public:
    LevelTable(CloudScriptContext& context, const std::string& function) {
        for (const auto& row : TitleTable(context, function, "CardLevelData")) {
            if (!row.is_object()) continue;
            rows_.push_back({IntField(row, "Level"), IntField(row, "EXP"), IntField(row, "Coin"),
                             IntField(row, "Element Material"), IntField(row, "Universal Material"),
                             FloatField(row, "Each Level Strengthen"), FloatField(row, "Bonus Stengthen")});
        }
    }

    const LevelRow* Row(int level) const {
        auto it = std::find_if(rows_.begin(), rows_.end(), [&](const LevelRow& row) { return row.level == level; });
        return it == rows_.end() ? nullptr : &*it;
    }

    // The rank-up at this level is due: a gate (10 .. 100) whose row has a cost, not yet passed.
    bool GateBlocks(int level, int rank) const {
        const LevelRow* row = Row(level);
        return level >= 10 && level <= 100 && level % 10 == 0 && row && row->HasCost() && rank < level / 10;
    }

    // The same sum the client's stats use.
    float Strengthen(int level, bool ascension) const {
        float s = 0;
        for (const auto& row : rows_) {
            if (row.level <= level) s += row.eachLevelStrengthen;
            if (row.bonusStrengthen > 0 && ((row.level == level && ascension) || row.level < level))
                s += row.bonusStrengthen;
        }
        return s;
    }

private:
    std::vector<LevelRow> rows_;
};

struct CardRecord {
    std::string element;
    int hp = 0;
    int atk = 0;
};

CardRecord CardInfo(CloudScriptContext& context, const std::string& function, const std::string& cardId) {
    for (const auto& row : TitleTable(context, function, "CardInfoData")) {
        if (!row.is_object() || row.value("CardID", Json()) != cardId) continue;
        auto element = row.find("ElementType");
        return {element != row.end() && element->is_string() ? element->get<std::string>() : "",
                IntField(row, "HP"), IntField(row, "ATK")};
    }
    Refuse(PlayFabErrorCode::ItemNotFound, function, cardId + " has no card record");
}

std::string TextArgument(const Json& argument, const std::string& function, const char* name) {
    auto it = argument.find(name);
    if (it == argument.end() || !it->is_string() || it->get<std::string>().empty())
        Refuse(PlayFabErrorCode::InvalidParams, function, fmt::format("\"{}\" must be a card id", name));
    return it->get<std::string>();
}

int IntArgument(const Json& argument, const std::string& function, const char* name) {
    auto it = argument.find(name);
    if (it == argument.end() || !it->is_number_integer() || *it < 0 || *it > INT32_MAX)
        Refuse(PlayFabErrorCode::InvalidParams, function, fmt::format("\"{}\" must be a whole number from 0", name));
    return it->get<int>();
}

double NumberArgument(const Json& argument, const std::string& function, const char* name) {
    auto it = argument.find(name);
    if (it == argument.end() || !it->is_number())
        Refuse(PlayFabErrorCode::InvalidParams, function, fmt::format("\"{}\" must be a number", name));
    return it->get<double>();
}

// The card's instance and its progress.
struct OwnedCard {
    std::string instanceId;
    int level = 0;
    int exp = 0;
    int rank = 0;
};

OwnedCard FindCard(CloudScriptContext& context, const std::string& function, const std::string& cardId) {
    if (!context.content().IsCard(cardId)) Refuse(PlayFabErrorCode::ItemNotFound, function, cardId + " is not a card");
    auto item = context.inventory().FindItem(cardId);
    if (!item) Refuse(PlayFabErrorCode::ItemNotFound, function, "the player does not own " + cardId);
    auto number = [&](const char* key) {
        auto it = item->CustomData.find(key);
        int value = 0;
        if (it == item->CustomData.end() || !engine::TryParseInt(it->second, value))
            Refuse(PlayFabErrorCode::InternalServerError, function, fmt::format("{} of {} is unreadable", key, cardId));
        return value;
    };
    return {item->ItemInstanceId, number("Card_Level"), number("Card_Exp"), number("Card_Rank")};
}

std::string Mismatch(const char* name, double claimed, double computed) {
    return fmt::format("\"{}\" is {}, the card reaches {}", name, claimed, computed);
}

}  // namespace

Json UpdateCardLevelAndInventory(CloudScriptContext& context, const Json& argument) {
    const std::string function = "updateCardLevelAndInventory";
    if (!argument.is_object()) Refuse(PlayFabErrorCode::InvalidParams, function, "the argument must be an object");
    std::string cardId = TextArgument(argument, function, "cardId");
    int newLevel = IntArgument(argument, function, "newLevel");
    int newExp = IntArgument(argument, function, "newExp");
    double newHp = NumberArgument(argument, function, "newHp");
    double newAtk = NumberArgument(argument, function, "newAtk");
    auto used = argument.find("expUsed");
    if (used == argument.end() || !used->is_object())
        Refuse(PlayFabErrorCode::InvalidParams, function, "\"expUsed\" must map potion ids to counts");
    int64_t added = 0;
    std::array<int, kPotions.size()> counts{};
    for (const auto& entry : used->items()) {
        const std::string& itemId = entry.key();
        const Json& count = entry.value();
        auto potion = std::find_if(kPotions.begin(), kPotions.end(), [&](const Potion& p) { return itemId == p.itemId; });
        if (potion == kPotions.end())
            Refuse(PlayFabErrorCode::InvalidParams, function, itemId + " is not an experience potion");
        if (!count.is_number_integer() || count < 0 || count > 1000000)
            Refuse(PlayFabErrorCode::InvalidParams, function, "the count of " + itemId + " must be a whole number from 0");
        counts[potion - kPotions.begin()] = count.get<int>();
        added += int64_t{count.get<int>()} * potion->exp;
    }
    if (added == 0) Refuse(PlayFabErrorCode::InvalidParams, function, "no potion used");

    OwnedCard card = FindCard(context, function, cardId);
    LevelTable table(context, function);
    if (!table.Row(card.level))
        Refuse(PlayFabErrorCode::InvalidParams, function, fmt::format("level {} is not in the level table", card.level));
    if (table.GateBlocks(card.level, card.rank))
        Refuse(PlayFabErrorCode::InvalidParams, function,
               fmt::format("{} waits at the rank gate of level {}: rank up first", cardId, card.level));
    if (!table.Row(card.level + 1))
        Refuse(PlayFabErrorCode::InvalidParams, function, fmt::format("{} is at the highest level", cardId));

    for (size_t i = 0; i < kPotions.size(); ++i) {
        if (counts[i] > 0) context.inventory().ChangeItemCount(kPotions[i].itemId, -int64_t{counts[i]});
    }
    int level = card.level;
    int64_t exp = int64_t{card.exp} + added;
    for (const LevelRow* row = table.Row(level); row;) {
        const LevelRow* next = table.Row(level + 1);
        if (!next || table.GateBlocks(level, card.rank)) {
            exp = std::min<int64_t>(exp, std::max(row->exp - 1, 0));
            break;
        }
        if (exp < row->exp) break;
        exp -= row->exp;
        ++level;
        row = next;
    }
    if (newLevel != level) Refuse(PlayFabErrorCode::InvalidParams, function, Mismatch("newLevel", newLevel, level));
    if (newExp != exp) Refuse(PlayFabErrorCode::InvalidParams, function, Mismatch("newExp", newExp, double(exp)));
    CardRecord info = CardInfo(context, function, cardId);
    float factor = 1.0f + table.Strengthen(level, card.rank == level / 10);
    double hp = std::floor(factor * static_cast<float>(info.hp));
    double atk = std::floor(factor * static_cast<float>(info.atk));
    if (newHp != hp) Refuse(PlayFabErrorCode::InvalidParams, function, Mismatch("newHp", newHp, hp));
    if (newAtk != atk) Refuse(PlayFabErrorCode::InvalidParams, function, Mismatch("newAtk", newAtk, atk));

    context.inventory().UpdateCustomData(
        card.instanceId, {{"Card_Level", std::to_string(level)}, {"Card_Exp", std::to_string(exp)}}, {});
    context.Log(fmt::format("{}: level {} exp {} -> level {} exp {}", cardId, card.level, card.exp, level, exp));
    return Json{{"Message", fmt::format("{} is level {}", cardId, level)}, {"Card_Level", level}, {"Card_Exp", exp}};
}

Json EvolveCard(CloudScriptContext& context, const Json& argument) {
    const std::string function = "evolveCard";
    if (!argument.is_object()) Refuse(PlayFabErrorCode::InvalidParams, function, "the argument must be an object");
    std::string cardId = TextArgument(argument, function, "cardId");
    int currentLevel = IntArgument(argument, function, "currentLevel");
    int coinCost = IntArgument(argument, function, "coinCost");
    int elementCost = IntArgument(argument, function, "elementMaterialCost");
    int universalCost = IntArgument(argument, function, "universalMaterialCost");

    OwnedCard card = FindCard(context, function, cardId);
    if (currentLevel != card.level)
        Refuse(PlayFabErrorCode::InvalidParams, function,
               fmt::format("{} is level {}, not {}", cardId, card.level, currentLevel));
    LevelTable table(context, function);
    if (!table.GateBlocks(card.level, card.rank))
        Refuse(PlayFabErrorCode::InvalidParams, function,
               fmt::format("{} has no rank-up due at level {} (rank {})", cardId, card.level, card.rank));
    const LevelRow& row = *table.Row(card.level);
    if (coinCost != row.coin || elementCost != row.elementMaterial || universalCost != row.universalMaterial)
        Refuse(PlayFabErrorCode::InvalidParams, function,
               fmt::format("the rank-up at level {} costs {} coins, {} element and {} universal material", row.level,
                           row.coin, row.elementMaterial, row.universalMaterial));
    CardRecord info = CardInfo(context, function, cardId);
    auto material = std::find_if(kElementMaterials.begin(), kElementMaterials.end(),
                                 [&](const auto& entry) { return info.element == entry.first; });
    if (material == kElementMaterials.end() && row.elementMaterial > 0)
        Refuse(PlayFabErrorCode::InternalServerError, function, cardId + " has no element");

    if (row.coin > 0) context.inventory().ChangeCurrency("CN", -int64_t{row.coin});
    if (row.elementMaterial > 0) context.inventory().ChangeItemCount(material->second, -int64_t{row.elementMaterial});
    if (row.universalMaterial > 0)
        context.inventory().ChangeItemCount("item_universalmaterial", -int64_t{row.universalMaterial});
    int rank = card.level / 10;
    context.inventory().UpdateCustomData(card.instanceId, {{"Card_Rank", std::to_string(rank)}}, {});
    context.Log(fmt::format("{}: rank {} -> {} at level {}", cardId, card.rank, rank, card.level));
    return Json{{"Message", fmt::format("{} is rank {}", cardId, rank)}, {"Card_Rank", rank}};
}

std::map<std::string, CloudScriptFunction> CardGrowthFunctions() {
    return {{"updateCardLevelAndInventory", UpdateCardLevelAndInventory}, {"evolveCard", EvolveCard}};
}

}  // namespace platform::backend
