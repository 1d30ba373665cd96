/*
 * Serves assets by key: the catalogue maps a key to an entry and its bundle, and non-local bundles
 * are copied or downloaded into the device cache before an asset is decoded from them. The public
 * calls queue operations through Begin, and StepAll, registered as a BeforeUpdate system, advances
 * them once per frame. A load or dependency request first asks BundleTransfer for a shared
 * BundleDownload, then waits on its handle in its own step. Settings, catalogue, running
 * operations and transfers sit in one ContentState per engine run, reached through State().
 * Settings must be filled in before the catalogue is read, so the public entry points that need it
 * call Settings() first.
 */
#include "engine/content/Addressables.h"
#include "engine/json/JsonParse.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/content/ContentFolders.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineRun.h"
#include "engine/core/scene/Resources.h"
#include "engine/io/ConfinedFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileUtil.h"
#include "engine/media/animation/AnimatorOverrideController.h"
#include "engine/media/audio/AudioClip.h"
#include "engine/media/animation/SkeletonData.h"
#include "engine/media/images/Sprite.h"
#include "engine/media/images/Texture2D.h"
#include "engine/media/video/VideoClip.h"
#include "engine/net/WebRequest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace content_folders;

// Matches the prefix at position 0 only, in lower case; any other remote is treated as a folder
// path.
bool IsHttp(const std::string& s) { return s.rfind("http://", 0) == 0 || s.rfind("https://", 0) == 0; }

// One running engine's content system: its settings, catalogue and running operations.
struct ContentState {
    AddressablesSettings settings;
    // Empty until the first successful read and again after Configure; pointers handed out by
    // LoadedCatalog point into it.
    std::optional<ContentCatalog> catalog;
    // The reason of the last failed read, which operations pass on as their own error.
    std::string catalogError;
    // Holds the handles in start order, which is also stepping order, and keeps an operation alive
    // until it is done even if the caller drops its handle.
    std::vector<ContentHandle> running;
    // Bundles being downloaded, so that two operations for one bundle share the transfer.
    std::map<std::string, ContentHandle> downloads;
};

// Weak on purpose: the strong reference lives in the system registered with the engine, so this
// global does not prolong the state's life.
std::weak_ptr<ContentState> g_state;
EngineRun g_run;

void StepAll();

// Returns the state of the current run and replaces it when the run has changed or the old state
// has expired. Creating it also registers the system that steps it, so the first use of any
// content call sets up the stepping.
ContentState& State() {
    const bool sameRun = g_run.Same();
    auto state = g_state.lock();
    if (!state || !sameRun || !Engine::Current()) {
        state = std::make_shared<ContentState>();
        g_state = state;
        if (Engine::Current())
            Engine::Get().AddSystem(FramePhase::BeforeUpdate, [state] {
                // Points the global back at the state this system owns, so that State() inside the
                // steps finds the same one.
                g_state = state;
                StepAll();
            });
    }
    return *state;
}

// Fills only the empty fields. The local root comes first because the catalogue path and the
// remote are derived from it: setting just localRoot moves all three.
AddressablesSettings WithDefaults(AddressablesSettings s) {
    const std::string content =
        Application::contentPath().empty() ? Resources::ContentRoot() : Application::contentPath();
    const std::string root = FileUtil::Combine(content, kAddressablesFolder);
    if (s.localRoot.empty()) s.localRoot = root;
    if (s.catalogPath.empty()) s.catalogPath = FileUtil::Combine(s.localRoot, kCatalogueFile);
    if (s.remote.empty()) s.remote = s.localRoot;
    if (s.cachePath.empty()) s.cachePath = DataFolder::File(Application::persistentDataPath(), DataFolder::kContentCacheFolder).string();
    // With a rate of 0 or less a folder copy would never reach its total and its operation would
    // never finish.
    if (s.bytesPerFrame < 1) s.bytesPerFrame = 1;
    return s;
}

// The catalogue, read on first use; null (with the reason kept) when it cannot be read.
const ContentCatalog* LoadedCatalog() {
    // A failed read is not remembered as final: the catalogue stays empty, so the next call tries
    // the file again. The returned pointer is valid until Configure resets the catalogue.
    auto& state = State();
    if (state.catalog) return &*state.catalog;
    auto text = FileUtil::ReadAllText(state.settings.catalogPath);
    if (!text) {
        state.catalogError = "Cannot read the content catalogue " + state.settings.catalogPath;
        return nullptr;
    }
    std::string error;
    state.catalog = ContentCatalog::FromJson(*text, &error);
    if (!state.catalog) {
        state.catalogError = "Content catalogue " + state.settings.catalogPath + ": " + error;
        return nullptr;
    }
    return &*state.catalog;
}

