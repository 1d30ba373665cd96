#include "engine/headless/CommandReader.h"

#include <cmath>
#include <istream>
#include <ostream>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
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

constexpr const char* kHelp =
    "commands:\n"
    "  tap TARGET                 press a control; TARGET is its number ([3]), its label (Retry or \"Tap to start\")\n"
    "                             or its object path (InternetManager/NoInternetPopup/Window/Popup/Panel/RetryButton)\n"
    "  tapat X Y                  tap a screen point (pixels, origin bottom left)\n"
    "  drag X1 Y1 X2 Y2 [FRAMES]  drag between two points over FRAMES frames (default 10, at most 600)\n"
    "  key NAME                   press a key: Escape (or Back: the back button), Return (or Enter), Backspace,\n"
    "                             Tab, Space, Delete, UpArrow, DownArrow, LeftArrow, RightArrow,\n"
    "                             a letter A-Z or a digit 0-9\n"
    "  type TEXT                  type into the field being edited\n"
    "  wait SECONDS               let the game run (at most 3600 s)\n"
    "  waitfor TEXT [LIMIT]       run until the text shows, failing after LIMIT seconds (default 30, at most 3600)\n"
    "  expect TEXT | expectnot TEXT | expectlog TEXT   check the screen or the recent log\n"
    "  network on|off             the device's network\n"
    "  screen | log [N]           print the screen again; the last N log lines\n"
    "  screenshot FILE            write a PNG picture of what the screen shows\n"
    "  help | quit                this text; end the game (# starts a comment)\n"
    "Time moves only when a command lets it: each input runs 0.3 s, wait and waitfor run longer.\n"
    "Ctrl-C stops a wait and ends the game, keeping the settings.\n";

constexpr const char* kIntro =
    "Tavrek, headless: the screen is printed as text. Type a command and press Enter: \"wait 1\" lets a\n"
    "second pass (time moves only when a command lets it), \"tap 1\" presses control [1], \"help\" lists\n"
    "every command, \"quit\" ends the game.\n";

constexpr double kMaxWaitSeconds = 3600;
constexpr int kMaxDragFrames = 600;

bool ParseNumber(const std::string& s, double& v) { return TryParseDouble(s, v) && std::isfinite(v); }

std::string JoinFrom(const std::vector<std::string>& words, size_t from) {
    std::string out;
    for (size_t i = from; i < words.size(); ++i) {
        if (i > from) out += " ";
        out += words[i];
    }
    return out;
}

}  // namespace

CommandReader::CommandReader(std::function<bool()> step, double frameTime, std::ostream& out)
    : step_(std::move(step)), frameTime_(frameTime), out_(out) {}

