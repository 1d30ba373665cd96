#pragma once
// Facts about the running application and requests to the host (quit, relaunch, open a URL).
#include <string>
#include <vector>

#include "engine/core/tasks/Event.h"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class RuntimePlatform { Android, IPhonePlayer, WindowsEditor, OSXEditor, LinuxPlayer, WindowsPlayer };

struct ApplicationConfig {
    std::string version = "1.0.0";
    std::string identifier = "com.tavrek.game";
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string systemLanguage = "English";
    std::string dataPath;     // persistent data folder
    std::string cachePath;    // temporary cache folder
    std::string contentPath;  // the game's content folder
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    // A developer build, or a player's build run with the developer setting on: developer cheats work.
    bool developerBuild = false;
};

class Application {
public:
    static void Configure(const ApplicationConfig& config);

    static const std::string& version();
    static const std::string& identifier();
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isEditor();
    // Developer tools and cheats are allowed (never in a player's game).
    static bool isDebugBuild();
    static const std::string& systemLanguage();
    static void SetSystemLanguage(std::string language);
    static const std::string& persistentDataPath();
    static const std::string& temporaryCachePath();
    static const std::string& contentPath();

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedUrls();

    // Requests to the host; the frame loop ends after the current frame.
    static void Quit();
    static bool quitRequested();
    // Asks the host to start the game afresh on the same data folder.
    static void Relaunch();
    static bool relaunchRequested();
    static int relaunchCount();

    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static Event<>& lowMemory();
};

}  // namespace engine
