#include "engine/core/Application.h"

#include "engine/core/Debug.h"

namespace engine {
namespace {
struct AppState {
    ApplicationConfig config;
    std::vector<std::string> urls;
    bool quit = false;
    bool relaunch = false;
    int relaunches = 0;
    bool multiTouch = true;
    Event<> lowMemory;
};
AppState& S() {
    static AppState s;
    return s;
}
}  // namespace

void Application::Configure(const ApplicationConfig& config) {
    S().config = config;
    S().urls.clear();
    S().quit = false;
    S().relaunch = false;
    S().multiTouch = true;
    S().lowMemory.Clear();
}

const std::string& Application::version() { return S().config.version; }
const std::string& Application::identifier() { return S().config.identifier; }
RuntimePlatform Application::platform() { return S().config.platform; }
void Application::SetPlatform(RuntimePlatform platform) { S().config.platform = platform; }
bool Application::isEditor() {
    return S().config.platform == RuntimePlatform::WindowsEditor || S().config.platform == RuntimePlatform::OSXEditor;
}
bool Application::isDebugBuild() { return S().config.developerBuild; }
const std::string& Application::systemLanguage() { return S().config.systemLanguage; }
void Application::SetSystemLanguage(std::string language) { S().config.systemLanguage = std::move(language); }
const std::string& Application::persistentDataPath() { return S().config.dataPath; }
const std::string& Application::temporaryCachePath() { return S().config.cachePath; }
const std::string& Application::contentPath() { return S().config.contentPath; }

NetworkReachability Application::internetReachability() { return S().config.reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) { S().config.reachability = reachability; }

void Application::OpenURL(const std::string& url) {
    S().urls.push_back(url);
    Debug::Log("Application.OpenURL: " + url);
}
const std::vector<std::string>& Application::openedUrls() { return S().urls; }

void Application::Quit() { S().quit = true; }
bool Application::quitRequested() { return S().quit; }
void Application::Relaunch() {
    S().relaunch = true;
    ++S().relaunches;
    Debug::Log("Application relaunch requested");
}
bool Application::relaunchRequested() { return S().relaunch; }
int Application::relaunchCount() { return S().relaunches; }

bool Application::multiTouchEnabled() { return S().multiTouch; }
void Application::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

Event<>& Application::lowMemory() { return S().lowMemory; }

}  // namespace engine
