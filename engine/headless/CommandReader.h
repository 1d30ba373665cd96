#pragma once
// The headless front end's commands: a person at a terminal or a script drives the game with
// the same taps, drags and keys a player's touch gives, and reads the screen as text. The commands
// (tap, tapat, drag, key, type, wait, waitfor, expect, expectnot, expectlog, network, app, screen, log,
// screenshot, help, quit) are one table, Commands(), that gives both help and the dispatch;
// "#" starts a comment.
// A stop request (StopSignal: Ctrl-C) ends a wait and every later command quits.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

class CommandReader {
public:
    // step runs one frame and returns false once the game has ended.
    CommandReader(std::function<bool()> step, double frameTime, std::ostream& out);

    struct Result {
        bool ok = true;      // false: a failed expectation or a bad command
        bool quit = false;   // the game should end
        bool acted = false;  // input was given or time passed (worth printing the screen after)
        std::string message;
    };
    Result Execute(const std::string& line);

    // Runs every line of a script; the first failure prints the screen and gives exit code 1.
    int RunScript(std::istream& in);
    // Reads commands until quit, end of input or a stop request, printing the screen after each.
    // next gives the next line, false at the end of input.
    using NextLine = std::function<bool(std::string&)>;
    int RunInteractive(const NextLine& next);
    int RunInteractive(std::istream& in);

    static std::vector<std::string> Tokenize(const std::string& line);

    // One row of the command table; a row without usage is an alias help does not list.
    struct Command {
        const char* name;
        const char* arguments;
        const char* usage;
        Result (CommandReader::*run)(const std::vector<std::string>& words, const Command& self);
    };
    static const std::vector<Command>& Commands();
    // What help prints: every listed command with its arguments and usage.
    static std::string HelpText();

private:
    using Words = std::vector<std::string>;
    static Result Usage(const Command& c);
    Result Tap(const Words& words, const Command& c);
    Result TapAt(const Words& words, const Command& c);
    Result Drag(const Words& words, const Command& c);
    Result Key(const Words& words, const Command& c);
    Result Type(const Words& words, const Command& c);
    Result Wait(const Words& words, const Command& c);
    Result WaitFor(const Words& words, const Command& c);
    Result Expect(const Words& words, const Command& c);
    Result ExpectLog(const Words& words, const Command& c);
    Result Network(const Words& words, const Command& c);
    Result App(const Words& words, const Command& c);
    Result Screen(const Words& words, const Command& c);
    Result Log(const Words& words, const Command& c);
    Result ScreenshotTo(const Words& words, const Command& c);
    Result Help(const Words& words, const Command& c);
    Result Quit(const Words& words, const Command& c);

    // One frame; false once the game has ended or a stop was requested.
    bool Frame();
    bool RunSeconds(double seconds);
    bool Settle();
    std::function<bool()> step_;
    double frameTime_;
    std::ostream& out_;
    bool ended_ = false;
    bool stopped_ = false;
};

}  // namespace engine
