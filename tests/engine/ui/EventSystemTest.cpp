/*
 * Drives simulated touches, keys and typing through the event system and checks which handler
 * receives them. Input is queued through InputSimulator and takes effect as RunFrames advances, so
 * the tests read counters and journals after the frames have run. The fixture puts a button on a
 * panel that fills the canvas, and a probe on the panel records what the button does not take.
 * Further small components record hovering and keys, pass drags upward, or destroy their own
 * object in the middle of an event.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/time/Time.h"
#include "engine/media/BoxCollider2D.h"
#include "engine/media/Camera.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/Input.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/events/InputSimulator.h"
#include "engine/ui/widgets/Mask.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/text/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::InputSimulator;
using engine::PointerEventData;

// Records the pointer events it handles.
struct Probe : engine::Component,
               engine::IPointerClickHandler,
               engine::IPointerDownHandler,
               engine::IPointerUpHandler,
               engine::IInitializePotentialDragHandler,
               engine::IBeginDragHandler,
               engine::IDragHandler,
               engine::IEndDragHandler {
    // Event names in the order they arrived. Tests compare the whole list, so an extra or
    // misplaced event fails them too.
    std::vector<std::string> events;
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnInitializePotentialDrag(PointerEventData&) override { events.push_back("potential"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override {
        // Runs of drags collapse into one entry, so the expected lists do not depend on how many
        // frames a drag moves for: six moves in a row still give a single "drag".
        if (events.empty() || events.back() != "drag") events.push_back("drag");
    }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
    int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
};

// Scene shared by the tests: canvas, then a 1080 x 1920 panel with a Probe, then the button on
// top. The button spans x 440 to 640 and y 900 to 1020, so its centre is {540, 960}, the point
// that many drags and taps below start from.
class EventSystemTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Reset here and not just at the declaration, because the table test below calls SetUp
        // again on the same fixture object.
        clicks = 0;
        panel = &Box(*canvas, "Panel", {0, 0, 1080, 1920});
        parentProbe = &panel->AddComponent<Probe>();
        buttonObject = &Box(*panel, "Button", {440, 900, 200, 120});
        button = &buttonObject->AddComponent<engine::Button>();
        button->onClick.Add([this] { ++clicks; });
    }

    engine::GameObject* panel = nullptr;
    Probe* parentProbe = nullptr;
    engine::GameObject* buttonObject = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(EventSystemTest, ATapReachesWhatIsTopMostAndHandlesIt) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int buttonClicks, parentClicks;
    };
    // Reads canvas when it is called, not when it is defined, so it builds on the scene of the
    // current round.
    auto overlay = [this]() -> engine::GameObject& { return Box(*canvas, "Overlay", {0, 0, 1080, 1920}); };
    // The arrange functions are stored before the loop rebuilds the scene. They reach panel,
    // button and canvas through this and so see the newest objects; pointers copied here would
    // dangle after the first TearDown.
    const std::vector<Case> cases = {
        {"nothing in the way", [] {}, 1, 0},
        {"the button component disabled: the tap drops to the parent",
         [this] { button->SetEnabled(false); }, 0, 1},
        {"not interactable: the button takes the tap and does nothing",
         [this] { button->interactable = false; }, 0, 0},
        {"a canvas group above that is not interactable",
         [this] { panel->AddComponent<engine::CanvasGroup>().interactable = false; }, 0, 0},
        {"the button's image is no raycast target",
         [this] { buttonObject->GetComponent<engine::Image>()->raycastTarget = false; }, 0, 1},
        {"the button is inactive", [this] { buttonObject->SetActive(false); }, 0, 1},
        {"the canvas's raycaster is disabled",
         [this] { canvas->GetComponent<engine::GraphicRaycaster>()->SetEnabled(false); }, 0, 0},
        {"the canvas is disabled", [this] { canvas->GetComponent<engine::Canvas>()->SetEnabled(false); },
         0, 0},
        {"a blocking overlay drawn later swallows it",
         [&] { overlay().AddComponent<engine::CanvasGroup>(); }, 0, 0},
        {"an overlay whose group lets raycasts through",
         [&] { overlay().AddComponent<engine::CanvasGroup>().blocksRaycasts = false; }, 1, 0},
        {"an overlay on a canvas sorted below",
         [this] {
             // Sorting order -1 puts this canvas behind the main one, so its full-size box must
             // not take the tap although it was created later.
             auto& below = engine::CreateCanvas(engine().activeScene(), "Below", -1);
             Box(below, "Overlay", {0, 0, 1080, 1920});
         },
         1, 0},
        {"an overlay on a canvas sorted above",
         [this] {
             auto& above = engine::CreateCanvas(engine().activeScene(), "Above", 5);
             Box(above, "Overlay", {0, 0, 1080, 1920});
             // Puts the main canvas last in the hierarchy, so only the sorting order of 5 can
             // place the overlay in front.
             canvas->transform().SetAsLastSibling();
         },
         0, 0},
        {"an overlay on a nested canvas without a raycaster",
         [&] {
             auto& o = overlay();
             auto& nested = o.AddComponent<engine::Canvas>();
             // The nested canvas sorts in front of the button, but graphics on it need a raycaster
             // of its own to be hit. Without one the tap passes through to the button.
             nested.overrideSorting = true;
             nested.sortingOrder = 5;
         },
         1, 0},
        {"the button clipped by a mask",
         [this] {
             // The clip area covers 0 to 300 on both axes while the button starts at x 440, so the
             // mask hides it completely. A clipped graphic takes no tap, and the panel's probe
             // gets the click.
             auto& clip = Box(*panel, "Clip", {0, 0, 300, 300}, false);
             clip.AddComponent<engine::Mask>();
             buttonObject->SetParent(&clip);
         },
         0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives each case a fresh scene. The framework has already called SetUp once and will call
        // TearDown once more after the body, so the order has to be TearDown first, then SetUp, to
        // keep the calls paired.
        TearDown();
        SetUp();
        c.arrange();
        // Lets the arrangement take effect before the tap is aimed.
        RunFrames(1);
        InputSimulator::Tap(*buttonObject);
        // A tap needs two frames: the press lands in the first and the lift, which makes the
        // click, in the second.
        RunFrames(2);
        EXPECT_EQ(clicks, c.buttonClicks);
        EXPECT_EQ(parentProbe->Count("click"), c.parentClicks);
    }
}

TEST_F(EventSystemTest, APressSelectsAndATapElsewhereDeselects) {
    auto& es = engine::EventSystem::current();
    EXPECT_TRUE(InputSimulator::Tap(*buttonObject));
    RunFrames(1);
    EXPECT_EQ(es.currentSelectedGameObject(), buttonObject);
    // The finger is still down after one frame, so the pointer counts as being over the UI.
    EXPECT_TRUE(es.IsPointerOverGameObject());
    RunFrames(1);
    EXPECT_FALSE(es.IsPointerOverGameObject());  // the finger lifted
    // {10, 10} lies on the panel but outside the button. The panel holds nothing selectable, so
    // the press clears the selection and adds no click.
    InputSimulator::TapAt({10, 10});
    RunFrames(2);
    EXPECT_EQ(es.currentSelectedGameObject(), nullptr);
    EXPECT_EQ(clicks, 1);
}

struct HoverProbe : engine::Component, engine::IPointerEnterHandler, engine::IPointerExitHandler {
    // Must be set before the first pointer event, as the handlers use it unchecked. Several probes
    // share one journal so that the order between objects is recorded too.
    std::vector<std::string>* journal = nullptr;
    void OnPointerEnter(PointerEventData&) override { journal->push_back(name() + " enter"); }
    void OnPointerExit(PointerEventData&) override { journal->push_back(name() + " exit"); }
};

TEST_F(EventSystemTest, AFingerEntersWhatItTouchesAndLeavesWhenItMovesOffOrLifts) {
    std::vector<std::string> journal;
    panel->AddComponent<HoverProbe>().journal = &journal;
    buttonObject->AddComponent<HoverProbe>().journal = &journal;
    InputSimulator::Tap(*buttonObject);
    RunFrames(2);
    // Both enter and exit run from the innermost object outward, and the lift leaves the whole
    // chain.
    EXPECT_EQ(journal, (std::vector<std::string>{"Button enter", "Panel enter", "Button exit", "Panel exit"}));
    journal.clear();
    // Sliding off the button onto the panel leaves only the button.
    InputSimulator::Drag({540, 960}, {100, 100}, 2);
    // Two frames are too few to reach the lift, which is why the expected list has no "Panel
    // exit".
    RunFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"Button enter", "Panel enter", "Button exit"}));
}

TEST_F(EventSystemTest, ADragGoesToTheNearestDragHandlerAndIsNoClick) {
    auto& buttonProbe = buttonObject->AddComponent<Probe>();
    // The button's own probe handles drags; take it off so the drag goes up to the panel.
    buttonProbe.SetEnabled(false);
    InputSimulator::Drag({540, 960}, {540, 1200}, 6);
    RunFrames(9);
    // The panel sees no "down" or "up" because the button takes the press itself, while the drag
    // events climb past it to the nearest enabled drag handler. Once a drag has begun, the lift
    // makes no click.
    EXPECT_EQ(parentProbe->events, (std::vector<std::string>{"potential", "begin", "drag", "end"}));
    EXPECT_EQ(clicks, 0);

    // Moving less than the threshold is still a tap.
    parentProbe->events.clear();
    // Moves 5 px across and 2 px up, about 5.4 px in all, which stays under the drag threshold.
    InputSimulator::Drag({540, 960}, {545, 962}, 2);
    RunFrames(4);
    EXPECT_EQ(parentProbe->Count("begin"), 0);
    EXPECT_EQ(clicks, 1);
}

// A handler that hands the drag to the handlers above it, as a nested scroll view does.
struct RouteToParent : engine::Component, engine::IBeginDragHandler, engine::IDragHandler, engine::IEndDragHandler {
    // Forwarding starts at the parent. Starting at its own object would find this handler again
    // and never get further up.
    engine::GameObject* up() const { return gameObject().parent(); }
    void OnBeginDrag(PointerEventData& e) override { engine::ExecuteEvents::ExecuteHierarchy(up(), e, &IBeginDragHandler::OnBeginDrag); }
    void OnDrag(PointerEventData& e) override { engine::ExecuteEvents::ExecuteHierarchy(up(), e, &IDragHandler::OnDrag); }
    void OnEndDrag(PointerEventData& e) override { engine::ExecuteEvents::ExecuteHierarchy(up(), e, &IEndDragHandler::OnEndDrag); }
};

TEST_F(EventSystemTest, AHandlerCanPassTheDragToItsParents) {
    auto& item = Box(*panel, "Item", {0, 0, 300, 300});
    item.AddComponent<RouteToParent>();
    InputSimulator::Drag({150, 150}, {150, 400}, 5);
    RunFrames(8);
    // The panel also took the press (the item handles none) and is released once the drag begins.
    EXPECT_EQ(parentProbe->events, (std::vector<std::string>{"down", "begin", "up", "drag", "end"}));
}

// Destroys its own object at once when the named event reaches it.
struct SelfDestroyer : engine::Component,
                       engine::IPointerDownHandler,
                       engine::IPointerUpHandler,
                       engine::IPointerClickHandler,
                       engine::IBeginDragHandler,
                       engine::IDragHandler,
                       engine::IEndDragHandler {
    // Name of the event to die on, one of the strings passed to At below.
    std::string on;
    // The component goes down with its object, so nothing here or in the calling handlers may
    // touch a member after DestroyImmediate returns.
    void At(const char* event) {
        if (on == event) engine::DestroyImmediate(&gameObject());
    }
    void OnPointerDown(PointerEventData&) override { At("down"); }
    void OnPointerUp(PointerEventData&) override { At("up"); }
    void OnPointerClick(PointerEventData&) override { At("click"); }
    void OnBeginDrag(PointerEventData&) override { At("begin"); }
    void OnDrag(PointerEventData&) override { At("drag"); }
    void OnEndDrag(PointerEventData&) override { At("end"); }
};

TEST_F(EventSystemTest, AnObjectDestroyedByItsOwnHandlerLeavesThePointerUsable) {
    for (const char* event : {"down", "up", "click", "begin", "drag", "end"}) {
        SCOPED_TRACE(event);
        // Built anew each round, since the previous one has destroyed itself.
        auto& doomed = Box(*panel, "Doomed", {0, 0, 300, 300});
        doomed.AddComponent<SelfDestroyer>().on = event;
        // Converting to std::string compares the text and not the pointers. "down" also runs with
        // a drag, so the object vanishes on the press while the finger still has moves and a lift
        // to come.
        bool drag = event != std::string("up") && event != std::string("click");
        if (drag)
            InputSimulator::Drag({150, 150}, {150, 280}, 4);
        else
            InputSimulator::TapAt({150, 150});
        RunFrames(8);
        EXPECT_EQ(panel->Find("Doomed"), nullptr);
        // The count carries over between rounds, so the check is against the value just before the
        // tap. A pointer still tied to the dead object would lose this click.
        int before = clicks;
        InputSimulator::Tap(*buttonObject);
        RunFrames(2);
        EXPECT_EQ(clicks, before + 1);
    }
}

TEST_F(EventSystemTest, AnEventTriggerForwardsItsEntriesAndTakesTheEvent) {
    auto& trigger = buttonObject->AddComponent<engine::EventTrigger>();
    std::vector<std::string> seen;
    for (auto [id, name] : {std::pair{engine::EventTriggerType::BeginDrag, "begin"},
                            std::pair{engine::EventTriggerType::EndDrag, "end"}}) {
        auto entry = std::make_shared<engine::EventTrigger::Entry>();
        entry->eventID = id;
        // Copies the name into the callback, but seen is held by reference and has to outlive the
        // events below.
        entry->callback.Add([&seen, name = std::string(name)](engine::BaseEventData&) { seen.push_back(name); });
        trigger.triggers.push_back(entry);
    }
    InputSimulator::Drag({540, 960}, {800, 960}, 4);
    RunFrames(7);
    EXPECT_EQ(seen, (std::vector<std::string>{"begin", "end"}));
    // The trigger has no entries for the potential-drag and drag events, yet these stop at it as
    // well. Otherwise the panel's probe would have recorded them.
    EXPECT_TRUE(parentProbe->events.empty());
}

TEST_F(EventSystemTest, AFailingHandlerIsLoggedAndTheFrameGoesOn) {
    // Added after the fixture's counting listener, so the click is counted before the exception is
    // thrown.
    button->onClick.Add([] { throw std::runtime_error("boom"); });
    InputSimulator::Tap(*buttonObject);
    RunFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "boom"));
    // A second tap shows that the exception left neither the pointer nor the button stuck.
    InputSimulator::Tap(*buttonObject);
    RunFrames(2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, APressNoUiTakesReachesTheColliderUnderIt) {
    engine::CreateGameObject("Main Camera").AddComponent<engine::Camera>().orthographicSize = 9.6f;  // 100 px a unit
    auto& prop = engine::CreateGameObject("Prop").AddComponent<engine::BoxCollider2D>();
    // At 100 px a unit the collider is 200 px wide and high. Centred on the screen it covers x 440
    // to 640 and y 860 to 1060, so the tap at {540, 960} hits its middle.
    prop.size = {2, 2};
    int presses = 0;
    prop.onMouseDown.Add([&] { ++presses; });
    // Takes the panel and its button out of the way; otherwise the UI would take the press first.
    panel->SetActive(false);
    InputSimulator::TapAt({540, 960});
    RunFrames(2);
    EXPECT_EQ(presses, 1);
    panel->SetActive(true);  // the page covers it
    InputSimulator::TapAt({540, 960});
    RunFrames(2);
    EXPECT_EQ(presses, 1);
    // The same point is also the button's centre, so with the page back the second tap becomes a
    // click.
    EXPECT_EQ(clicks, 1);
}

struct KeyWatcher : engine::Component {
    // Frame numbers on which the key reported as newly down; a key that stayed "down" for two
    // frames would add two entries.
    std::vector<int> downFrames;
    void Update() override {
        if (engine::Input::GetKeyDown(engine::KeyCode::P)) downFrames.push_back(engine::Time::frameCount());
    }
};

TEST_F(EventSystemTest, APressedKeyIsDownForOneFrame) {
    auto& watcher = panel->AddComponent<KeyWatcher>();
    // Gets the watcher updating before the key is pressed.
    RunFrames(1);
    InputSimulator::PressKey(engine::KeyCode::P);
    RunFrames(3);
    ASSERT_EQ(watcher.downFrames.size(), 1u);
    EXPECT_EQ(engine::KeyCodeFromName("p"), engine::KeyCode::P);
    // Names match whatever their case, and "Enter" is accepted for Return.
    EXPECT_EQ(engine::KeyCodeFromName("Enter"), engine::KeyCode::Return);
}

TEST_F(EventSystemTest, AnInputFieldEditsFromATapToReturn) {
    auto& fieldObject = Box(*canvas, "Name", {100, 100, 600, 80});
    auto& field = fieldObject.AddComponent<engine::InputField>();
    auto& label = engine::CreateUIObject(fieldObject, "Label").AddComponent<engine::Text>();
    field.textComponent = &label;
    // The limit counts letters, not bytes: "Jöns" is four letters but five bytes in UTF-8, so a
    // byte limit would leave no room for the next "s".
    field.characterLimit = 5;
    std::vector<std::string> changes, submits, ends;
    field.onValueChanged.Add([&](const std::string& s) { changes.push_back(s); });
    field.onSubmit.Add([&](const std::string& s) { submits.push_back(s); });
    field.onEndEdit.Add([&](const std::string& s) { ends.push_back(s); });

    // The tap, both texts and the Backspace are queued together and handled in this order over the
    // following frames. The tap has to come first, because it gives the field the focus that
    // typing needs.
    InputSimulator::Tap(fieldObject);
    InputSimulator::TypeText("Jöns");
    InputSimulator::TypeText("sonn");
    InputSimulator::PressKey(engine::KeyCode::Backspace);
    RunFrames(3);
    EXPECT_TRUE(field.isFocused());
    RunFrames(2);
    EXPECT_EQ(field.text(), "Jöns");  // the limit kept one letter of the second word
    // One change event per input that altered the text: "sonn" is cut to a single "s" and reports
    // once, then Backspace reports the removal.
    EXPECT_EQ(changes, (std::vector<std::string>{"Jöns", "Jönss", "Jöns"}));
    EXPECT_EQ(label.text, "Jöns");

    InputSimulator::PressKey(engine::KeyCode::Return);
    RunFrames(1);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(submits, (std::vector<std::string>{"Jöns"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"Jöns"}));
}

TEST_F(EventSystemTest, AnInputFieldDestroyedByItsOwnEventStopsThere) {
    struct Case {
        const char* event;
        engine::KeyCode key;
    };
    // Return and Escape both end the editing, so "end" is tried with each. In the "change" case
    // the field is gone before its key is handled, so that key must find nothing to act on.
    const Case cases[] = {{"change", engine::KeyCode::Return}, {"submit", engine::KeyCode::Return},
                          {"end", engine::KeyCode::Return}, {"end", engine::KeyCode::Escape}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        auto& fieldObject = Box(*canvas, "Name", {100, 100, 600, 80});
        auto& field = fieldObject.AddComponent<engine::InputField>();
        // Destroys the field from inside one of its own events, while that event is still calling
        // its listeners.
        auto destroy = [&fieldObject](const std::string&) { engine::DestroyImmediate(&fieldObject); };
        // The three events have the same type, so the conditional yields a reference to the
        // field's own event and Add reaches the field, not a copy.
        auto& event = c.event == std::string("change") ? field.onValueChanged
                      : c.event == std::string("submit") ? field.onSubmit
                                                         : field.onEndEdit;
        event.Add(destroy);
        InputSimulator::Tap(fieldObject);
        InputSimulator::TypeText("Ann");
        InputSimulator::PressKey(c.key);
        RunFrames(5);
        EXPECT_EQ(canvas->Find("Name"), nullptr);
        // The tap had selected the field; the selection must not go on pointing at the destroyed
        // object.
        EXPECT_EQ(engine::EventSystem::current().currentSelectedGameObject(), nullptr);
    }
}

}  // namespace