// For name "misc" and hash "00000000" this gives "misc_00000000.ab". It appears in messages and as
// the text of the completion marker; the cache folders are named by BundlePlace instead.
std::string BundleFileName(const ContentBundle& bundle) { return bundle.name + "_" + bundle.hash + ".ab"; }

// The device cache: never read, written or cleaned through a link (the cache folder itself included).
ConfinedFolder Cache() { return ConfinedFolder::Inside(ContentCache::path()); }

// "<bundle>/<hash>" inside the cache.
std::string BundlePlace(const ContentBundle& bundle) { return bundle.name + "/" + bundle.hash; }

// Only queues the operation: the step first runs in a later StepAll, so the caller gets the handle
// back before any of the step's work is done.
ContentHandle Begin(std::string debugName, std::function<void(ContentOperation&)> step) {
    auto op = std::make_shared<ContentOperation>(std::move(debugName));
    op->step = std::move(step);
    State().running.push_back(op);
    return op;
}

// Reports an error found during the call through the same path as other results: the handle is
// returned unfinished and fails on its first step.
ContentHandle Failed(std::string debugName, std::string error) {
    return Begin(std::move(debugName), [error](ContentOperation& op) { op.Fail(error); });
}

void StepAll() {
    auto& state = State();
    // Operations started during the step wait for the next frame.
    auto now = state.running;
    // Walks a copy because a step may call Begin, which appends to the running list and could
    // invalidate the iterators.
    for (auto& op : now)
        if (!op->IsDone() && op->step) op->step(*op);
    // Finished operations are dropped only after the whole round, so those waiting on a transfer
    // can still read its result through their own handle.
    std::erase_if(state.running, [](const ContentHandle& op) { return op->IsDone(); });
    for (auto it = state.downloads.begin(); it != state.downloads.end();)
        it = it->second->IsDone() ? state.downloads.erase(it) : std::next(it);
}

// ---- bundle downloads -------------------------------------------------------------------------

// Copies (or fetches) a bundle's files into "<cache>/<bundle>/<hash>.partial", at the settable
// rate over the bundle's size, then renames the folder to "<hash>": a bundle folder without the
// suffix is always complete.
class BundleDownload {
public:
    explicit BundleDownload(ContentBundle bundle) : bundle_(std::move(bundle)) {}

