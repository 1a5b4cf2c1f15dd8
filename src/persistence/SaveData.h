#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/prefs/PreferenceStore.h"
#include "persistence/SaveBackup.h"
#include "persistence/SaveKey.h"
#include "persistence/SaveKeyRegistry.h"

namespace tankyard {

// The only code that touches the save. When the game scene is created (Awake, before any
// component of the scene starts) it binds every key of its registry to the key's owner and
// reads the keys in load order, pushing each value into its owner; from the first frame on it
// builds every value in write order in each frame, writes them all and flushes the store, which
// writes only what changed.
//
// A value that does not read, or reads but lies outside its range, is a damaged save: the load
// stops there, the save is copied to the backup, then every key is deleted. The values loaded
// before the failure stay and the next frame writes them as the new save.
//
// A frame whose flush fails (a full disk, a read-only file) loses nothing: the store keeps what
// it could not write and every later frame tries again. The failure is logged once, as is its
// end, and told to whoever listens to SaveProblemChanged, such as the notice that tells the player.
class SaveData final : public engine::Component {
public:
    // Why the last frame's save did not reach storage.
    enum class Problem { None, DiskFull, ReadOnly, Other };

    // The store, the backup and the registry must outlive the component.
    SaveData(engine::PreferenceStore& store, SaveBackup& backup, const SaveKeyRegistry& keys);

    // LoadPrefs, and on any failure the damaged-save handling.
    void TryLoadPrefs();
    // The keys in load order; throws at the first value that is damaged.
    void LoadPrefs();

    [[nodiscard]] Problem LastSaveProblem() const { return problem_; }

    // Raised with the new problem when it changes: when saving starts failing, when its cause
    // changes and, with None, when saving works again.
    engine::Event<Problem> SaveProblemChanged;

protected:
    void Awake() override;
    void Update() override;

private:
    struct BoundKey {
        const SaveKey* key;
        // None when the key's owner is not in the loaded scenes.
        std::unique_ptr<SaveKey::Binding> binding;
    };

    // False, logged, when a key's owner that the save needs is missing.
    bool BindKeys();
    // Reads one entry; true when its step ends with it.
    bool LoadKey(const BoundKey& bound);
    void Save();
    void Flush();
    void SetProblem(Problem problem, std::string_view detail);
    // Every value of this frame in write order. Returns the key that keeps the frame from being
    // written (its owner is gone or it has no value), or nullptr when the frame can be written.
    const SaveKey* BuildValues();
    void ReportSkippedFrame(const SaveKey& key);
    void KeepBackup();

    engine::PreferenceStore& store_;
    SaveBackup& backup_;
    const SaveKeyRegistry& keys_;
    bool bound_ = false;
    // In load order.
    std::vector<BoundKey> boundKeys_;
    std::vector<const BoundKey*> writeOrder_;
    // The key being read, named in the log line of a damaged save.
    std::string_view loadingKey_;
    std::vector<std::pair<std::string_view, std::string>> values_;
    // The texts of the key being built, kept to spare an allocation per key and frame.
    std::vector<std::string> texts_;
    Problem problem_ = Problem::None;
    // The key that held up the last frame's save, or nullptr when that frame was written.
    const SaveKey* skippedFor_ = nullptr;
};

}  // namespace tankyard
