#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/BuiltContent.h"
#include "content/ContentPackageLoader.h"
#include "content/ContentTemplate.h"
#include "content/DownloadManager.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehicleTemplate.h"

namespace tankyard::testing {

// A download manager whose answers the test gives, one at a time and in the order they were
// asked for, so that a test can hold a switch at any step. A completed download hands out a
// template made from the package the build made for the key, as the content delivery does.
class ScriptedDownloadManager final : public DownloadManager {
public:
    // Every key asked about, in order, answered or not.
    std::vector<std::string> sizeKeys;
    std::vector<std::string> downloadKeys;

    void GetRequiredDownloadSize(const std::string& contentKey, SizeCompleteCallback onComplete,
                                 ErrorCallback onError) override {
        sizeKeys.push_back(contentKey);
        sizes_.push_back({contentKey, std::move(onComplete), std::move(onError)});
    }

    [[nodiscard]] std::size_t PendingSizes() const { return sizes_.size(); }
    [[nodiscard]] std::size_t PendingDownloads() const { return downloads_.size(); }

    void AnswerSize(int64_t bytes) {
        const Size size = TakeFirst(sizes_);
        size.onComplete(size.key, bytes);
    }
    void FailSize() {
        const Size size = TakeFirst(sizes_);
        size.onError(size.key);
    }

    void ReportProgress(float fraction) { downloads_.front().onProgress(fraction); }
    // The vehicle of the key's package, as a template that lives in no world.
    void CompleteDownload() {
        const Download download = TakeFirst(downloads_);
        const engine::ObjectTemplate& recipe = RecipeOf(download.key);
        auto root = recipe.Build();
        root->AddComponent<ContentTemplate>(recipe);
        Deliver(download, std::move(root));
    }
    // A root with a Vehicle but not the recipe it was made from, as damaged content would be;
    // `emptyRecipe` gives it a recipe that makes nothing instead.
    void CompleteDownloadWithoutTemplate(bool emptyRecipe) {
        const Download download = TakeFirst(downloads_);
        auto root = std::make_unique<engine::GameObject>("Damaged");
        root->AddComponent<Vehicle>(std::vector<VehiclePart*>{});
        if (emptyRecipe) {
            root->AddComponent<ContentTemplate>(engine::ObjectTemplate());
        }
        Deliver(download, std::move(root));
    }
    void FailDownload() {
        const Download download = TakeFirst(downloads_);
        download.onError(download.key);
    }

protected:
    void DownloadComponentAsync(const std::string& contentKey, ComponentFinder find,
                                ComponentCallback onComplete, ProgressCallback onProgress,
                                ErrorCallback onError) override {
        downloadKeys.push_back(contentKey);
        downloads_.push_back({contentKey, find, std::move(onComplete), std::move(onProgress),
                              std::move(onError)});
    }

private:
    struct Size {
        std::string key;
        SizeCompleteCallback onComplete;
        ErrorCallback onError;
    };
    struct Download {
        std::string key;
        ComponentFinder find;
        ComponentCallback onComplete;
        ProgressCallback onProgress;
        ErrorCallback onError;
    };

    template <typename Request>
    static Request TakeFirst(std::deque<Request>& requests) {
        Request first = std::move(requests.front());
        requests.pop_front();
        return first;
    }

    const engine::ObjectTemplate& RecipeOf(const std::string& key) {
        auto found = recipes_.find(key);
        if (found == recipes_.end()) {
            found = recipes_.emplace(key, VehicleTemplate::FromPackage(ContentPackageLoader::Load(
                                                  BuiltContent::Package(key))))
                            .first;
        }
        return found->second;
    }

    // The roots are kept, since whoever gets the template makes instances of it later.
    void Deliver(const Download& download, std::unique_ptr<engine::GameObject> root) {
        engine::Component* component = download.find(*root);
        templates_.push_back(std::move(root));
        download.onComplete(*component);
    }

    std::deque<Size> sizes_;
    std::deque<Download> downloads_;
    std::map<std::string, engine::ObjectTemplate> recipes_;
    std::vector<std::unique_ptr<engine::GameObject>> templates_;
};

}  // namespace tankyard::testing
