#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/platform/texture.h"
#include "engine/ui/image.h"
#include "frontend/web/image_target.h"
#include "frontend/web/renderer_type.h"

namespace frontend {

// Downloads a picture, keeps it in a cache folder on the device and puts it on a target, with
// an optional fade-in. Each load is an object of its own that removes itself when done.
class ImageLoader : public engine::Component {
public:
    using Action = std::function<void()>;

    // The loaders whose download is running, by cache name.
    static inline std::map<std::string, engine::Ref<ImageLoader>> underProcessImageLoaderes;
    static inline bool ENABLE_GLOBAL_LOGS = true;
    // The persistent data folder followed by "/ImageLoader/".
    static std::string filePath();
    // The cache file's name: MD5 of the UTF-8 bytes of the address's absolute form, as 32
    // upper-case hexadecimal digits.
    static std::string CacheName(const std::string& url);

    bool enableLog = false;
    float fadeTime = 1.0f;
    bool cached = true;
    RendererType rendererType = RendererType::none;
    engine::Ref<engine::GameObject> targetObj;
    std::optional<std::string> url;
    std::shared_ptr<engine::Texture2D> loadingPlaceholder;
    std::shared_ptr<engine::Texture2D> errorPlaceholder;
    Action onStartAction;
    Action onDownloadedAction;
    Action OnLoadedAction;
    Action onEndAction;
    std::function<void(int)> onDownloadProgressChange;
    std::function<void(const std::string&)> onErrorAction;
    std::string uniqueHash;
    int progress = 0;

    static ImageLoader& get();

    ImageLoader& load(std::string address);
    ImageLoader& setFadeTime(float seconds);
    ImageLoader& into(ImageTarget& target);
    ImageLoader& into(engine::Image& image);
    ImageLoader& withStartAction(Action action);
    ImageLoader& withDownloadedAction(Action action);
    ImageLoader& withDownloadProgressChangedAction(std::function<void(int)> action);
    ImageLoader& withLoadedAction(Action action);
    ImageLoader& withErrorAction(std::function<void(const std::string&)> action);
    ImageLoader& withEndAction(Action action);
    ImageLoader& setEnableLog(bool value);
    ImageLoader& setLoadingPlaceholder(std::shared_ptr<engine::Texture2D> texture);
    ImageLoader& setErrorPlaceholder(std::shared_ptr<engine::Texture2D> texture);
    ImageLoader& setCached(bool value);

    void start();

    static void ClearCache(const std::string& address);
    static void ClearAllCachedFiles();

private:
    // Loaders of a name that have yet to read its file, and the names whose file goes once
    // they have: a loader that keeps no file must not take it from one still waiting.
    static inline std::map<std::string, int> readersWaiting_;
    static inline std::map<std::string, bool> removeAfterReading_;
    static void ReadDone(const std::string& name);

    void Log(const std::string& text) const;
    std::string CacheFile() const;
    ImageTarget* Target() const;
    engine::Task Downloader();
    void loadSpriteToImage();
    engine::Task ImageLoaderTask(std::shared_ptr<engine::Texture2D> texture);
    void error(const std::string& message);
    void finish();
};

}  // namespace frontend
