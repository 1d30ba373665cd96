#pragma once
#include <string>
#include <vector>

#include "game/foundation/titledata/MessageType.h"
#include "game/foundation/titledata/TitleDataTable.h"

// In-game mail (title data "MessageData").
class MessageDataScriptableObject {
public:
    struct RewardData {
        std::string rewardID;  // a mail reward name such as "diamonds"
        int Amont = 0;
    };

    struct MessageData {
        std::string MessageID;
        ::MessageType::Type MessageType{};  // 0 when the type text names no kind
        std::vector<std::string> Title;
        std::vector<std::string> DescripitionShort;
        std::vector<std::string> Description;
        std::vector<RewardData> RewardDatas;
        std::string StartDate;
        std::string EndDate;  // empty or "null" means no end date
        bool IsDestory = false;

        // A reward cell that fails to parse is logged and keeps the rewards read before it;
        // any other malformed cell throws.
        static MessageData FromRow(const TitleDataTable::Row& row);
    };

    std::vector<MessageData> MessageDataList;
};
