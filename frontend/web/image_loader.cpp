/*
 * Fetches a picture by address, keeps it as a file and puts it on a target, fading it in if asked.
 * A loader is made by get(), set up by chained calls and run by start(), which waits on a running
 * download of the same address, reads the file already there, or downloads. These paths meet in
 * loadSpriteToImage, followed by ImageLoaderTask and finish, which destroys the loader. Loaders of
 * one address share a file named by uniqueHash, and readersWaiting_ counts those still to read it,
 * so that it is not deleted too early.
 */
#include "frontend/web/image_loader.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/crypto.h"
#include "engine/platform/file_system.h"
#include "engine/platform/http.h"
#include "frontend/web/rest_web_client.h"
#include "frontend/web/ui_image_target.h"

namespace frontend {
namespace {

constexpr float kSelfDestroySeconds = 0.5f;
constexpr const char* kActionText = "System.Action";

// The address's absolute form, or the parser's complaint.
std::optional<std::string> AbsoluteUrl(const std::string& address, std::string& failure) {
    CURLU* u = curl_url();
    if (!u) {
        failure = "out of memory";
        return std::nullopt;
    }
    std::optional<std::string> result;
    // With flags 0 libcurl demands a scheme, so a bare host and path fails here and the parser's
    // text goes into failure.
    CURLUcode code = curl_url_set(u, CURLUPART_URL, address.c_str(), 0);
    char* text = nullptr;
    if (code == CURLUE_OK)
        code = curl_url_get(u, CURLUPART_URL, &text, 0);
    if (code == CURLUE_OK && text) {
        result = std::string(text);
    } else {
        failure = curl_url_strerror(code);
    }
    curl_free(text);
    curl_url_cleanup(u);
    return result;
}

// What a picture file holds; an undecodable one leaves the blank texture made before decoding.
std::shared_ptr<engine::Texture2D> ReadPicture(const std::string& path) {
    auto texture = engine::Texture2D::Decode(engine::File::ReadAllBytes(path));
    if (!texture)
        texture = std::make_shared<engine::Texture2D>(2, 2, std::vector<std::uint8_t>(16, 0));
    return texture;
}

void RemoveFile(const std::string& path, bool logging) {
    try {
        engine::File::Delete(path);
    } catch (const std::exception& e) {
        if (logging)
            engine::Log::Error(std::string("[ImageLoader] Error while removing cached file: ") +
                               e.what());
    }
}

}  // namespace

// Gives back one reader's claim on a cached file. A download with two waiting loaders stands at 3;
// the calls bring it to 2, 1 and 0, and the last one drops the entry and carries out a removal
// that finish() put off. Each increment in start() needs exactly one such call, or the file would
// go too early or stay behind.
void ImageLoader::ReadDone(const std::string& name) {
    auto it = readersWaiting_.find(name);
    if (it == readersWaiting_.end() || --it->second > 0)
        return;
    readersWaiting_.erase(it);
    if (auto r = removeAfterReading_.find(name); r != removeAfterReading_.end()) {
        RemoveFile(filePath() + name, r->second);
        removeAfterReading_.erase(r);
    }
}

std::string ImageLoader::filePath() {
    return engine::Application::persistentDataPath() + "/ImageLoader/";
}

// Hashes the same absolute form as start(), so ClearCache finds the file that a load of this
// address wrote. An address that does not parse is hashed as it stands.
std::string ImageLoader::CacheName(const std::string& address) {
    std::string failure;
    auto absolute = AbsoluteUrl(address, failure);
    return engine::Crypto::Md5Hex(absolute ? *absolute : address);
}

// Each call makes a new object with its own loader, so settings do not carry over from one load to
// the next.
ImageLoader& ImageLoader::get() {
    return *engine::GameObject::Create("ImageLoader")->AddComponent<ImageLoader>();
}

void ImageLoader::Log(const std::string& text) const {
    if (enableLog)
        engine::Log::Info(text);
}

ImageLoader& ImageLoader::load(std::string address) {
    // Logged before the move, after which the parameter's text can no longer be relied on.
    Log("[ImageLoader] Url set : " + address);
    url = std::move(address);
    return *this;
}

ImageLoader& ImageLoader::setFadeTime(float seconds) {
    Log(fmt::format("[ImageLoader] Fading time set : {}", seconds));
    fadeTime = seconds;
    return *this;
}

ImageLoader& ImageLoader::into(ImageTarget& target) {
    rendererType = target.kind();
    // Keeps the game object, not the target; Target() looks the component up at each use and gives
    // null once the object is gone, so a target destroyed during the download is simply skipped.
    targetObj = engine::Ref<engine::GameObject>(&target.gameObject());
    switch (rendererType) {
        case RendererType::uiImage:
            Log("[ImageLoader] Target as UIImage set : " + target.name());
            break;
        case RendererType::renderer:
            Log("[ImageLoader] Target as Renderer set : " + target.name());
            break;
        case RendererType::sprite:
            Log("[ImageLoader] Target as SpriteRenderer set : " + target.name());
            break;
        case RendererType::none:
            break;
    }
    return *this;
}

ImageLoader& ImageLoader::into(engine::Image& image) {
    return into(UiImageTarget::For(image));
}

ImageLoader& ImageLoader::withStartAction(Action action) {
    onStartAction = std::move(action);
    Log(std::string("[ImageLoader] On start action set : ") + kActionText);
    return *this;
}

ImageLoader& ImageLoader::withDownloadedAction(Action action) {
    onDownloadedAction = std::move(action);
    Log(std::string("[ImageLoader] On downloaded action set : ") + kActionText);
    return *this;
}

ImageLoader& ImageLoader::withDownloadProgressChangedAction(std::function<void(int)> action) {
    onDownloadProgressChange = std::move(action);
    Log(std::string("[ImageLoader] On download progress changed action set : ") + kActionText);
    return *this;
}

ImageLoader& ImageLoader::withLoadedAction(Action action) {
    OnLoadedAction = std::move(action);
    Log(std::string("[ImageLoader] On loaded action set : ") + kActionText);
    return *this;
}

ImageLoader& ImageLoader::withErrorAction(std::function<void(const std::string&)> action) {
    onErrorAction = std::move(action);
    Log(std::string("[ImageLoader] On error action set : ") + kActionText);
    return *this;
}

ImageLoader& ImageLoader::withEndAction(Action action) {
    onEndAction = std::move(action);
    Log(std::string("[ImageLoader] On end action set : ") + kActionText);
    return *this;
}

ImageLoader& ImageLoader::setEnableLog(bool value) {
    // Set before logging, since Log is silent without the flag. Switch logging on early in the
    // chain to see the messages of the later setters.
    enableLog = value;
    if (value)
        Log("[ImageLoader] Logging enabled : True");
    return *this;
}

ImageLoader& ImageLoader::setLoadingPlaceholder(std::shared_ptr<engine::Texture2D> texture) {
    loadingPlaceholder = std::move(texture);
    Log("[ImageLoader] Loading placeholder has been set.");
    return *this;
}

ImageLoader& ImageLoader::setErrorPlaceholder(std::shared_ptr<engine::Texture2D> texture) {
    errorPlaceholder = std::move(texture);
    Log("[ImageLoader] Error placeholder has been set.");
    return *this;
}

ImageLoader& ImageLoader::setCached(bool value) {
    cached = value;
    Log(std::string("[ImageLoader] Cache enabled : ") + (value ? "True" : "False"));
    return *this;
}

std::string ImageLoader::CacheFile() const {
    return filePath() + uniqueHash;
}

ImageTarget* ImageLoader::Target() const {
    engine::GameObject* obj = targetObj.get();
    return obj ? obj->GetComponent<ImageTarget>() : nullptr;
}

void ImageLoader::start() {
    if (!url) {
        error("Url has not been set. Use 'load' funtion to set image url.");
        return;
    }
    std::string failure;
    auto absolute = AbsoluteUrl(*url, failure);
    if (!absolute) {
        error("Url is not correct." + failure);
        return;
    }
    // From here on the absolute form is used for both the hash and the request, so spellings that
    // libcurl brings to one form share a file.
    url = *absolute;
    if (rendererType == RendererType::none || !targetObj) {
        error("Target has not been set. Use 'into' function to set target component.");
        return;
    }
    Log("[ImageLoader] Start Working.");
    if (loadingPlaceholder) {
        if (ImageTarget* target = Target())
            target->SetPicture(loadingPlaceholder);
    }
    if (onStartAction)
        onStartAction();

    engine::Directory::CreateDirectory(filePath());
    uniqueHash = engine::Crypto::Md5Hex(*url);

    // An entry whose loader has been destroyed tests false, so this loader goes on to the file
    // check or to a download of its own.
    if (auto it = underProcessImageLoaderes.find(uniqueHash);
        it != underProcessImageLoaderes.end() && it->second) {
        // Share the running download, then load from the file it wrote.
        ImageLoader& first = *it->second;
        engine::Ref<ImageLoader> self(this);
        // Claimed before waiting, so that another loader that finishes first with caching off
        // leaves the file for this one.
        ++readersWaiting_[uniqueHash];
        // Wraps the callback already set on the first loader, so waiting loaders form a chain: the
        // first's own action runs, then the second loader's load, then the third's. A waiting
        // loader may be destroyed meanwhile, hence the Ref; its claim is then given back here, as
        // its loadSpriteToImage will not do it.
        first.onDownloadedAction = [before = std::move(first.onDownloadedAction), self,
                                    name = uniqueHash] {
            if (before)
                before();
            if (ImageLoader* waiting = self.get()) {
                if (waiting->onDownloadedAction)
                    waiting->onDownloadedAction();
                waiting->loadSpriteToImage();
            } else {
                ReadDone(name);
            }
        };
        return;
    }
    if (engine::File::Exists(CacheFile())) {
        // This path needs a claim too, because loadSpriteToImage gives one back; without it, the
        // claim of another loader would be used up.
        ++readersWaiting_[uniqueHash];
        if (onDownloadedAction)
            onDownloadedAction();
        loadSpriteToImage();
        return;
    }
    underProcessImageLoaderes[uniqueHash] = engine::Ref<ImageLoader>(this);
    ++readersWaiting_[uniqueHash];
    StopAllTasks();
    StartTask(Downloader());
}

engine::Task ImageLoader::Downloader() {
    Log("[ImageLoader] Download started.");
    auto request = engine::HttpRequest::GetTexture(*url);
    request.timeoutSeconds = RestWebClient::timeoutSeconds;
    engine::HttpOperation op = engine::Http::Send(*this, std::move(request));
    co_await op;
    // A failed request writes nothing. The loaders of this address then find no file in
    // loadSpriteToImage and end in error().
    if (op.isDone() && op.response().error.empty()) {
        try {
            engine::File::WriteAllBytes(CacheFile(), op.response().body);
        } catch (const std::exception& e) {
            Log(std::string("[ImageLoader] Error : ") + e.what());
        }
    }
    // Waiting loaders read the file in this callback, before this loader may remove it.
    if (onDownloadedAction)
        onDownloadedAction();
    // Removed once the waiting loaders have been served, so that a later start() looks for the
    // file instead of joining a finished download.
    underProcessImageLoaderes.erase(uniqueHash);
    loadSpriteToImage();
}

void ImageLoader::loadSpriteToImage() {
    progress = 100;
    if (onDownloadProgressChange)
        onDownloadProgressChange(progress);
    Log(fmt::format("[ImageLoader] Downloading progress : {}%", progress));
    std::shared_ptr<engine::Texture2D> texture;
    if (engine::File::Exists(CacheFile())) {
        try {
            texture = ReadPicture(CacheFile());
        } catch (const std::exception&) {
            texture.reset();
        }
    }
    // Given back after a failed read as well, so the count cannot stay raised. It must come before
    // error() and the task below, because both lead to finish(), which looks at the count.
    ReadDone(uniqueHash);
    if (!texture) {
        error("Loading image file has been failed.");
        return;
    }
    StopAllTasks();
    StartTask(ImageLoaderTask(std::move(texture)));
}

engine::Task ImageLoader::ImageLoaderTask(std::shared_ptr<engine::Texture2D> texture) {
    Log("[ImageLoader] Start loading image.");
    if (ImageTarget* target = Target()) {
        target->SetPicture(texture);
        if (fadeTime > 0 && target->CanFade()) {
            // The Ref turns empty if the target is destroyed during the fade; the loop then ends,
            // and the loaded action and finish() still follow.
            engine::Ref<ImageTarget> faded(target);
            float maxAlpha = target->alpha();
            target->SetAlpha(0);
            float startTime = engine::Time::time();
            while (faded && faded->alpha() < maxAlpha) {
                float elapsed = engine::Time::time() - startTime;
                // With maxAlpha 1 and fadeTime 2, half a second gives 1 * (0.5 / 2) = 0.25.
                faded->SetAlpha(std::clamp(maxAlpha * (elapsed / fadeTime), 0.0f, 1.0f));
                co_await engine::NextFrame();
            }
        }
    }
    if (OnLoadedAction)
        OnLoadedAction();
    Log("[ImageLoader] Image has been loaded.");
    finish();
}

void ImageLoader::error(const std::string& message) {
    if (enableLog)
        engine::Log::Error("[ImageLoader] Error : " + message);
    if (onErrorAction)
        onErrorAction(message);
    // The placeholder takes the same route as a picture, fade included, so the loaded action also
    // runs after the error action. Without a target the task skips the picture and still finishes.
    if (errorPlaceholder) {
        StartTask(ImageLoaderTask(errorPlaceholder));
    } else {
        finish();
    }
}

void ImageLoader::finish() {
    Log("[ImageLoader] Operation has been finished.");
    // With caching off the file is removed, at once if nobody still has to read it, otherwise by
    // the last ReadDone, which uses the log setting stored here. The hash is empty when start()
    // failed before computing it, and CacheFile() would then name the folder itself.
    if (!cached && !uniqueHash.empty()) {
        if (readersWaiting_.count(uniqueHash)) {
            removeAfterReading_[uniqueHash] = enableLog;
        } else {
            RemoveFile(CacheFile(), enableLog);
        }
    }
    if (onEndAction)
        onEndAction();
    engine::Object::Destroy(&gameObject(), kSelfDestroySeconds);
}

void ImageLoader::ClearCache(const std::string& address) {
    try {
        engine::File::Delete(filePath() + CacheName(address));
        if (ENABLE_GLOBAL_LOGS)
            engine::Log::Info("[ImageLoader] Cached file has been cleared: " + address);
    } catch (const std::exception& e) {
        if (ENABLE_GLOBAL_LOGS)
            engine::Log::Error(std::string("[ImageLoader] Error while removing cached file: ") +
                               e.what());
    }
}

void ImageLoader::ClearAllCachedFiles() {
    try {
        std::string folder = filePath();
        // A missing folder is turned into an exception so that it is reported like a failed
        // delete; neither reaches the caller. The next start() that gets past its checks creates
        // the folder again.
        if (!engine::Directory::Exists(folder))
            throw engine::IOException("Could not find a part of the path '" + folder + "'.");
        engine::Directory::Delete(folder, true);
        if (ENABLE_GLOBAL_LOGS)
            engine::Log::Info("[ImageLoader] All ImageLoader cached files has been cleared.");
    } catch (const std::exception& e) {
        if (ENABLE_GLOBAL_LOGS)
            engine::Log::Error(std::string("[ImageLoader] Error while removing cached file: ") +
                               e.what());
    }
}

}  // namespace frontend
