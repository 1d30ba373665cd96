/*
 * Builds the title scene: the managers for sound, language, loading, network, accounts and
 * content, followed by the title page and the main flow. Each builder creates an object, adds its
 * component and fills the component's fields with the UI parts made beside it, so buttons call
 * straight back into their manager. Content files are read during the build, and a missing one is
 * logged while the build goes on. The managers come before the title page, whose version label is
 * in turn needed by the version manager at the end.
 */
#include "game/scenes/title/TitleScene.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/Resources.h"
#include "engine/headless/ScreenHint.h"
#include "engine/io/FileUtil.h"
#include "engine/json/JsonParse.h"
#include "engine/media/animation/Animator.h"
#include "engine/media/animation/AnimatorController.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/text/Text.h"
#include "game/catalogue/AddressableAtHomeHandler.h"
#include "game/catalogue/BookCoverManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/language/LanguageController.h"
#include "game/foundation/startup/AddressDeleteManager.h"
#include "game/foundation/startup/CacheSystem.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/MiscAssetsBundleManager.h"
#include "game/foundation/startup/TextureManager.h"
#include "game/foundation/story/SystemController.h"
#include "game/foundation/language/HashTagManager.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/player/PlayFabLogInManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/startup/VersionManager.h"
#include "game/home/PopupDeviceTimeInvalid.h"
#include "game/home/PopupError.h"
#include "game/scenes/kit/SceneKit.h"
#include "game/services/AdMobManager.h"
#include "game/services/AdScreens.h"
#include "game/services/FacebookAnalyticsManager.h"
#include "game/services/PlayFabAnalyticsManager.h"
#include "game/services/EncryptFile.h"
#include "game/services/FirebaseManager.h"
#include "game/scenes/chat/AIChatScene.h"

