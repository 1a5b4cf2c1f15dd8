/*
 * Drives a save from binding through loading to a write in each frame. Awake fills boundKeys_ and
 * writeOrder_, then loads; Update does nothing unless that binding succeeded. A frame is first
 * built completely in values_ and only then handed to the store and flushed, so a key that holds
 * the frame up leaves the store untouched. Load errors end in the backup and a cleared store,
 * while flush errors become a Problem that listeners hear about.
 */
#include "persistence/SaveData.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

#include "engine/World.h"
#include "engine/prefs/PreferenceStoreError.h"
#include "persistence/SaveText.h"

namespace tankyard {

namespace {

constexpr std::string_view PREFIX = "SaveData :: ";

SaveData::Problem ProblemOf(const engine::PreferenceStoreError& failure) {
    switch (failure.GetCause()) {
        case engine::PreferenceStoreError::Cause::DiskFull:
            return SaveData::Problem::DiskFull;
        case engine::PreferenceStoreError::Cause::ReadOnly:
            return SaveData::Problem::ReadOnly;
        // Leaves the switch for the shared return below, which also covers a cause that matches no
        // case.
        case engine::PreferenceStoreError::Cause::Other:
            break;
    }
    return SaveData::Problem::Other;
}

}  // namespace

SaveData::SaveData(engine::PreferenceStore& store, SaveBackup& backup, const SaveKeyRegistry& keys)
    : store_(store), backup_(backup), keys_(keys) {}

void SaveData::Awake() {
    bound_ = BindKeys();
    if (bound_) {
        TryLoadPrefs();
    }
}

void SaveData::Update() {
    if (bound_) {
        Save();
    }
}

bool SaveData::BindKeys() {
    try {
        for (const SaveKey* key : keys_.InLoadOrder()) {
            auto binding = key->bind(GetWorld());
            // A missing optional owner is no error: the entry stays in boundKeys_ with a null
            // binding, which LoadPrefs and BuildValues pass over.
            if (!binding && key->owner == OwnerRule::Required) {
                throw std::logic_error("the owner of " + key->names.front() +
                                       " is not in the loaded scenes");
            }
            boundKeys_.push_back({key, std::move(binding)});
        }
    } catch (const std::logic_error& error) {
        GetWorld().GetLog().Error(std::string(PREFIX) + error.what() +
                                  "; the save is neither read nor written.");
        // Drops the keys bound before the failure, so no half-bound list remains.
        boundKeys_.clear();
        return false;
    }
    // Runs only once boundKeys_ is complete, because writeOrder_ points into that vector and a
    // later push_back could move its elements. Keys are matched by address, so both orders must
    // list the same SaveKey objects.
    for (const SaveKey* key : keys_.InWriteOrder()) {
        const auto bound = std::find_if(boundKeys_.begin(), boundKeys_.end(),
                                        [key](const BoundKey& entry) { return entry.key == key; });
        writeOrder_.push_back(&*bound);
    }
    return true;
}

void SaveData::TryLoadPrefs() {
    try {
        LoadPrefs();
    } catch (const std::exception& error) {
        GetWorld().GetLog().Error("Save file corrupted. Creating new save. " +
                                  std::string(error.what()) + " at SaveData::LoadPrefs reading " +
                                  std::string(loadingKey_));
        // The backup reads from the store, so it must come before DeleteAll.
        KeepBackup();
        store_.DeleteAll();
    }
    // Cleared only here, after the handler has used it to name the key at which loading stopped.
    loadingKey_ = {};
}

void SaveData::KeepBackup() {
    engine::Log& log = GetWorld().GetLog();
    try {
        const std::string location =
                backup_.Keep(store_, keys_.Names(), GetWorld().GetClock().UtcNowTicks());
        log.Warning(std::string(PREFIX) + "The damaged save is kept in " + location + ".");
    } catch (const std::exception& error) {
        log.Error(std::string(PREFIX) + "The damaged save could not be kept: " + error.what());
    }
}

// The keys come sorted by step, so a step that ended is never met again once a later one begins.
void SaveData::LoadPrefs() {
    std::optional<int> endedStep;
    for (const BoundKey& bound : boundKeys_) {
        const int step = bound.key->load.step;
        // An empty endedStep equals no step. If the first of three keys in step 2 ends it, the
        // other two are skipped and step 3 loads normally. A key without a binding is skipped
        // before LoadKey, so it can't end its step.
        if (endedStep == step || !bound.binding) {
            continue;
        }
        if (LoadKey(bound)) {
            endedStep = step;
        }
    }
}

bool SaveData::LoadKey(const BoundKey& bound) {
    const SaveKey& key = *bound.key;
    loadingKey_ = key.names.front();
    std::vector<std::string> texts;
    for (const std::string& name : key.names) {
        texts.push_back(store_.Get(name));
    }
    if (SaveText::IsBlank(texts.front())) {
        return key.ends == StepEnd::WhenAbsent;
    }
    // The texts stand in the order of key.names, and those after the first are passed on even when
    // blank.
    bound.binding->Load(texts);
    return false;
}

void SaveData::Save() {
    // Returning here also skips the flush, so problem_ keeps its value and listeners hear nothing
    // about a skipped frame.
    if (const SaveKey* missing = BuildValues()) {
        ReportSkippedFrame(*missing);
        return;
    }
    // A whole frame ends the hold-up, so the same key is logged again if it fails later.
    skippedFor_ = nullptr;
    for (const auto& [key, value] : values_) {
        store_.Set(key, value);
    }
    Flush();
}

void SaveData::Flush() {
    try {
        store_.Flush();
        SetProblem(Problem::None, {});
    } catch (const engine::PreferenceStoreError& failure) {
        SetProblem(ProblemOf(failure), failure.what());
    }
}

// Only a change is logged: a disk stays full for many frames, and one line tells it all.
void SaveData::SetProblem(Problem problem, std::string_view detail) {
    // The flush results DiskFull, DiskFull, ReadOnly, None give three log lines and three events.
    // As problem_ starts as None, a first flush that succeeds is silent.
    if (problem == problem_) {
        return;
    }
    // Set before the event is raised, so a listener that calls LastSaveProblem gets the new value.
    problem_ = problem;
    engine::Log& log = GetWorld().GetLog();
    if (problem == Problem::None) {
        log.Info(std::string(PREFIX) + "Progress is saved again.");
    } else {
        log.Error(std::string(PREFIX) + "Progress can't be saved: " + std::string(detail) +
                  "; it is kept and saving is tried again every frame.");
    }
    SaveProblemChanged.Raise(problem);
}

// Logged once for as long as the same key holds the save up: the frames go on regardless, and
// the file keeps the last frame that was written whole.
void SaveData::ReportSkippedFrame(const SaveKey& key) {
    if (skippedFor_ == &key) {
        return;
    }
    skippedFor_ = &key;
    GetWorld().GetLog().Error(std::string(PREFIX) + "The save is skipped: " + key.names.front() +
                              " has no owner or no value in this frame; the file keeps the last "
                              "frame that was written whole.");
}

const SaveKey* SaveData::BuildValues() {
    values_.clear();
    for (const BoundKey* bound : writeOrder_) {
        if (!bound->binding) {
            continue;
        }
        const SaveKey& key = *bound->key;
        if (!bound->binding->OwnerAlive()) {
            if (key.owner == OwnerRule::Required) {
                return &key;
            }
            // An optional key whose owner has gone is left out of this frame, and its stored value
            // stays as it was.
            continue;
        }
        // Build appends, so texts left from the previous key would shift the indexes used below.
        texts_.clear();
        if (!bound->binding->Build(texts_)) {
            if (key.written == Written::EveryFrame) {
                return &key;
            }
            continue;
        }
        for (std::size_t i = 0; i < key.names.size(); ++i) {
            // The name is a view into the registry's key, while the text is moved out of texts_,
            // which is cleared before its next use.
            values_.emplace_back(key.names[i], std::move(texts_[i]));
        }
    }
    return nullptr;
}

}  // namespace tankyard
