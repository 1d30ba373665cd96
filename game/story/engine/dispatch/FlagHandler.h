#pragma once
// Story flags: "@flag" sets bookId_Flag_<Line> to 1, "@clearflag" to 0 (backed up); GetFlag is
// true only for 1.
#include <string>

#include "game/foundation/startup/SceneSingleton.h"
#include "game/story/engine/dispatch/Plot.h"

namespace Tavrek::Story {

class FlagHandler : public Tavrek::Utility::SceneSingleton<FlagHandler> {
public:
    void OnPlotExecute(Plot& plot);
    bool GetFlag(const std::string& flag) const;

protected:
    void Awake() override;
};

}  // namespace Tavrek::Story