namespace game {
namespace {

using engine::GameObject;
using kit::Area;
using kit::ButtonWith;
using kit::ChildCanvas;
using kit::Label;
using kit::PopupWindow;
using kit::Rect;
using kit::Translated;
using Json = nlohmann::json;

// Sorting orders: the title page below the loading screen, the popups above both.
constexpr int kTitleOrder = 0;
constexpr int kLoadingOrder = 50;
constexpr int kLanguageOrder = 60;
// Popups with the plain value share a level; the builders add to it where one must cover another.
// The forced update uses 101, the general error 102 and the unreadable-data popup 103, so the last
// of these covers the rest.
constexpr int kPopupOrder = 100;

// Language buttons of the selection panel: index and label.
const std::vector<std::pair<int, const char*>> kLanguages{{0, "English"}, {1, "Português"}, {2, "Español"},
                                                           {3, "Français"}, {4, "Deutsch"},  {14, "العربية"}};
// Has to be larger than the highest index in kLanguages, now 14, because BuildLanguage uses the
// language index as a position in a list of this size.
constexpr int kLanguageSlots = 15;

// Reads the loading tips into one list per language. The position in the result is the position in
// the file, and an empty result means that the file could not be used.
std::vector<SceneController::TipList> LoadTips() {
    std::vector<SceneController::TipList> lists;
    auto text = engine::Resources::LoadText("LoadingTips");
    // Without text the value is a default Json, which is null and not an array, so a missing file
    // and a file of the wrong shape end in the same error branch.
    Json json = text ? engine::TryParseJson(*text) : Json();
    if (!json.is_array()) {
        engine::Debug::LogError("Title scene: the loading tips are missing or not a list per language");
        return lists;
    }
    for (const auto& language : json) {
        SceneController::TipList list;
        if (language.is_array())
            for (const auto& tip : language)
                if (tip.is_string()) list.tipsText.push_back(tip.get<std::string>());
        // The list is added even if the entry was not an array, to keep later languages at their
        // places. An input of [["a"], null, ["b"]] gives lists of 1, 0 and 1 tips, and the third
        // language still finds its own.
        lists.push_back(std::move(list));
    }
    return lists;
}

// Turns the sound table into Sound entries. The mixer is passed in because every sound asks it for
// its group by name, so it has to exist before the table is read.
std::vector<Sound> LoadSounds(engine::AudioMixer& mixer) {
    std::vector<Sound> sounds;
    const std::string path = engine::FileUtil::Combine(engine::Resources::ContentRoot(), "audio/SoundTable.json");
    auto text = engine::FileUtil::ReadAllText(path);
    Json json = text ? engine::TryParseJson(*text) : Json();
    if (!json.is_array()) {
        engine::Debug::LogError("Title scene: the sound table " + path + " is missing or not a list");
        return sounds;
    }
    for (const auto& row : json) {
        // The checks run from left to right and their order matters: row is const, and the
        // library's const operator[] must not be given a key that is absent. A row without a
        // usable name is skipped without a message, and the rows after it are still read.
        if (!row.is_object() || !row.contains("name") || !row["name"].is_string()) continue;
        Sound sound;
        sound.sName = row["name"].get<std::string>();
        // Apart from the name, a row may leave out its fields. One that holds just a name becomes
        // a clip of length 0 in the "SFX" group with volume and pitch 1, not looping and not
        // playing on awake.
        sound.sClip = std::make_shared<engine::AudioClip>(sound.sName, row.value("length", 0.f));
        sound.sAudioMixerGroup = mixer.Group(row.value("group", std::string("SFX")));
        sound.sVolume = row.value("volume", 1.f);
        sound.sPitch = row.value("pitch", 1.f);
        sound.sLoop = row.value("loop", false);
        sound.sPlayOnAwake = row.value("playOnAwake", false);
        sounds.push_back(std::move(sound));
    }
    return sounds;
}

// The mixer is created first, then its two volume parameters are exposed, and the sounds are
// loaded last because they take their groups from it.
void BuildAudio(engine::Scene& scene) {
    auto& manager = scene.CreateObject("AudioManager").AddComponent<AudioManager>();
    manager.masterMixer = std::make_shared<engine::AudioMixer>("MasterMixer");
    manager.masterMixer->ExposeParameter("BGMVolume", 0);
    manager.masterMixer->ExposeParameter("SFXVolume", 0);
    manager.sounds = LoadSounds(*manager.masterMixer);
}

// Creates the language manager with its translation table and the selection panel. The manager
// sits on the outer object and the panel on a child canvas that starts inactive, so hiding the
// panel leaves the manager's object active.
void BuildLanguage(engine::Scene& scene) {
    auto& object = scene.CreateObject("MultiLanguageManager");
    auto& manager = object.AddComponent<MultiLanguageManager>();
    if (auto table = engine::Resources::LoadText("TranslationTable")) manager.dataCsv = *table;
    else engine::Debug::LogError("Title scene: the translation table is missing");

    auto& canvas = ChildCanvas(object, "LangSettingCanvas", kLanguageOrder);
    canvas.SetActive(false);
    manager.langSettingCanvas = &canvas;
    auto& panel = PopupWindow(canvas, "Window", "Language_Panel_Title", "");
    // Slots follow the language index, not the row. With the present list, slots 0 to 4 and 14 get
    // a mark and slots 5 to 13 keep their initial empty value, so readers of the list have to
    // expect gaps.
    manager.ImageContainer.resize(kLanguageSlots);
    // The rows share 60% of the panel height. Six languages give 0.1 each: the first row spans 0.7
    // down to 0.6 and the last 0.2 down to 0.1, just above the close button, which ends at 0.09.
    // More languages make the rows thinner and do not push them into the button.
    const float rowHeight = 0.6f / static_cast<float>(kLanguages.size());
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        const auto [index, name] = kLanguages[i];
        const float top = 0.7f - rowHeight * static_cast<float>(i);
        auto& row = Area(panel, std::string("Language_") + std::to_string(index), {0.1f, top - rowHeight}, {0.9f, top});
        row.AddComponent<engine::Image>().color = {1, 1, 1, 1};
        auto& button = row.AddComponent<engine::Button>();
        // The index is copied into the handler, so each button keeps its own number after the loop
        // has moved on. Arabic sits in the sixth row but passes 14. The manager is captured by
        // reference and has to live as long as the button.
        button.onClick.Add([&manager, language = index] { manager.ButtonSelectLanguage(language); });
        Label(row, "Name", {0.15f, 0}, {1, 1}, 40, name);
        auto& mark = Area(row, "Selected", {0.02f, 0.2f}, {0.12f, 0.8f});
        mark.AddComponent<engine::Image>().color = {0.2f, 0.7f, 0.3f, 1.f};
        // The marks start hidden, so no language looks chosen until the manager turns one on
        // through ImageContainer.
        mark.SetActive(false);
        manager.ImageContainer[static_cast<size_t>(index)] = &mark;
    }
    ButtonWith(panel, "CloseButton", {0.3f, 0.01f}, {0.7f, 0.09f}, "Language_Panel_Close")
        .onClick.Add([&manager] { manager.ButtonEnableLangSettingCanvas(false); });
}

// Builds the loading screen and gives SceneController a pointer to each part it updates. The
// controller sits on the outer object while the screen below it starts inactive, so the
// controller's object stays active when nothing is loading.
void BuildLoadingScreen(engine::Scene& scene) {
    auto& object = scene.CreateObject("SceneController");
    auto& controller = object.AddComponent<SceneController>();
    controller.tipTextContent = LoadTips();

    auto& screen = ChildCanvas(object, "LoadingScreen", kLoadingOrder);
    screen.SetActive(false);
    controller.loadingScreen = &screen;
    // One group on the screen's top object lets the whole screen be faded as a unit instead of
    // part by part.
    controller.loadingScreenCanvasGroup = &screen.AddComponent<engine::CanvasGroup>();
    Area(screen, "Background", {0, 0}, {1, 1}).AddComponent<engine::Image>().color = {0.1f, 0.08f, 0.15f, 1.f};
    controller.loadingScreenSpine = &Area(screen, "Figure", {0.3f, 0.45f}, {0.7f, 0.75f});

    auto& bar = Area(screen, "ProgressBar", {0.1f, 0.2f}, {0.9f, 0.23f});
    bar.AddComponent<engine::Image>().color = {0.3f, 0.3f, 0.3f, 1.f};
    auto& fill = Area(bar, "Fill", {0, 0}, {1, 1});
    fill.AddComponent<engine::Image>().color = {0.95f, 0.75f, 0.3f, 1.f};
    auto& slider = bar.AddComponent<engine::Slider>();
    // The fill is a child that spans the whole bar, and the slider resizes it to show its value.
    slider.fillRect = &Rect(fill);
    // The bar just shows progress, so the player must not be able to drag it.
    slider.interactable = false;
    controller.progressBar = &slider;
    controller.progressPercentageText = &Label(screen, "Percentage", {0.1f, 0.24f}, {0.9f, 0.28f}, 36);
    controller.statusText = &Label(screen, "Status", {0.1f, 0.15f}, {0.9f, 0.19f}, 36);
    controller.tipsText = &Label(screen, "Tips", {0.08f, 0.04f}, {0.92f, 0.13f}, 32);
    controller.tipsText->wordWrap = true;

    auto& debugPanel = Area(screen, "DebugJobsPanel", {0.05f, 0.5f}, {0.95f, 0.95f});
    debugPanel.AddComponent<engine::Image>().color = {0, 0, 0, 0.8f};
    controller.debugJobsDetailsPanelText = &Label(debugPanel, "Text", {0, 0}, {1, 1}, 28);
    // The panel overlaps the figure in the middle of the screen and starts hidden. Its text field
    // is wired all the same, so it can be written before the panel is shown.
    debugPanel.SetActive(false);
    controller.debugJobsDetailsPanelObj = &debugPanel;
}

// Builds the connection popup. The manager gets both the Canvas component and the window below it,
// and its retry button calls back into the same manager.
void BuildNoInternetPopup(engine::Scene& scene) {
    auto& object = scene.CreateObject("InternetManager");
    auto& manager = object.AddComponent<InternetManager>();
    auto& canvasObject = ChildCanvas(object, "NoInternetPopup", kPopupOrder);
    auto& canvas = *canvasObject.GetComponent<engine::Canvas>();
    // Here the Canvas component is disabled and the object stays active, unlike the popups that
    // hide a container with SetActive(false). Code that shows this popup has to enable the
    // component; activating the object would change nothing.
    canvas.SetEnabled(false);
    manager.canvas_NoInternetPopup = &canvas;
    auto& window = Area(canvasObject, "Window", {0, 0}, {1, 1});
    manager.noInternetPopupWindow = &window;
    auto& panel = PopupWindow(window, "Popup", "Popup_NoInternet_Title", "Popup_NoInternet_Body", kit::theme::PopupKind::Error);
    ButtonWith(panel, "RetryButton", {0.3f, 0.05f}, {0.7f, 0.25f}, "Popup_NoInternet_Retry")
        .onClick.Add([&manager] { manager.ButtonRetry(); });
}

// Takes the version label from the caller because it belongs to the title page, not to this
// manager's own popup. The popup is hidden by disabling its Canvas, as in BuildNoInternetPopup,
// and lies one level above the plain popups.
void BuildVersion(engine::Scene& scene, engine::Text& versionText) {
    auto& object = scene.CreateObject("VersionManager");
    auto& manager = object.AddComponent<VersionManager>();
    manager.versionText = &versionText;
    auto& canvasObject = ChildCanvas(object, "ForceUpdatePopup", kPopupOrder + 1);
    auto& canvas = *canvasObject.GetComponent<engine::Canvas>();
    canvas.SetEnabled(false);
    manager.forceUpdatePopup = &canvas;
    auto& panel = PopupWindow(canvasObject, "Window", "Popup_ForceUpdate_Title", "Popup_ForceUpdate_Body", kit::theme::PopupKind::Error);
    ButtonWith(panel, "UpdateButton", {0.25f, 0.05f}, {0.75f, 0.25f}, "Popup_ForceUpdate_Button")
        .onClick.Add([&manager] { manager.ButtonUpdateNow(); });
}

// Builds the general error, unreadable data and wrong device time popups. Their components sit on
// outer objects and just the containers below are switched off, so the components' own objects
// stay active while their popups are hidden. The restart and retry buttons are handed over as
// pointers without a handler being attached here.
void BuildPopups(engine::Scene& scene) {
    auto& errorObject = scene.CreateObject("PopupError");
    auto& error = errorObject.AddComponent<PopupError>();
    auto& errorCanvas = ChildCanvas(errorObject, "Canvas", kPopupOrder + 2);
    auto& errorContainer = Area(errorCanvas, "GeneralErrorPopup", {0, 0}, {1, 1});
    auto& errorPanel = PopupWindow(errorContainer, "Window", "Popup_GeneralError_Title", "Popup_GeneralError_Body", kit::theme::PopupKind::Error);
    error.restartBtn = &ButtonWith(errorPanel, "RestartButton", {0.3f, 0.05f}, {0.7f, 0.25f}, "Popup_GeneralError_Restart");
    errorContainer.SetActive(false);
    error.generalErrorPopupContainer = &errorContainer;

    // A canvas of its own, one level above the general error, keeps this popup readable if both
    // are open.
    auto& unreadableCanvas = ChildCanvas(errorObject, "DataUnreadableCanvas", kPopupOrder + 3);
    auto& unreadable = Area(unreadableCanvas, "DataUnreadablePopup", {0, 0}, {1, 1});
    auto& unreadablePanel = PopupWindow(unreadable, "Window", "Popup_DataUnreadable_Title", "Popup_DataUnreadable_Body", kit::theme::PopupKind::Error);
    // The detail text has its own strip from 0.27 to 0.4 of the panel height, and the restart
    // button below ends at 0.22. Word wrap keeps a long message inside the panel's width.
    auto& detail = Label(unreadablePanel, "Detail", {0.05f, 0.27f}, {0.95f, 0.4f}, 26);
    detail.wordWrap = true;
    error.dataUnreadableDetailText = &detail;
    error.dataUnreadableRestartBtn =
        &ButtonWith(unreadablePanel, "RestartButton", {0.3f, 0.05f}, {0.7f, 0.22f}, "Popup_GeneralError_Restart");
    unreadable.SetActive(false);
    error.dataUnreadablePopupContainer = &unreadable;

    auto& timeObject = scene.CreateObject("PopupDeviceTimeInvalid");
    auto& deviceTime = timeObject.AddComponent<PopupDeviceTimeInvalid>();
    auto& timeCanvas = ChildCanvas(timeObject, "Canvas", kPopupOrder);
    auto& timeContainer = Area(timeCanvas, "Container", {0, 0}, {1, 1});
    auto& timePanel = PopupWindow(timeContainer, "Window", "Popup_DeviceTime_Title", "Popup_DeviceTime_Body", kit::theme::PopupKind::Error);
    deviceTime.retryBtn = &ButtonWith(timePanel, "RetryButton", {0.25f, 0.05f}, {0.75f, 0.2f}, "Popup_DeviceTime_Retry");
    // A second button for developers, placed between 0.22 and 0.34, just above the retry button
    // that ends at 0.2. Its caption is literal text and not a translation key, so it reads the
    // same in every language.
    auto& debugClose = Area(timePanel, "DebugCloseButton", {0.25f, 0.22f}, {0.75f, 0.34f});
    debugClose.AddComponent<engine::Image>().color = {0.35f, 0.35f, 0.35f, 1.f};
    deviceTime.debugCloseBtn = &debugClose.AddComponent<engine::Button>();
    Label(debugClose, "Text", {0, 0}, {1, 1}, 36, "Continue (developer)");
    timeContainer.SetActive(false);
    deviceTime.container = &timeContainer;
}

// The backend managers: title data, the player's data and the guest login.
void BuildBackendManagers(engine::Scene& scene) {
    scene.CreateObject("PlayFabTitleDataManager").AddComponent<PlayFabTitleDataManager>();
    scene.CreateObject("PlayFabUserDataManager").AddComponent<PlayFabUserDataManager>();
    scene.CreateObject("PlayFabLogInManager").AddComponent<PlayFabLogInManager>();
}

// The file and content caches, the misc data, the cover catalogue and the home download queue
// with its not-enough-storage popup.
void BuildContent(engine::Scene& scene) {
    scene.CreateObject("CacheSystem").AddComponent<Tavrek::Story::CacheSystem>();
    scene.CreateObject("AddressDeleteManager").AddComponent<Tavrek::AddressDeleteManager>();
    scene.CreateObject("TextureManager").AddComponent<TextureManager>();
    scene.CreateObject("BookCoverManager").AddComponent<BookCoverManager>();

    auto& miscObject = scene.CreateObject("MiscAssetsBundleManager");
    auto& misc = miscObject.AddComponent<MiscAssetsBundleManager>();
    // The data component lives on a child object, so it is kept apart from the manager that points
    // to it.
    auto& miscData = miscObject.CreateChild("MiscData").AddComponent<MiscData>();
    auto text = engine::Resources::LoadText("MiscData");
    // The test for text comes first, so FromJson is called just when there is something to read.
    // On failure the error is logged and the component is still handed over below, so the
    // manager's pointer is set either way.
    if (!text || !miscData.FromJson(*text)) engine::Debug::LogError("content/resources/MiscData.json is missing or malformed");
    misc.miscData = &miscData;

    auto& homeObject = scene.CreateObject("AddressableAtHomeHandler");
    auto& home = homeObject.AddComponent<AddressableAtHomeHandler>();
    auto& canvas = ChildCanvas(homeObject, "Canvas", kPopupOrder);
    auto& popup = Area(canvas, "StorageSpaceInsufficientPopup", {0, 0}, {1, 1});
    auto& panel = PopupWindow(popup, "Window", "Popup_StorageSpace_Title", "Popup_StorageSpace_Body", kit::theme::PopupKind::Error);
    // The retry button is stored for the handler, and no click action is attached at this point.
    home.storageSpaceInsufficientPopupBtn = &ButtonWith(panel, "RetryButton", {0.3f, 0.05f}, {0.7f, 0.25f}, "Popup_StorageSpace_Retry");
    popup.SetActive(false);
    home.storageSpaceInsufficientPopupContainer = &popup;
}

// The language page's choices: the selection panel's languages.
std::shared_ptr<Tavrek::Story::LanguageControlObj> LanguageControl() {
    // The bars follow the order of kLanguages and do not carry the language index. Arabic, for
    // example, becomes bar 5 although its index is 14, so a bar's position must not be taken for a
    // language number.
    auto control = std::make_shared<Tavrek::Story::LanguageControlObj>();
    for (const auto& [index, name] : kLanguages) control->languageBars.push_back({nullptr, name, true});
    return control;
}

// The title page; the loading screen's company logo lives here.
engine::Text& BuildTitlePage(engine::Scene& scene, SceneController& controller, MainGameFlow& flow) {
    // Lays out the title page and shares its parts between two owners: the start button, its
    // caption and the user ID go to the main flow, and the logo's animator goes to the loading
    // controller. The version label is returned, since the manager that uses it is created later.
    auto& canvas = engine::CreateCanvas(scene, "TitleCanvas", kTitleOrder);
    Area(canvas, "Background", {0, 0}, {1, 1}).AddComponent<engine::Image>().color = {0.35f, 0.2f, 0.4f, 1.f};
    auto& title = Area(canvas, "GameTitle", {0.05f, 0.58f}, {0.95f, 0.8f}).AddComponent<engine::Image>();
    title.sprite = kit::Art("title_logo");
    title.preserveAspect = true;
    // The title picture is decoration and lets taps pass through.
    title.raycastTarget = false;
    // The logo picture already shows the name, so this label exists for the text view alone.
    Label(title.gameObject(), "Name", {0, 0}, {1, 1}, 96, "Tavrek").textViewOnly = true;
    auto& start = Area(canvas, "StartButton", {0.1f, 0.25f}, {0.9f, 0.3f});
    // A deep plate: the blinking caption still reads on it while dimmed.
    start.AddComponent<engine::Image>().color = kit::palette::kDeep;
    flow.startBtn = &start.AddComponent<engine::Button>();
    // The caption is an object of its own below the button, so the hint gives the button a fixed
    // label that does not depend on the translated text.
    start.AddComponent<engine::ScreenHint>().label = "Start";
    flow.startText = &Translated(start, "StartText", {0, 0}, {1, 1}, 48, "Title_TapToStart");
    flow.startPageUserIDText = &Label(canvas, "UserID", {0.02f, 0.01f}, {0.58f, 0.04f}, 28);

    auto& logo = Area(canvas, "CompanyLogo", {0.25f, 0.4f}, {0.75f, 0.55f});
    auto& studio = logo.AddComponent<engine::Image>();
    studio.sprite = kit::Art("company_logo");
    studio.preserveAspect = true;
    // A two-state machine plays the logo: setting the trigger "PlayCompanyGameLogo" leads from
    // "Hidden" to "Show". No transition leads back, so the trigger alone does not hide the logo
    // again.
    auto logoStates = std::make_shared<engine::AnimatorController>("CompanyGameLogo");
    logoStates->AddState("Hidden", 1.f, true);
    logoStates->AddState("Show", 2.5f, false);
    logoStates->AddParameter("PlayCompanyGameLogo", engine::AnimatorControllerParameterType::Trigger);
    // State and parameter names are matched as text, so the name here has to equal the one passed
    // to AddParameter, and whoever sets the trigger must use the same spelling.
    logoStates->AddTransition("Hidden", "Show").conditions.push_back({engine::AnimatorConditionMode::If, "PlayCompanyGameLogo"});
    auto& animator = logo.AddComponent<engine::Animator>();
    // The animator receives the controller through a shared pointer, so the states can outlive the
    // local variable.
    animator.runtimeAnimatorController = logoStates;
    // The logo lies on the title canvas, but SceneController starts its animation, which is why
    // that controller is a parameter of this function.
    controller.companyGameLogoAnimator = &animator;

    return Label(canvas, "Version", {0.6f, 0.01f}, {0.98f, 0.04f}, 28);
}

}  // namespace

