/*
 * Turns one typed or scripted line into one action on the running game. Execute splits the line,
 * looks the command up in the table and calls its method; methods that give input then call
 * Settle, which plays it through Frame, and Frame is where the step callback runs. A command that
 * runs no frames therefore takes no game time. When Frame refuses, it records why in ended_ or
 * stopped_, and Execute reads both flags before and after a command. RunScript and RunInteractive
 * are loops around Execute that differ in how they treat a failure.
 */
#include "engine/headless/CommandReader.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/StopSignal.h"
#include "engine/headless/ScreenView.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/events/InputSimulator.h"
#include "engine/ui/events/KeyCode.h"
#include "engine/window/Screenshot.h"

namespace engine {
namespace {

constexpr const char* kHelpFooter =
    "Time moves only when a command lets it: each input runs 0.3 s, wait and waitfor run longer.\n"
    "Ctrl-C stops a wait and ends the game, keeping the settings.\n";

constexpr const char* kIntro =
    "Tavrek, headless: the screen is printed as text. Type a command and press Enter: \"wait 1\" lets a\n"
    "second pass (time moves only when a command lets it), \"tap 1\" presses control [1], \"help\" lists\n"
    "every command, \"quit\" ends the game.\n";

constexpr double kMaxWaitSeconds = 3600;
constexpr int kMaxDragFrames = 600;

// Refuses infinity and NaN as well. A NaN would get past both range checks in Wait, since every
// comparison with it is false, and then reach the cast to long in RunSeconds.
bool ParseNumber(const std::string& s, double& v) { return TryParseDouble(s, v) && std::isfinite(v); }

// Lets a label or text be given without quotes. Words are joined by one space, so a run of spaces
// survives only inside quotes.
std::string JoinFrom(const std::vector<std::string>& words, size_t from) {
    std::string out;
    for (size_t i = from; i < words.size(); ++i) {
        if (i > from) out += " ";
        out += words[i];
    }
    return out;
}

}  // namespace

// frameTime has to be positive and equal to the game time of one step: RunSeconds divides by it
// and WaitFor adds it up. out is kept by reference and must outlive the reader.
CommandReader::CommandReader(std::function<bool()> step, double frameTime, std::ostream& out)
    : step_(std::move(step)), frameTime_(frameTime), out_(out) {}

// Quotes may open in the middle of a word and are dropped: x"a b"y is the one word xa by. There is
// no escape for a quote, and a quote left open runs to the end of the line. Carriage returns
// separate words, so lines ending in CRLF work.
std::vector<std::string> CommandReader::Tokenize(const std::string& line) {
    std::vector<std::string> words;
    std::string cur;
    bool quoted = false, have = false;
    for (char ch : line) {
        if (quoted) {
            if (ch == '"') quoted = false;
            else cur += ch;
        } else if (ch == '"') {
            quoted = have = true;
        } else if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
            if (have) words.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur += ch;
            have = true;
        }
    }
    if (have) words.push_back(cur);
    return words;
}

// The stop request is looked at before the step, so no further frame runs once it is seen. The
// comma expressions set the flag and return false.
bool CommandReader::Frame() {
    if (StopSignal::Requested()) return stopped_ = true, false;
    if (!step_()) return ended_ = true, false;
    return true;
}

// Rounds to the nearest whole frame: at 0.02 s a frame, 0.3 s gives 15.5 cut to 15, while 0.005 s
// gives 0.75 cut to 0 and runs nothing.
bool CommandReader::RunSeconds(double seconds) {
    long frames = static_cast<long>(seconds / frameTime_ + 0.5);
    for (long i = 0; i < frames; ++i)
        if (!Frame()) return false;
    return true;
}

// The cap of 10000 frames keeps input that never drains from hanging the command. Callers may
// ignore the result, because a refused Frame has already set the flag Execute checks.
bool CommandReader::Settle() {
    // Play the queued input, then let transitions run a moment.
    for (int i = 0; i < 10000 && !InputSimulator::idle(); ++i)
        if (!Frame()) return false;
    return RunSeconds(0.3);
}

namespace {

using Words = std::vector<std::string>;

CommandReader::Result Fail(std::string message) {
    CommandReader::Result r;
    r.ok = false;
    r.message = std::move(message);
    return r;
}

// The word after the command and those after it.
bool Has(const Words& words, size_t n) { return words.size() >= n + 1; }

CommandReader::Result Acted() {
    CommandReader::Result r;
    r.acted = true;
    return r;
}

}  // namespace

