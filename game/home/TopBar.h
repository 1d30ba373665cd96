#pragma once
// Which controls the home screen's top bar shows, and the bars the screens use by name.

struct TopBar {
    bool setting = false;
    bool home = false;
    bool back = false;
    bool faq = false;
    bool watchAd = false;  // only where a rewarded ad of the shop is enabled
    bool diamonds = false;
    bool tickets = false;
    bool stars = false;  // only once the chat has been opened
};

namespace TopBars {
// The home screen: settings, FAQ, the ad button and the three currencies.
inline constexpr TopBar kHome{true, false, false, true, true, true, true, true};
// A page left by its back button, with the three currencies.
inline constexpr TopBar kPage{false, false, true, false, false, true, true, true};
// The same with the home button.
inline constexpr TopBar kPageWithHome{false, true, true, false, false, true, true, true};
// A page with its back button and diamonds only.
inline constexpr TopBar kPageDiamondsOnly{false, false, true, false, false, true, false, false};
// The same with the home button.
inline constexpr TopBar kPageWithHomeDiamondsOnly{false, true, true, false, false, true, false, false};
// A page with its back button and stars only.
inline constexpr TopBar kPageStarsOnly{false, false, true, false, false, false, false, true};
}  // namespace TopBars
