#pragma once
// The record of one asset a chapter names: the name as written, its addressable key (the same
// text) and the content once loaded.
#include <string>

namespace Tavrek::Story {

template <class TAssetType>
class AddressableAsset {
public:
    virtual ~AddressableAsset() = default;
    std::string name;
    std::string assetKey;
    TAssetType asset{};
};

}  // namespace Tavrek::Story