    // The first call prepares the partial folder and goes straight on to the transfer; later calls
    // only move it forward. A failure before the folder is ready ends in Fail, and later ones go
    // through Abandon, which also removes the folder.
    void Step(ContentOperation& op) {
        auto& state = State();
        const auto& s = state.settings;
        if (!started_) {
            started_ = true;
            if (Application::internetReachability() == NetworkReachability::NotReachable)
                return op.Fail("Cannot connect to destination host: " + BundleFileName(bundle_));
            const ContentCatalog* catalog = LoadedCatalog();
            if (!catalog) return op.Fail(state.catalogError);
            // The file names are copied, so the transfer does not depend on the catalogue staying
            // loaded over the following frames.
            for (const ContentEntry* entry : catalog->EntriesOf(bundle_.name)) files_.push_back(entry->file);
            partial_ = BundlePlace(bundle_) + kPartialSuffix;
            const ConfinedFolder cache = Cache();
            // Clears what an interrupted transfer left behind, so that files of an earlier attempt
            // cannot end up in the finished folder.
            if (!cache.Delete(partial_) || !cache.CreateDirectory(partial_))
                return op.Fail("Cannot create the cache folder " + cache.PathOf(partial_));
            // At least 1, because the progress is divided by it and a bundle may have size 0.
            total_ = std::max<std::int64_t>(bundle_.size, 1);
        }
        if (IsHttp(s.remote)) return StepHttp(op);
        // The folder copy is paced by counting alone. A bundle of 3145728 bytes at 524288 per
        // frame returns early on five steps; on the sixth the count reaches the total and all
        // files are read and stored in that one step.
        moved_ += s.bytesPerFrame;
        op.SetPercent(static_cast<float>(std::min<double>(0.99, static_cast<double>(moved_) / static_cast<double>(total_))));
        if (moved_ < total_) return;
        for (const auto& file : files_) {
            auto bytes = ConfinedFolder(s.remote).ReadAllBytes(file);
            if (!bytes) return Abandon(op, "Missing content file " + file + " of " + BundleFileName(bundle_));
            if (!Store(file, *bytes)) return Abandon(op, "Cannot write " + file + " into the content cache");
        }
        Complete(op);
    }

private:
    // Fetches the files one after another. A step either reports progress on the request in
    // flight, or stores the finished file and starts the next one at once.
    void StepHttp(ContentOperation& op) {
        const auto& s = State().settings;
        if (request_ && !request_->isDone()) {
            // The files count equally whatever their size. With four files, the third in flight
            // (next_ is 3) and half received, this is (2 + 0.5) / 4 = 0.625.
            const double part = (static_cast<double>(next_ - 1) + request_->downloadProgress()) / std::max<size_t>(1, files_.size());
            op.SetPercent(static_cast<float>(std::min(0.99, part)));
            return;
        }
        if (request_) {
            if (request_->result() != net::WebRequestResult::Success)
                return Abandon(op, "Download of " + request_->url() + " failed: " + request_->error());
            if (!Store(files_[next_ - 1], request_->data()))
                return Abandon(op, "Cannot write " + files_[next_ - 1] + " into the content cache");
            // Cleared once stored, so the next step does not take the old result for a new file.
            request_.reset();
        }
        // Also true at once for a bundle without entries, which then completes with just its
        // marker.
        if (next_ == files_.size()) return Complete(op);
        std::string base = s.remote;
        if (!base.empty() && base.back() != '/') base += '/';
        request_ = net::WebRequest::Get(base + files_[next_++]);
        request_->SendWebRequest();
    }

    // Writes below the partial folder, where IsCached does not look, so a half-filled bundle is
    // not taken for a cached one.
    bool Store(const std::string& file, const std::vector<std::uint8_t>& bytes) {
        return Cache().WriteAllBytesAtomic(partial_ + "/" + file, bytes);
    }

    // The order matters: the marker goes into the partial folder first, and the rename then makes
    // files and marker visible together under the final name.
    void Complete(ContentOperation& op) {
        const ConfinedFolder cache = Cache();
        const std::string folder = BundlePlace(bundle_);
        if (!cache.WriteAllTextAtomic(partial_ + "/" + kCompleteMarker, BundleFileName(bundle_)))
            return Abandon(op, "Cannot write into the content cache " + cache.PathOf(partial_));
        // A folder already at the final place had no marker when the transfer began, or none would
        // have started; it is removed to make room for the rename.
        if (!cache.Delete(folder) || !cache.Move(partial_, folder)) return Abandon(op, "Cannot complete " + cache.PathOf(folder));
        op.Succeed();
    }

    // Ends a transfer that has already created its partial folder: stops the request, removes the
    // folder and fails the operation, which fails those waiting on it too.
    void Abandon(ContentOperation& op, const std::string& error) {
        if (request_) request_->Abort();
        Cache().Delete(partial_);
        op.Fail(error);
    }

    ContentBundle bundle_;
    bool started_ = false;
    std::vector<std::string> files_;
    std::string partial_;
    // Bytes, used for the folder copy only; HTTP progress is counted in files.
    std::int64_t total_ = 1, moved_ = 0;
    std::shared_ptr<net::WebRequest> request_;
    // Index of the next file to request; the one in flight or just finished is next_ - 1.
    size_t next_ = 0;
};

// The shared transfer of a bundle that is neither local nor cached; null when nothing is needed.
ContentHandle BundleTransfer(const ContentBundle& bundle) {
    if (bundle.local || ContentCache::IsCached(bundle)) return nullptr;
    auto& downloads = State().downloads;
    // Looked up by bundle name. During StepAll this may be a transfer that failed earlier in the
    // same round, and the caller then shares that failure.
    if (auto it = downloads.find(bundle.name); it != downloads.end()) return it->second;
    auto job = std::make_shared<BundleDownload>(bundle);
    // The job is held by shared pointer, so copies of the step function advance the same download.
    auto op = Begin("Bundle(" + BundleFileName(bundle) + ")", [job](ContentOperation& o) { job->Step(o); });
    downloads.emplace(bundle.name, op);
    return op;
}

