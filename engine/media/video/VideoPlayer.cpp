/*
 * Simulates video playback from timing data alone. Prepare only notes the frame; a later Update
 * calls FinishPreparing, which reads the source's length and rate and raises prepareCompleted or
 * errorReceived. From then on Update advances the time and handles the end of the video. Being
 * prepared is tied to a key made from the source, so changing the URL or clip cancels it without a
 * call.
 */
#include "engine/media/video/VideoPlayer.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/time/Time.h"
#include "engine/json/JsonParse.h"

namespace engine {
namespace {
std::string PathOf(const std::string& url) {
    const std::string scheme = "file://";
    return url.rfind(scheme, 0) == 0 ? url.substr(scheme.size()) : url;
}

bool Readable(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    return in.good();
}

// Length and frame rate from "<file>.json" when it holds usable numbers (a positive length under a
// year, a rate under 1000 fps).
void ReadSidecar(const std::string& path, double& length, double& frameRate) {
    std::ifstream in(path + ".json");
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    auto json = TryParseJson(text.str());
    if (!json.is_object()) return;
    // Writes out only for a usable number, so a bad or absent length keeps its default even when
    // frameRate is good, and the other way round.
    auto number = [&](const char* key, double limit, double& out) {
        auto it = json.find(key);
        if (it == json.end() || !it->is_number()) return;
        double v = it->get<double>();
        if (v > 0 && v < limit) out = v;
    };
    number("length", VideoClip::kMaxLength, length);
    number("frameRate", VideoClip::kMaxFrameRate, frameRate);
}
}  // namespace

std::string VideoPlayer::SourceKey() const {
    if (source == VideoSource::Url) return "url:" + url;
    return clip ? "clip:" + std::to_string(clip->GetInstanceID()) : std::string("clip:none");
}

bool VideoPlayer::isPrepared() const { return prepared_ && preparedKey_ == SourceKey(); }

void VideoPlayer::Prepare() {
    if (isPrepared() || preparing_) return;
    preparing_ = true;
    prepareFrame_ = Time::frameCount();
}

void VideoPlayer::Play() {
    if (isPrepared()) {
        // Calling Play again while playing must not reset the start frame, or Update would skip
        // that frame's time step.
        if (!playing_) playFrame_ = Time::frameCount();
        playing_ = true;
        return;
    }
    playWhenPrepared_ = true;
    Prepare();
}

void VideoPlayer::Stop() {
    playing_ = false;
    preparing_ = false;
    playWhenPrepared_ = false;
    prepared_ = false;
    time_ = 0;
}

void VideoPlayer::SetTime(double seconds) {
    // NaN, infinity and negatives become 0. Before the first preparation length_ is 0, so any time
    // set then is 0 too.
    time_ = std::isfinite(seconds) && seconds > 0 ? std::min(seconds, length_) : 0;
}

long VideoPlayer::frame() const {
    if (!isPrepared()) return -1;
    // SetFrame divides by the rate and this multiplies back, so the small margin lets a product
    // such as 6.9999999999 still count as frame 7.
    return static_cast<long>(std::floor(time_ * frameRate_ + 1e-9));
}

void VideoPlayer::SetFrame(long frame) { SetTime(frame > 0 ? static_cast<double>(frame) / frameRate_ : 0); }

unsigned long VideoPlayer::frameCount() const {
    return static_cast<unsigned long>(std::floor(length_ * frameRate_ + 1e-9));
}

void VideoPlayer::FinishPreparing() {
    preparing_ = false;
    double length = kDefaultLength, rate = kDefaultFrameRate;
    std::string error;
    if (source == VideoSource::Url) {
        std::string path = PathOf(url);
        if (Readable(path))
            ReadSidecar(path, length, rate);
        else
            error = "Cannot read file " + (path.empty() ? std::string("(no URL)") : path);
    } else if (clip) {
        length = clip->length;
        rate = clip->frameRate;
        if (!VideoClip::Usable(length, rate))
            error = "Video clip " + clip->name() + " has a length or frame rate out of range";
    } else {
        error = "No video clip to play";
    }
    // Event handlers may destroy this player, so self is tested before members are touched again
    // after prepareCompleted.
    Ref<VideoPlayer> self = this;
    if (!error.empty()) {
        playWhenPrepared_ = false;
        errorReceived.Invoke(*this, error);
        return;
    }
    // All state is set before the event, so a handler can already seek or play. If it calls Stop
    // or changes the source, the check after the event drops the pending play.
    prepared_ = true;
    preparedKey_ = SourceKey();
    length_ = length;
    frameRate_ = rate;
    time_ = 0;
    prepareCompleted.Invoke(*this);
    if (!self || !isPrepared()) return;
    if (playWhenPrepared_) {
        playWhenPrepared_ = false;
        playing_ = true;
        playFrame_ = Time::frameCount();
    }
}

void VideoPlayer::Update() {
    if (preparing_ && Time::frameCount() > prepareFrame_) {
        Ref<VideoPlayer> self = this;
        FinishPreparing();
        if (!self) return;
    }
    if (!playing_) return;
    if (!isPrepared()) {
        playing_ = false;
        return;
    }
    if (targetTexture && !targetTexture->IsCreated()) targetTexture->Create();
    // The frame in which playing began adds no time, so playback starts exactly from the current
    // position.
    if (Time::frameCount() == playFrame_) return;
    time_ += Time::unscaledDeltaTime();
    if (time_ + 1e-9 < length_) return;
    if (isLooping && length_ > 0) {
        // Keeps the overshoot, so loops do not drift: with length 5, a time of 5.02 becomes 0.02.
        time_ = std::fmod(time_, length_);
    } else {
        playing_ = false;
        time_ = length_;
    }
    loopPointReached.Invoke(*this);
}

}  // namespace engine
