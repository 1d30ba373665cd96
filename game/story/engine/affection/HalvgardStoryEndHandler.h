#pragma once
// The main story's endings. "@halvgardcharacterstoryend <ending>" records the ending (one of
// aizen, jun, ronin, normal, all, alone, compared lower-cased) as "HalvgardStoryEndSplit_" +
// ending; "normal" also sets the finished-story flag "HalvgardStoryEnd". The gallery-unlock popup
// is told the ending as written, and the story steps on. "@endingspopup" opens the endings popup,
// whose continue button steps on. The split flags are never cleared; "HalvgardStoryEnd" is when
// the book is played again or restarted. Flags are written backed up and read by presence.
#include <string>

#include "engine/core/scene/Component.h"
#include "game/story/engine/dispatch/Plot.h"

class HalvgardStoryEndHandler : public engine::Component {
public:
    static inline HalvgardStoryEndHandler* instance = nullptr;

    static void SaveHalvgardStoryEndSplit(const std::string& str);
    static void SaveHalvgardStoryShortEnd();
    static bool ReadHalvgardStoryEndedSplit(const std::string& str);
    static bool ReadHalvgardStoryAllCharacterEnded();
    static void ClearHalvgardStoryEnd();
    static bool ReadStoryEnded();

    void OnPlotExecute(Tavrek::Story::Plot& plot);

protected:
    void Awake() override;
    void OnDestroy() override;
};