// ---- loading ----------------------------------------------------------------------------------

std::shared_ptr<Object> Decode(const ContentEntry& entry, const std::vector<std::uint8_t>& bytes, std::string* error) {
    const std::string text(bytes.begin(), bytes.end());
    switch (entry.kind) {
        case ContentKind::Sprite: {
            auto texture = std::make_shared<Texture2D>(2, 2, entry.key);
            if (!texture->LoadImage(bytes)) {
                *error = "not an image";
                return nullptr;
            }
            // The size is taken after LoadImage, since the 2 by 2 given above is only a starting
            // value; the sprite covers the whole image.
            auto sprite = Sprite::Create(texture,
                                         Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())});
            if (sprite) sprite->SetName(entry.key);
            return sprite;
        }
        case ContentKind::Text: return std::make_shared<TextAsset>(entry.key, text);
        // The file's bytes are not used here: the clip gets its key and length from the catalogue
        // entry. The file must still be readable, as LoadNow fails before decoding otherwise.
        case ContentKind::Audio: return std::make_shared<AudioClip>(entry.key, entry.length);
        case ContentKind::Skeleton: return SkeletonData::FromJson(text, entry.key, error);
        case ContentKind::Video: {
            auto json = engine::TryParseJson(text);
            if (!json.is_object() || !json.contains("length") || !json["length"].is_number()) {
                *error = "a video is {\"length\": seconds, \"frameRate\": fps}";
                return nullptr;
            }
            // A missing or non-numeric frame rate falls back to 30, while a missing length was
            // refused above.
            const double rate = json.contains("frameRate") && json["frameRate"].is_number() ? json["frameRate"].get<double>() : 30.0;
            const double length = json["length"].get<double>();
            if (!VideoClip::Usable(length, rate)) {
                *error = "a video's length is under a year and its frame rate under 1000 fps";
                return nullptr;
            }
            return std::make_shared<VideoClip>(entry.key, length, rate);
        }
        case ContentKind::AnimatorOverride: {
            auto json = engine::TryParseJson(text);
            if (!json.is_object() || !json.contains("clips") || !json["clips"].is_object()) {
                *error = "an animator override is {\"clips\": {name: {\"length\": s, \"loop\": bool}}}";
                return nullptr;
            }
            // Created without a base controller; only the clips by original name are filled in.
            auto controller = std::make_shared<AnimatorOverrideController>(nullptr, entry.key);
            for (const auto& [original, clip] : json["clips"].items()) {
                // One bad clip refuses the whole asset, so no partly filled controller is
                // returned.
                if (!clip.is_object() || !clip.contains("length") || !clip["length"].is_number()) {
                    *error = "clip " + original + " has no length";
                    return nullptr;
                }
                // A missing "loop", or one that is not a boolean, counts as false.
                const bool loop = clip.contains("loop") && clip["loop"].is_boolean() && clip["loop"].get<bool>();
                (*controller)[original] = std::make_shared<AnimationClip>(original, clip["length"].get<float>(), loop);
            }
            return controller;
        }
    }
    // Each listed kind returns above, so only a value outside the enum gets here.
    return nullptr;
}

// Reads and decodes in a single step. For a bundle that is not local, the caller must have waited
// for its transfer, because the file is read from the cache under the bundle's hash.
void LoadNow(ContentOperation& op, const ContentEntry& entry, const ContentBundle& bundle) {
    const auto& s = State().settings;
    auto bytes = bundle.local ? ConfinedFolder(s.localRoot).ReadAllBytes(entry.file)
                              : Cache().ReadAllBytes(BundlePlace(bundle) + "/" + entry.file);
    if (!bytes) return op.Fail("Cannot read " + entry.file + " of key " + entry.key);
    std::string error;
    op.asset = Decode(entry, *bytes, &error);
    if (!op.asset) return op.Fail("Cannot load key " + entry.key + ": " + (error.empty() ? "bad data" : error));
    op.Succeed();
}

}  // namespace

// ---- the content system ----------------------------------------------------------------------

void Addressables::Configure(AddressablesSettings settings) {
    auto& state = State();
    state.settings = WithDefaults(std::move(settings));
    // Makes the next use read the new path. Pointers obtained earlier from Catalog() are invalid
    // from here on.
    state.catalog.reset();
}

