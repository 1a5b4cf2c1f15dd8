#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace tankyard::engine {
class World;
}

namespace tankyard {

// The game's one road to downloadable content: how much a content key still has to download,
// and the download and load of a key's content as an object template. It lives in the start-up
// scene; other scenes find it with Instance.
//
// Every callback runs on the main thread. A size answer may come inside the request's own call
// when it is known at once (a key that has no content fails at once), so a caller must be
// ready for it before asking; download results always come in a later frame. Each callback may
// be empty.
class DownloadManager : public engine::Component {
public:
    using SizeCompleteCallback = std::function<void(const std::string& contentKey, int64_t bytes)>;
    using ProgressCallback = std::function<void(float fraction)>;
    using ErrorCallback = std::function<void(const std::string& contentKey)>;
    template <typename T>
    using CompleteCallback = std::function<void(T& component)>;

    // The manager among the loaded scenes, or nullptr when none is loaded.
    static DownloadManager* Instance(const engine::World& world);

    // Downloads what the key's content is missing and loads its root object. While that runs,
    // onProgress gets the completion fraction (0 to 1) once per frame. Then, in the per-frame
    // dispatch, onComplete gets the component of type T on the loaded root object (the template
    // itself, which lives in no world: make instances of it), or onError gets the key. A root
    // without a T is an error.
    template <typename T>
    void DownloadAsync(const std::string& contentKey, CompleteCallback<T> onComplete,
                       ProgressCallback onProgress, ErrorCallback onError);

    // Exactly one of the callbacks runs with the key: onComplete with the bytes that still have
    // to be downloaded for the content (0 when it is all on the device), or onError.
    virtual void GetRequiredDownloadSize(const std::string& contentKey,
                                         SizeCompleteCallback onComplete,
                                         ErrorCallback onError) = 0;

protected:
    using ComponentFinder = engine::Component* (*)(const engine::GameObject& root);
    using ComponentCallback = std::function<void(engine::Component& component)>;

    // DownloadAsync without the type: find picks the component out of the loaded root and
    // returns nullptr when there is none.
    virtual void DownloadComponentAsync(const std::string& contentKey, ComponentFinder find,
                                        ComponentCallback onComplete, ProgressCallback onProgress,
                                        ErrorCallback onError) = 0;
};

template <typename T>
void DownloadManager::DownloadAsync(const std::string& contentKey, CompleteCallback<T> onComplete,
                                    ProgressCallback onProgress, ErrorCallback onError) {
    static_assert(std::is_base_of_v<engine::Component, T>, "content is loaded as a component");
    ComponentCallback complete;
    if (onComplete) {
        complete = [onComplete = std::move(onComplete)](engine::Component& component) {
            onComplete(static_cast<T&>(component));
        };
    }
    DownloadComponentAsync(
            contentKey,
            [](const engine::GameObject& root) -> engine::Component* {
                return root.GetComponent<T>();
            },
            std::move(complete), std::move(onProgress), std::move(onError));
}

}  // namespace tankyard