// Builds the whole scene in a fixed order. BuildAudio and BuildLanguage come first, so sound and
// translations are there for what follows, and the title page waits until SceneController and the
// main flow both exist.
void BuildTitleScene(engine::Scene& scene) {
    // Managers first: displays and views created after them find them at creation.
    BuildAudio(scene);
    BuildLanguage(scene);
    scene.CreateObject("HashTagManager").AddComponent<HashTagManager>().hashTags = {
        {"Offline1", {"#romance #fantasy", "#romance #fantasia"}}};
    BuildLoadingScreen(scene);
    BuildNoInternetPopup(scene);
    BuildPopups(scene);
    BuildContent(scene);
    scene.CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
    scene.CreateObject("EncryptFile").AddComponent<EncryptFile>();
    auto& adsObject = scene.CreateObject("AdMobManager");
    adsObject.AddComponent<AdMobManager>();
    // The ad screens are built on the same object that carries AdMobManager, after that component
    // has been added.
    AdScreens::Build(adsObject);
    scene.CreateObject("FacebookAnalyticsManager").AddComponent<FacebookAnalyticsManager>();
    // Player events are written: the local backend records them.
    scene.CreateObject("PlayFabAnalyticsManager").AddComponent<PlayFabAnalyticsManager>().debug = false;
    BuildBackendManagers(scene);
    BuildChatManagers(scene);
    scene.CreateObject("SystemController").AddComponent<SystemController>();
    scene.CreateObject("LanguageController").AddComponent<Tavrek::Story::LanguageController>().languageControlObj =
        LanguageControl();
    // Created last: its Start runs after every manager above has been created.
    auto& flowObject = scene.CreateObject("MainGameFlow");
    auto& flow = flowObject.AddComponent<MainGameFlow>();
    // The lookup is by object name and the result is used without a check, so BuildLoadingScreen
    // must already have run and the name "SceneController" has to stay the same in both places.
    engine::Text& versionText =
        BuildTitlePage(scene, *scene.Find("SceneController")->GetComponent<SceneController>(), flow);
    // Has to follow BuildTitlePage, which supplies the label. VersionManager is therefore created
    // after MainGameFlow, unlike the managers above.
    BuildVersion(scene, versionText);
}

}  // namespace game