const AddressablesSettings& Addressables::Settings() {
    auto& state = State();
    // An empty catalogue path marks settings that were not filled in yet, since WithDefaults
    // leaves none empty.
    if (state.settings.catalogPath.empty()) state.settings = WithDefaults(state.settings);
    return state.settings;
}

ContentHandle Addressables::InitializeAsync() {
    Settings();
    // The catalogue is read in the step, not in the call, so a read error shows up when the
    // operation runs.
    return Begin("InitializeAddressables", [](ContentOperation& op) {
        if (LoadedCatalog()) op.Succeed();
        else op.Fail(State().catalogError);
    });
}

ContentHandle Addressables::GetDownloadSizeAsync(const std::vector<std::string>& keys) {
    Settings();
    std::string name = "GetDownloadSize(";
    for (size_t i = 0; i < keys.size(); ++i) name += (i ? ", " : "") + keys[i];
    return Begin(name + ")", [keys](ContentOperation& op) {
        const ContentCatalog* catalog = LoadedCatalog();
        if (!catalog) return op.Fail(State().catalogError);
        // Bundles already added. Two keys in one uncached bundle of 3145728 bytes give 3145728,
        // not twice that; local and cached bundles add nothing.
        std::set<std::string> counted;
        std::int64_t size = 0;
        for (const auto& key : keys) {
            const ContentEntry* entry = catalog->Find(key);
            if (!entry) return op.Fail("Invalid key: " + key);
            // Not null: FromJson refuses a catalogue with an entry whose bundle is not listed.
            const ContentBundle* bundle = catalog->Bundle(entry->bundle);
            if (bundle->local || ContentCache::IsCached(*bundle) || !counted.insert(bundle->name).second) continue;
            size += bundle->size;
        }
        op.downloadSize = size;
        op.Succeed();
    });
}

ContentHandle Addressables::DownloadDependenciesAsync(const std::string& key) {
    Settings();
    const ContentCatalog* catalog = LoadedCatalog();
    if (!catalog) return Failed("DownloadDependencies(" + key + ")", State().catalogError);
    const ContentEntry* entry = catalog->Find(key);
    if (!entry) return Failed("DownloadDependencies(" + key + ")", "Invalid key: " + key);
    // A copy, so nothing below refers into the catalogue.
    const ContentBundle bundle = *catalog->Bundle(entry->bundle);
    // Started first, so that it steps before this operation in every frame.
    ContentHandle transfer = BundleTransfer(bundle);
    // A local bundle ships with the game: nothing to download is listed.
    return Begin("DownloadDependencies(" + key + ") Dependencies [" + (bundle.local ? "" : BundleFileName(bundle)) + "]",
                 [transfer](ContentOperation& op) {
                     // No transfer means the bundle was local or already cached at the time of the
                     // call.
                     if (!transfer) return op.Succeed();
                     op.SetPercent(transfer->PercentComplete());
                     if (!transfer->IsDone()) return;
                     if (transfer->Status() == AsyncOperationStatus::Failed) return op.Fail(transfer->OperationException());
                     op.Succeed();
                 });
}

// Checks key and kind during the call, but reports a mismatch through the returned handle. The
// transfer is started before the load operation, so in the frame it finishes the load can go on to
// read the file.
ContentHandle Addressables::LoadAssetAsync(const std::string& key, ContentKind kind) {
    Settings();
    const std::string name = std::string("LoadAsset<") + ToString(kind) + ">(" + key + ")";
    const ContentCatalog* catalog = LoadedCatalog();
    if (!catalog) return Failed(name, State().catalogError);
    const ContentEntry* found = catalog->Find(key);
    if (!found) return Failed(name, "Invalid key: " + key);
    if (found->kind != kind)
        return Failed(name, "Key " + key + " is a " + ToString(found->kind) + ", not a " + ToString(kind));
    // Entry and bundle are copied because the step may run many frames later, when Configure may
    // have dropped the catalogue they came from.
    const ContentEntry entry = *found;
    const ContentBundle bundle = *catalog->Bundle(entry.bundle);
    ContentHandle transfer = BundleTransfer(bundle);
    return Begin(name, [entry, bundle, transfer](ContentOperation& op) {
        if (transfer) {
            // Scaled down to leave the last part for reading and decoding: a transfer at 0.5 shows
            // as 0.495.
            op.SetPercent(transfer->PercentComplete() * 0.99f);
            if (!transfer->IsDone()) return;
            if (transfer->Status() == AsyncOperationStatus::Failed) return op.Fail(transfer->OperationException());
        }
        LoadNow(op, entry, bundle);
    });
}