// Every command once: its name, its arguments and usage for help, and what it does. A command's
// refusal names it with its arguments unless it says more.
const std::vector<CommandReader::Command>& CommandReader::Commands() {
    // Built on the first call and shared after that. Names must be lower case, because Execute
    // lowers the typed word before comparing, and arguments must never be null, because HelpText
    // reads its first character; only usage may be null. Rows can share a method, which then tells
    // them apart by words[0] if it needs to.
    static const std::vector<Command> commands{
        {"tap", "TARGET",
         "press a control; TARGET is its number ([3]), its label (Retry or \"Tap to start\")\n"
         "or its object path (InternetManager/NoInternetPopup/Window/Popup/Panel/RetryButton)",
         &CommandReader::Tap},
        {"tapat", "X Y", "tap a screen point (pixels, origin bottom left)", &CommandReader::TapAt},
        {"drag", "X1 Y1 X2 Y2 [FRAMES]", "drag between two points over FRAMES frames (default 10, at most 600)",
         &CommandReader::Drag},
        {"key", "NAME",
         "press a key: Escape (or Back: the back button), Return (or Enter), Backspace,\n"
         "Tab, Space, Delete, UpArrow, DownArrow, LeftArrow, RightArrow,\n"
         "a letter A-Z or a digit 0-9",
         &CommandReader::Key},
        {"type", "TEXT", "type into the field being edited", &CommandReader::Type},
        {"wait", "SECONDS", "let the game run (at most 3600 s)", &CommandReader::Wait},
        {"waitfor", "TEXT [LIMIT]", "run until the text shows, failing after LIMIT seconds (default 30, at most 3600)",
         &CommandReader::WaitFor},
        {"expect", "TEXT", "fail unless the text shows on the screen", &CommandReader::Expect},
        {"expectnot", "TEXT", "fail if the text shows on the screen", &CommandReader::Expect},
        {"expectlog", "TEXT", "fail unless a recent log line contains the text", &CommandReader::ExpectLog},
        {"network", "on|off", "the device's network", &CommandReader::Network},
        {"app", "background|foreground", "the application leaving the screen or coming back", &CommandReader::App},
        {"screen", "", "print the screen again", &CommandReader::Screen},
        {"log", "[N]", "the last N log lines (default 20)", &CommandReader::Log},
        {"screenshot", "FILE", "write a PNG picture of what the screen shows", &CommandReader::ScreenshotTo},
        {"help", "", "this text (# starts a comment)", &CommandReader::Help},
        {"quit", "", "end the game", &CommandReader::Quit},
        {"exit", "", nullptr, &CommandReader::Quit},  // as quit, not listed
    };
    return commands;
}

std::string CommandReader::HelpText() {
    constexpr size_t kColumn = 27;
    std::string out = "commands:\n";
    for (const Command& c : Commands()) {
        if (!c.usage) continue;
        std::string head = std::string(c.name) + (*c.arguments ? std::string(" ") + c.arguments : "");
        // Pads to column 27 but keeps at least one space after a longer head: "tap TARGET" has 10
        // characters and gets 17 spaces.
        head.resize(std::max(head.size() + 1, kColumn), ' ');
        std::string usage = c.usage;
        for (size_t at = usage.find('\n'); at != std::string::npos; at = usage.find('\n', at + 1))
            usage.insert(at + 1, std::string(kColumn + 2, ' '));
        out += "  " + head + usage + "\n";
    }
    return out + kHelpFooter;
}

CommandReader::Result CommandReader::Execute(const std::string& line) {
    auto words = Tokenize(line);
    // Blank lines and comments succeed even after the game has ended. Only a # that starts the
    // first word counts, so "tap #1" passes #1 on as the target.
    if (words.empty() || words[0][0] == '#') return {};
    // Tested before the stop request, so after an ended game every command fails, while after a
    // stop every command succeeds with quit set.
    if (ended_) return Fail("the game has ended");
    if (stopped_ || StopSignal::Requested()) {
        stopped_ = true;
        Result r;
        r.quit = true;
        return r;
    }
    const std::string typed = words[0];
    words[0] = ToLowerInvariant(typed);
    const auto& commands = Commands();
    const auto command =
        std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return words[0] == c.name; });
    if (command == commands.end()) return Fail("unknown command \"" + typed + "\" (help lists them)");
    Result r = (this->*command->run)(words, *command);
    // A game that ended or was stopped during a command that succeeded is a normal end. A failed
    // command keeps quit false, so RunScript reports it and returns 1.
    if (r.ok && (ended_ || stopped_)) r.quit = true;
    return r;
}

CommandReader::Result CommandReader::Usage(const Command& c) { return Fail(std::string(c.name) + ": " + c.arguments); }