std::vector<std::string> CommandReader::Tokenize(const std::string& line) {
    std::vector<std::string> words;
    std::string cur;
    bool quoted = false, have = false;
    for (char ch : line) {
        if (quoted) {
            if (ch == '"')
                quoted = false;
            else
                cur += ch;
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

bool CommandReader::Frame() {
    if (StopSignal::Requested()) return stopped_ = true, false;
    if (!step_()) return ended_ = true, false;
    return true;
}

bool CommandReader::RunSeconds(double seconds) {
    long frames = static_cast<long>(seconds / frameTime_ + 0.5);
    for (long i = 0; i < frames; ++i)
        if (!Frame()) return false;
    return true;
}

bool CommandReader::Settle() {
    // Play the queued input, then let transitions run a moment.
    for (int i = 0; i < 10000 && !InputSimulator::idle(); ++i)
        if (!Frame()) return false;
    return RunSeconds(0.3);
}

CommandReader::Result CommandReader::Execute(const std::string& line) {
    Result r;
    auto words = Tokenize(line);
    if (words.empty() || words[0][0] == '#') return r;
    std::string cmd = ToLowerInvariant(words[0]);
    auto fail = [&](std::string message) {
        r.ok = false;
        r.message = std::move(message);
        return r;
    };
    auto need = [&](size_t n) { return words.size() >= n + 1; };
    if (ended_) return fail("the game has ended");
    if (stopped_ || StopSignal::Requested()) {
        stopped_ = r.quit = true;
        return r;
    }

    if (cmd == "help") {
        out_ << kHelp;
    } else if (cmd == "screen") {
        out_ << ScreenView::Describe();
    } else if (cmd == "screenshot") {
        if (!need(1)) return fail("screenshot: to which file?");
        std::string path = JoinFrom(words, 1), error;
        if (!Screenshot::Write(path, error)) return fail("screenshot: " + error);
        out_ << "screenshot written to " << path << "\n";
    } else if (cmd == "log") {
        int n = 20;
        if (need(1) && !TryParseInt(words[1], n)) return fail("log: N must be a number");
        for (auto& e : Debug::Recent(static_cast<size_t>(std::max(n, 0))))
            out_ << "[" << ToString(e.level) << "] " << e.message << "\n";
    } else if (cmd == "quit" || cmd == "exit") {
        r.quit = true;
    } else if (cmd == "tap") {
        if (!need(1)) return fail("tap: which control? (a number, a label or a path)");
        std::string target = JoinFrom(words, 1);
        GameObject* go = ScreenView::FindControl(ScreenView::Capture(), target);
        if (!go) return fail("tap: no control \"" + target + "\" on screen");
        if (!InputSimulator::Tap(*go)) out_ << "(the tap at \"" << target << "\" lands on something covering it)\n";
        r.acted = true;
        Settle();
    } else if (cmd == "tapat") {
        double x, y;
        if (!need(2) || !ParseNumber(words[1], x) || !ParseNumber(words[2], y)) return fail("tapat: X Y");
        InputSimulator::TapAt({static_cast<float>(x), static_cast<float>(y)});
        r.acted = true;
        Settle();
    } else if (cmd == "drag") {
        double v[4];
        for (int i = 0; i < 4; ++i)
            if (!need(static_cast<size_t>(i + 1)) || !ParseNumber(words[static_cast<size_t>(i + 1)], v[i]))
                return fail("drag: X1 Y1 X2 Y2 [FRAMES]");
        int frames = 10;
        if (need(5) && (!TryParseInt(words[5], frames) || frames < 1 || frames > kMaxDragFrames))
            return fail("drag: FRAMES must be a whole number from 1 to " + std::to_string(kMaxDragFrames));
        InputSimulator::Drag({static_cast<float>(v[0]), static_cast<float>(v[1])},
                             {static_cast<float>(v[2]), static_cast<float>(v[3])}, frames);
        r.acted = true;
        Settle();
    } else if (cmd == "key") {
        if (!need(1)) return fail("key: NAME");
        KeyCode key = KeyCodeFromName(words[1]);
        if (key == KeyCode::None) return fail("key: unknown key \"" + words[1] + "\"");
        InputSimulator::PressKey(key);
        r.acted = true;
        Settle();
    } else if (cmd == "type") {
        if (!need(1)) return fail("type: TEXT");
        auto* selected = EventSystem::current().currentSelectedGameObject();
        auto* field = selected ? selected->GetComponent<InputField>() : nullptr;
        if (!field || !field->isFocused()) return fail("type: no field is being edited (tap one first)");
        InputSimulator::TypeText(JoinFrom(words, 1));
        r.acted = true;
        Settle();
    } else if (cmd == "network") {
        if (!need(1) || (words[1] != "on" && words[1] != "off")) return fail("network: on | off");
        Application::SetInternetReachability(words[1] == "on" ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                              : NetworkReachability::NotReachable);
    } else if (cmd == "wait") {
        double s;
        if (!need(1) || !ParseNumber(words[1], s) || s < 0) return fail("wait: SECONDS (a number, 0 or more)");
        if (s > kMaxWaitSeconds) return fail("wait: at most " + ToString(kMaxWaitSeconds) + " seconds at a time");
        r.acted = true;
        RunSeconds(s);
    } else if (cmd == "waitfor") {
        if (!need(1)) return fail("waitfor: TEXT [LIMIT]");
        double limit = 30;
        if (need(2) && (!ParseNumber(words[2], limit) || limit < 0))
            return fail("waitfor: LIMIT must be seconds (a number, 0 or more)");
        if (limit > kMaxWaitSeconds) return fail("waitfor: LIMIT is at most " + ToString(kMaxWaitSeconds) + " seconds");
        r.acted = true;
        for (double t = 0;; t += frameTime_) {
            if (ScreenView::Shows(ScreenView::Capture(), words[1])) return r;
            if (t >= limit) return fail("waitfor: \"" + words[1] + "\" did not show within " + ToString(limit) + " s");
            if (!Frame()) {
                if (stopped_) break;
                return fail("waitfor: the game ended");
            }
        }
    } else if (cmd == "expectlog") {
        if (!need(1)) return fail("expectlog: TEXT");
        std::string text = JoinFrom(words, 1);
        bool found = false;
        for (auto& e : Debug::Recent(200)) found = found || Contains(e.message, text);
        if (!found) return fail("expectlog: no recent log line contains \"" + text + "\"");
    } else if (cmd == "expect" || cmd == "expectnot") {
        if (!need(1)) return fail(cmd + ": TEXT");
        std::string text = JoinFrom(words, 1);
        bool shows = ScreenView::Shows(ScreenView::Capture(), text);
        if (cmd == "expect" && !shows) return fail("expect: \"" + text + "\" is not on screen");
        if (cmd == "expectnot" && shows) return fail("expectnot: \"" + text + "\" is on screen");
    } else {
        return fail("unknown command \"" + words[0] + "\" (help lists them)");
    }
    if (ended_ || stopped_) r.quit = true;
    return r;
}

int CommandReader::RunScript(std::istream& in) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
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

int CommandReader::RunInteractive(const NextLine& next) {
    out_ << kIntro << ScreenView::Describe() << "> " << std::flush;
    std::string line;
    while (!StopSignal::Requested() && next(line)) {
        Result r = Execute(line);
        if (!r.ok) out_ << "! " << r.message << "\n";
        if (r.quit) break;
        if (r.acted) out_ << ScreenView::Describe();
        out_ << "> " << std::flush;
    }
    out_ << "\n" << std::flush;
    return 0;
}

}  // namespace engine