bool Addressables::Exists(const std::string& key) {
    Settings();
    const ContentCatalog* catalog = LoadedCatalog();
    // False also when the catalogue cannot be read.
    return catalog && catalog->Find(key);
}

const ContentCatalog* Addressables::Catalog() {
    Settings();
    return LoadedCatalog();
}

// StepAll removes finished operations at the end of its round, so a call made from inside a step
// can still count some of them.
int Addressables::RunningCount() { return static_cast<int>(State().running.size()); }

// ---- the device cache -------------------------------------------------------------------------

std::string ContentCache::path() { return Addressables::Settings().cachePath; }

std::int64_t ContentCache::spaceFree() {
    const auto& s = Addressables::Settings();
    if (s.freeSpace) return *s.freeSpace;
    std::error_code ec;
    // The cache folder may not exist yet, so the nearest existing parent is measured instead; a
    // relative path with no existing part ends up at the current folder.
    fs::path probe = s.cachePath;
    while (!probe.empty() && !fs::exists(probe, ec)) probe = probe.parent_path();
    const auto info = fs::space(probe.empty() ? fs::path(".") : probe, ec);
    // A failed query reports 0 free bytes.
    return ec ? 0 : static_cast<std::int64_t>(info.available);
}

// Counts every file under the cache path, markers and unfinished partial folders included; a file
// whose length cannot be read counts as 0.
std::int64_t ContentCache::spaceOccupied() {
    std::int64_t total = 0;
    if (!FileUtil::DirectoryExists(path())) return 0;
    for (const auto& file : FileUtil::ListFilesRecursive(path()))
        total += static_cast<std::int64_t>(FileUtil::FileLength(file).value_or(0));
    return total;
}

// Only builds the path; the folder need not exist.
std::string ContentCache::BundleFolder(const ContentBundle& bundle) {
    return FileUtil::Combine(FileUtil::Combine(path(), bundle.name), bundle.hash);
}

// Looks for the marker alone, which Complete writes after all files. The hash is part of the path,
// so a new hash in the catalogue makes the bundle uncached.
bool ContentCache::IsCached(const ContentBundle& bundle) {
    return Cache().FileExists(BundlePlace(bundle) + "/" + kCompleteMarker);
}

bool ContentCache::ClearCache() {
    // Deleting now would take the partial folder away from a running transfer.
    if (!State().downloads.empty()) {
        Debug::LogWarning("The content cache cannot be cleared while bundles download");
        return false;
    }
    // The empty relative path stands for the cache folder itself.
    return Cache().Delete("");
}

void ContentCache::SetFreeSpace(std::optional<std::int64_t> bytes) {
    Addressables::Settings();
    // Kept with the settings, so a later Configure replaces it.
    State().settings.freeSpace = bytes;
}

int ContentCache::CleanUnreferenced() {
    if (!State().downloads.empty()) {
        Debug::LogWarning("The content cache cannot be cleaned while bundles download");
        return -1;
    }
    // Without a catalogue nothing is known to be unreferenced.
    const ContentCatalog* catalog = Addressables::Catalog();
    if (!catalog) return 0;
    const ConfinedFolder cache = Cache();
    int removed = 0;
    // Only real folders are looked into; a link in the cache is neither followed nor removed.
    for (const auto& name : cache.ListFolders("")) {
        const ContentBundle* bundle = catalog->Bundle(name);
        const auto versions = cache.ListFolders(name);
        for (const auto& version : versions) {
            // Keeps just the listed version of a non-local bundle. If the catalogue says
            // "a13f5c88", then folders "77aa" and "a13f5c88.partial" are both removed and counted,
            // making 2.
            if (bundle && !bundle->local && version == bundle->hash) continue;
            if (cache.Delete(name + "/" + version)) ++removed;
        }
        std::error_code ec;
        // The bundle's own folder goes only when nothing is left in it, and it is not counted. If
        // the check fails, is_empty returns false and the folder stays.
        if (fs::is_empty(cache.PathOf(name), ec)) cache.Delete(name);
    }
    return removed;
}

}  // namespace engine