CommandReader::Result CommandReader::Help(const Words&, const Command&) {
    out_ << HelpText();
    return {};
}

CommandReader::Result CommandReader::Screen(const Words&, const Command&) {
    out_ << ScreenView::Describe();
    return {};
}

CommandReader::Result CommandReader::ScreenshotTo(const Words& words, const Command&) {
    if (!Has(words, 1)) return Fail("screenshot: to which file?");
    std::string path = JoinFrom(words, 1), error;
    if (!Screenshot::Write(path, error)) return Fail("screenshot: " + error);
    out_ << "screenshot written to " << path << "\n";
    return {};
}

CommandReader::Result CommandReader::Log(const Words& words, const Command&) {
    int n = 20;
    if (Has(words, 1) && !TryParseInt(words[1], n)) return Fail("log: N must be a number");
    // A negative N becomes 0 before the cast, which would otherwise turn it into a huge count.
    for (auto& e : Debug::Recent(static_cast<size_t>(std::max(n, 0))))
        out_ << "[" << ToString(e.level) << "] " << e.message << "\n";
    return {};
}

CommandReader::Result CommandReader::Quit(const Words&, const Command&) {
    Result r;
    r.quit = true;
    return r;
}

CommandReader::Result CommandReader::Tap(const Words& words, const Command&) {
    if (!Has(words, 1)) return Fail("tap: which control? (a number, a label or a path)");
    std::string target = JoinFrom(words, 1);
    // The screen is captured anew, so a number means the control that has it now. go is used
    // before any frame runs, as a frame could destroy the object.
    GameObject* go = ScreenView::FindControl(ScreenView::Capture(), target);
    if (!go) return Fail("tap: no control \"" + target + "\" on screen");
    if (!InputSimulator::Tap(*go)) out_ << "(the tap at \"" << target << "\" lands on something covering it)\n";
    Settle();
    return Acted();
}

CommandReader::Result CommandReader::TapAt(const Words& words, const Command& c) {
    double x, y;
    if (!Has(words, 2) || !ParseNumber(words[1], x) || !ParseNumber(words[2], y)) return Usage(c);
    InputSimulator::TapAt({static_cast<float>(x), static_cast<float>(y)});
    Settle();
    return Acted();
}

CommandReader::Result CommandReader::Drag(const Words& words, const Command& c) {
    double v[4];
    for (int i = 0; i < 4; ++i)
        if (!Has(words, static_cast<size_t>(i + 1)) || !ParseNumber(words[static_cast<size_t>(i + 1)], v[i]))
            return Usage(c);
    int frames = 10;
    if (Has(words, 5) && (!TryParseInt(words[5], frames) || frames < 1 || frames > kMaxDragFrames))
        return Fail("drag: FRAMES must be a whole number from 1 to " + std::to_string(kMaxDragFrames));
    InputSimulator::Drag({static_cast<float>(v[0]), static_cast<float>(v[1])},
                         {static_cast<float>(v[2]), static_cast<float>(v[3])}, frames);
    Settle();
    return Acted();
}

CommandReader::Result CommandReader::Key(const Words& words, const Command& c) {
    if (!Has(words, 1)) return Usage(c);
    KeyCode key = KeyCodeFromName(words[1]);
    if (key == KeyCode::None) return Fail("key: unknown key \"" + words[1] + "\"");
    InputSimulator::PressKey(key);
    Settle();
    return Acted();
}

CommandReader::Result CommandReader::Type(const Words& words, const Command& c) {
    if (!Has(words, 1)) return Usage(c);
    auto* selected = EventSystem::current().currentSelectedGameObject();
    auto* field = selected ? selected->GetComponent<InputField>() : nullptr;
    if (!field || !field->isFocused()) return Fail("type: no field is being edited (tap one first)");
    InputSimulator::TypeText(JoinFrom(words, 1));
    Settle();
    return Acted();
}

// Runs no frame, so acted stays false and RunInteractive does not print the screen; a wait after
// it lets the game react.
CommandReader::Result CommandReader::Network(const Words& words, const Command&) {
    if (!Has(words, 1) || (words[1] != "on" && words[1] != "off")) return Fail("network: on | off");
    Application::SetInternetReachability(words[1] == "on" ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                          : NetworkReachability::NotReachable);
    return {};
}

