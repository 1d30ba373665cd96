#pragma once
// The headless front end's commands: a person at a terminal or a script drives the game with
// the same taps, drags and keys a player's touch gives, and reads the screen as text.
//
//   tap TARGET           a control by number, label ("quoted" or bare) or object path
//   tapat X Y            a tap at a screen point (pixels, origin bottom left)
//   drag X1 Y1 X2 Y2 [FRAMES]  (at most 600 frames)
//   key NAME             a key press (Escape is the back button)
//   type TEXT            text typed into the field being edited
//   wait SECONDS         let the game run (at most an hour)
//   waitfor TEXT [LIMIT] run until the text shows (default limit 30 s, at most an hour); fails at the limit
//   expect TEXT          fails unless the text shows now; expectnot TEXT the opposite
//   expectlog TEXT       fails unless a recent log line contains the text
//   network on|off       the device's reachability (a tester's switch)
//   screen               print the screen;  log [N]  print recent log lines
//   screenshot FILE      a PNG of what is drawn (drawn offscreen, whichever front end runs)
//   quit                 end the game;  help  list the commands;  # starts a comment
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
        bool ok = true;     // false: a failed expectation or a bad command
        bool quit = false;  // the game should end
        bool acted = false; // input was given or time passed (worth printing the screen after)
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

private:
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
