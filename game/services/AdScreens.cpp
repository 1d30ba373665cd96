/*
 * Builds two hidden canvases, one for an ad and one for the consent form, and matches their
 * visibility to the ad and consent services on each Update. The services own the state: a click
 * only passes the player's choice to the service, and the canvas goes away on an Update that finds
 * the service no longer showing anything.
 */
#include "game/services/AdScreens.h"

#include "engine/core/time/Time.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"
#include "game/scenes/kit/SceneKit.h"
#include "platform/ads/ConsentInformation.h"
#include "platform/ads/MobileAds.h"

namespace kit = game::kit;

namespace {

engine::Button& PlainButton(engine::GameObject& parent, const std::string& name, engine::Vector2 min,
                            engine::Vector2 max, const std::string& caption) {
    auto& go = kit::Area(parent, name, min, max);
    go.AddComponent<engine::Image>().color = kit::palette::kButton;
    auto& button = go.AddComponent<engine::Button>();
    kit::Label(go, "Text", {0, 0}, {1, 1}, 40, caption);
    return button;
}

}  // namespace

AdScreens& AdScreens::Build(engine::GameObject& parent) {
    auto& screens = parent.AddComponent<AdScreens>();

    auto& ad = kit::ChildCanvas(parent, "AdvertisementCanvas", kSortingOrder);
    auto& adPage = kit::Area(ad, "Page", {0, 0}, {1, 1});
    adPage.AddComponent<engine::Image>().color = {0.1f, 0.1f, 0.12f, 1.f};
    kit::Label(adPage, "Title", {0.1f, 0.55f}, {0.9f, 0.65f}, 64, "Advertisement");
    auto& close = PlainButton(adPage, "Close", {0.7f, 0.9f}, {0.95f, 0.96f}, "Close");
    // The lambda refers to the component on parent, not to a local of Build, so it stays usable
    // after Build returns for as long as the component exists.
    close.onClick.Add([&screens] { screens.OnClick_Close(); }, &screens);
    screens.adCanvas = &ad;
    screens.closeControl = &close.gameObject();
    // Both canvases start inactive, which matches services that show nothing; Update then acts
    // only on a difference.
    ad.SetActive(false);

    // One step above the ad canvas, 201 against 200, so the form is in front if both are up.
    auto& consent = kit::ChildCanvas(parent, "ConsentFormCanvas", kSortingOrder + 1);
    auto& backdrop = kit::Area(consent, "Backdrop", {0, 0}, {1, 1});
    backdrop.AddComponent<engine::Image>().color = kit::palette::kBackdrop;
    auto& panel = kit::Area(backdrop, "Panel", {0.08f, 0.3f}, {0.92f, 0.7f});
    panel.AddComponent<engine::Image>().color = kit::palette::kPanel;
    kit::Label(panel, "Title", {0.05f, 0.8f}, {0.95f, 0.95f}, 52, "Your privacy");
    kit::Label(panel, "Body", {0.05f, 0.4f}, {0.95f, 0.8f}, 36,
               "This app and its partners ask for your consent to store and use data on your device to show "
               "ads and measure them.");
    PlainButton(panel, "Consent", {0.08f, 0.08f}, {0.46f, 0.3f}, "Consent")
        .onClick.Add([&screens] { screens.OnClick_Consent(true); }, &screens);
    PlainButton(panel, "DoNotConsent", {0.54f, 0.08f}, {0.92f, 0.3f}, "Do not consent")
        .onClick.Add([&screens] { screens.OnClick_Consent(false); }, &screens);
    screens.consentCanvas = &consent;
    consent.SetActive(false);
    return screens;
}

void AdScreens::Update() {
    const bool adShown = static_cast<bool>(platform::ads::MobileAds::Instance().Showing());
    // Runs on both edges, when an ad appears and when it goes. Each time the timer restarts and
    // Close is hidden, so the next ad does not open with the control of the last one.
    if (adCanvas && adCanvas->activeSelf() != adShown) {
        adCanvas->SetActive(adShown);
        shownFor_ = 0;
        if (closeControl) closeControl->SetActive(false);
    }
    if (adShown) {
        // Unscaled time keeps the countdown going when the game's time scale is zero.
        shownFor_ += engine::Time::unscaledDeltaTime();
        if (closeControl && shownFor_ >= kCloseAfterSeconds && !closeControl->activeSelf())
            closeControl->SetActive(true);
    }
    const bool formShown = platform::ads::ConsentInformation::Instance().IsFormShowing();
    if (consentCanvas && consentCanvas->activeSelf() != formShown) consentCanvas->SetActive(formShown);
}

void AdScreens::OnClick_Close() { platform::ads::MobileAds::Instance().CloseShowing(); }

void AdScreens::OnClick_Consent(bool consent) { platform::ads::ConsentInformation::Instance().AnswerForm(consent); }