CommandReader::Result CommandReader::App(const Words& words, const Command&) {
    if (!Has(words, 1) || (words[1] != "background" && words[1] != "foreground"))
        return Fail("app: background | foreground");
    const bool foreground = words[1] == "foreground";
    if (auto* engine = Engine::Current()) {
        // Leaving goes focus lost, then paused; coming back mirrors it with unpaused, then focus
        // gained, so this command never makes the game focused and paused at once.
        if (!foreground) engine->SetApplicationFocused(false);
        engine->SetApplicationPaused(!foreground);
        if (foreground) engine->SetApplicationFocused(true);
    }
    Settle();
    return Acted();
}

CommandReader::Result CommandReader::Wait(const Words& words, const Command&) {
    double s;
    if (!Has(words, 1) || !ParseNumber(words[1], s) || s < 0) return Fail("wait: SECONDS (a number, 0 or more)");
    if (s > kMaxWaitSeconds) return Fail("wait: at most " + ToString(kMaxWaitSeconds) + " seconds at a time");
    // The result can be ignored: Execute sees a stop or an ended game in the flags. "wait 0" runs
    // no frame but still counts as acted.
    RunSeconds(s);
    return Acted();
}

// The text is a single word here because the next one is LIMIT: "waitfor Game over" is refused
// since over is no number, so such a text needs quotes.
CommandReader::Result CommandReader::WaitFor(const Words& words, const Command& c) {
    if (!Has(words, 1)) return Usage(c);
    double limit = 30;
    if (Has(words, 2) && (!ParseNumber(words[2], limit) || limit < 0))
        return Fail("waitfor: LIMIT must be seconds (a number, 0 or more)");
    if (limit > kMaxWaitSeconds) return Fail("waitfor: LIMIT is at most " + ToString(kMaxWaitSeconds) + " seconds");
    // The screen is checked before the first frame and once more at the limit. With a limit of 1
    // and frames of 0.25 s that is five looks and four frames; a limit of 0 looks once.
    for (double t = 0;; t += frameTime_) {
        if (ScreenView::Shows(ScreenView::Capture(), words[1])) break;
        if (t >= limit) return Fail("waitfor: \"" + words[1] + "\" did not show within " + ToString(limit) + " s");
        if (!Frame()) {
            // A stop ends the wait as success, which Execute turns into quit; a game that ends
            // without showing the text is a failure.
            if (stopped_) break;
            return Fail("waitfor: the game ended");
        }
    }
    return Acted();
}

CommandReader::Result CommandReader::ExpectLog(const Words& words, const Command& c) {
    if (!Has(words, 1)) return Usage(c);
    std::string text = JoinFrom(words, 1);
    bool found = false;
    for (auto& e : Debug::Recent(200)) found = found || Contains(e.message, text);
    if (!found) return Fail("expectlog: no recent log line contains \"" + text + "\"");
    return {};
}

CommandReader::Result CommandReader::Expect(const Words& words, const Command& c) {
    if (!Has(words, 1)) return Usage(c);
    std::string text = JoinFrom(words, 1);
    const bool shows = ScreenView::Shows(ScreenView::Capture(), text);
    // Serves both expect and expectnot; the test relies on Execute having lowered words[0].
    const bool wanted = words[0] == "expect";
    if (wanted && !shows) return Fail("expect: \"" + text + "\" is not on screen");
    if (!wanted && shows) return Fail("expectnot: \"" + text + "\" is on screen");
    return {};
}

// A failure stops the script with 1. Quit, a stop request and the end of input give 0, so a script
// cut short by a stop does not count as failed.
int CommandReader::RunScript(std::istream& in) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before Execute, so blank and comment lines count too and the number matches the
        // file.
        ++number;
        Result r = Execute(line);
        if (!r.ok) {
            out_ << "FAILED at line " << number << ": " << r.message << "\n" << ScreenView::Describe();
            return 1;
        }
        if (r.quit) return 0;
    }
    return 0;
}

int CommandReader::RunInteractive(std::istream& in) {
    return RunInteractive([&in](std::string& line) { return static_cast<bool>(std::getline(in, line)); });
}

// A failed command prints its message and the loop goes on. The stop request is tested before next
// is asked for a line, so that none is awaited after it.
int CommandReader::RunInteractive(const NextLine& next) {
    out_ << kIntro << ScreenView::Describe() << "> " << std::flush;
    std::string line;
    while (!StopSignal::Requested() && next(line)) {
        Result r = Execute(line);
        if (!r.ok) out_ << "! " << r.message << "\n";
        if (r.quit) break;
        if (r.acted) out_ << ScreenView::Describe();
        // Flushed because the prompt has no line break and could otherwise sit in the buffer while
        // next waits.
        out_ << "> " << std::flush;
    }
    out_ << "\n" << std::flush;
    return 0;
}

}  // namespace engine
