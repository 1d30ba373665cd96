/*
 * Prepares encrypted story videos on a single player and starts or stops them as the rows ask.
 * PreloadVideo decrypts a file, points the player at the copy and polls until it is ready; Plays,
 * Stops and PreloadFirstVideo all go through it. isPreloading admits one preparation at a time,
 * and preparation_ tells an interrupted one that it is no longer current. Player errors arrive by
 * event in playerError_, where the polling loop picks them up.
 */
#include "game/story/engine/assets/VideoHandler.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/text/Strings.h"
#include "game/foundation/startup/SceneController.h"
#include "game/services/EncryptFile.h"
#include "game/services/FirebaseManager.h"
#include "game/story/engine/dispatch/StoryText.h"
#include "game/story/engine/dispatch/RowFault.h"

namespace Tavrek::Story {

using engine::Debug;

void VideoHandler::Start() {
    if (buttonNext) buttonNext->onClick.Add([this] { ButtonNext(); }, this);
    if (videoPlayer)
        videoPlayer->errorReceived.Add([this](engine::VideoPlayer&, const std::string& message) { playerError_ = message; }, this);
}

void VideoHandler::OnDisable() { ReleaseTexture(); }

void VideoHandler::OnDestroy() {
    // The error callback holds this handler's pointer and must not outlive it.
    if (videoPlayer) videoPlayer->errorReceived.RemoveOwner(this);
    AddressableAssetHandler::OnDestroy();
}

void VideoHandler::ReleaseTexture() {
    if (videoPlayer && videoPlayer->targetTexture) videoPlayer->targetTexture->Release();
}

std::vector<std::string> VideoHandler::VideoNames() const {
    std::vector<std::string> names;
    // Drops keys that are no assets or that EncryptFile refuses as names, so neither downloads nor
    // preparations see them.
    for (const auto& key : m_keys)
        if (!IsNotAsset(key) && EncryptFile::IsSafeVideoName(key)) names.push_back(key);
    return names;
}

void VideoHandler::OnPlotExecute(Plot& plot) {
    if (!plot.IsCommand() || plot.Keyword() != "@video") return;
    const auto words = StoryText::Words(plot.Line);
    const std::string command = engine::ToLowerInvariant(words.front());
    if (command == "plays" && words.size() >= 2) {
        Plays(words.back(), plot);
    } else if (command == "stops") {
        Stops();
    } else {
        SkipFaultyRow(plot, "the line is not a video command");
    }
}

// The row is taken by value because the caller's reference may be gone once the preparation has
// been waited for, and the fault report still needs it.
engine::Task<> VideoHandler::Plays(std::string name, Plot row) {
    if (!videoPlayer) {
        SkipFaultyRow(row, "no video player for " + name);
        co_return;
    }
    // An empty url means no preparation has reached the player yet; waiting for one here holds the
    // row until the video is ready or has failed.
    if (videoPlayer->url.empty() && !isPreloading) {
        co_await PreloadVideo(name);
        if (preloadFailed_) {
            SkipFaultyRow(row, "Video " + name + " cannot be played");
            co_return;
        }
    }
    if (rawImageObj) rawImageObj->SetActive(true);
    videoPlayer->Play();
    NextRow();
}

void VideoHandler::Stops() {
    if (rawImageObj) rawImageObj->SetActive(false);
    if (videoPlayer) {
        videoPlayer->Stop();
        if (isPreloading) {  // the stopped player never finishes that preparation
            // Makes the interrupted loop end at its next poll; the flag is cleared here because
            // that loop no longer does so, and the preparation below would otherwise be dropped.
            ++preparation_;
            isPreloading = false;
        }
        ReleaseTexture();
        // The next video is prepared before the story goes on, so a "plays" right after finds it.
        const auto names = VideoNames();
        // Finds the current video by its name within the url, which has to happen before the next
        // preparation overwrites that url.
        auto current = std::find_if(names.begin(), names.end(),
                                    [&](const std::string& n) { return videoPlayer->url.find(n) != std::string::npos; });
        // With a, b and c registered, stopping a prepares b; stopping c, or a video that is not
        // registered, prepares nothing.
        if (current != names.end() && current + 1 != names.end()) PreloadVideo(*(current + 1));
        videoPlayer->clip = nullptr;
    }
    NextRow();
}

engine::Task<> VideoHandler::PreloadVideo(std::string key) {
    if (isPreloading) co_return;
    isPreloading = true;
    preloadFailed_ = false;
    // If this is preparation 3 and a stop moves the counter to 4, the loop below sees the
    // difference and leaves without touching isPreloading, which may by then belong to a newer
    // preparation.
    const int preparation = ++preparation_;
    Debug::Log("Start preload video " + key);
    std::optional<std::string> path;
    std::string failure;
    if (!EncryptFile::IsSafeVideoName(key)) failure = "refused video name";
    else if (!EncryptFile::instance) failure = "no decryption service";
    else {
        try {
            path = EncryptFile::instance->DecryptVideo(key);
            if (!path) failure = "no cached file";
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    if (failure.empty() && !videoPlayer) failure = "no video player";
    if (!failure.empty()) {
        Debug::LogError("Cannot preload video " + key + ": " + failure);
        preloadFailed_ = true;
        isPreloading = false;
        co_return;
    }
    // An error left from an earlier video would otherwise fail this one at its first poll.
    playerError_.clear();
    videoPlayer->source = engine::VideoSource::Url;
    videoPlayer->url = *path;
    videoPlayer->Prepare();
    while (!videoPlayer->isPrepared()) {
        co_await engine::Delay(kPollMs);
        if (preparation != preparation_) {
            Debug::Log("Preload video " + key + " stopped");
            co_return;
        }
        if (!playerError_.empty()) {
            Debug::LogError("Cannot preload video " + key + ": " + playerError_);
            preloadFailed_ = true;
            isPreloading = false;
            co_return;
        }
    }
    // Only a finished preparation gets here; the player is set to the first frame before the flag
    // opens the way for the next one.
    videoPlayer->SetFrame(0);
    isPreloading = false;
    Debug::Log("Finish preload video " + key);
}

engine::Task<> VideoHandler::PreloadFirstVideo() {
    const auto names = VideoNames();
    if (!names.empty()) co_await PreloadVideo(names.front());
}

engine::Task<> VideoHandler::DownloadAssets(int loadingJobID, float maximumLoadingJobProgress) {
    const auto names = VideoNames();
    if (names.empty() || !FirebaseManager::instance) co_return;
    // Each video gets an equal part of the job: with a maximum of 0.6 and three videos, a share is
    // 0.2.
    const float share = maximumLoadingJobProgress / static_cast<float>(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        FirebaseManager::instance->LoadVideo(names[i], loadingJobID, share);
        // The progress to reach before the next download starts: after the second of those three
        // videos it is 0.4 less the tolerance, 0.3999, so float rounding cannot keep the loop
        // waiting. Without a SceneController there is no wait.
        const float target = share * static_cast<float>(i + 1) - kProgressTolerance;
        while (SceneController::instance && SceneController::instance->ReadJobProgress(loadingJobID) < target)
            co_await engine::Delay(kPollMs);
    }
}

void VideoHandler::ButtonNext() {
    // Hidden before the story advances, so one showing of the button gives one step.
    if (buttonNext) buttonNext->gameObject().SetActive(false);
    NextRow();
}

}  // namespace Tavrek::Story
