/*
 * Holds the table of save keys and answers questions about it by walking that table: sorted views
 * for loading and writing, name lookups, and two checks of a whole save. The views hand out
 * pointers into keys_, so an Add that makes the vector grow leaves earlier views dangling;
 * register first, then ask. MissingNames walks the write order and ReadProblems the load order,
 * running each key's own reader on the texts that TextsOf gathers.
 */
#include "persistence/SaveKeyRegistry.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

#include "persistence/SaveText.h"

namespace tankyard {

namespace {

// Gives one text per name, in the order of key.names. A name the save lacks becomes an empty text,
// so absent and empty look the same to the caller.
std::vector<std::string> TextsOf(const SaveKey& key, const SaveKeyRegistry::Values& save) {
    std::vector<std::string> texts;
    for (const std::string& name : key.names) {
        const auto value = save.find(name);
        texts.push_back(value == save.end() ? std::string() : value->second);
    }
    return texts;
}

}  // namespace

void SaveKeyRegistry::Add(SaveKey key) {
    // The names are checked before the key is stored, so a throw leaves the table as it was.
    for (const std::string& name : key.names) {
        if (Knows(name)) {
            throw std::logic_error("SaveKeyRegistry :: the key " + name +
                                   " is registered twice; each key has one owner.");
        }
    }
    keys_.push_back(std::move(key));
}

std::vector<const SaveKey*> SaveKeyRegistry::InLoadOrder() const {
    std::vector<const SaveKey*> order;
    for (const SaveKey& key : keys_) {
        order.push_back(&key);
    }
    // Stable, so keys with equal load places keep the order they were registered in.
    std::stable_sort(order.begin(), order.end(),
                     [](const SaveKey* a, const SaveKey* b) { return a->load < b->load; });
    return order;
}

std::vector<const SaveKey*> SaveKeyRegistry::InWriteOrder() const {
    std::vector<const SaveKey*> order;
    for (const SaveKey& key : keys_) {
        order.push_back(&key);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const SaveKey* a, const SaveKey* b) { return a->write < b->write; });
    return order;
}

std::vector<std::string> SaveKeyRegistry::Names() const {
    std::vector<std::string> names;
    for (const SaveKey* key : InWriteOrder()) {
        names.insert(names.end(), key->names.begin(), key->names.end());
    }
    return names;
}

bool SaveKeyRegistry::Knows(std::string_view name) const {
    return std::any_of(keys_.begin(), keys_.end(), [name](const SaveKey& key) {
        return std::find(key.names.begin(), key.names.end(), name) != key.names.end();
    });
}

std::vector<std::string> SaveKeyRegistry::MissingNames(const Values& save) const {
    std::vector<std::string> missing;
    for (const SaveKey* key : InWriteOrder()) {
        if (key->written != Written::EveryFrame) {
            continue;
        }
        for (const std::string& name : key->names) {
            if (!save.contains(name)) {
                missing.push_back(name);
            }
        }
    }
    return missing;
}

// The keys are walked as the loader walks them, by step, so that a value the loader never reads
// (the maximum offline time of a save without the multiplier) is never a problem either.
std::vector<SaveKeyRegistry::Problem> SaveKeyRegistry::ReadProblems(const Values& save) const {
    std::vector<Problem> problems;
    std::optional<int> endedStep;
    for (const SaveKey* key : InLoadOrder()) {
        // An empty endedStep equals no step number. Once a blank key marked WhenAbsent ends step
        // 4, the later keys of step 4 are skipped, and reading resumes with the first key of step
        // 5.
        if (endedStep == key->load.step) {
            continue;
        }
        const std::vector<std::string> texts = TextsOf(*key, save);
        // The first name alone decides whether the key counts as absent, so a key needs at least
        // one name; a blank text under a further name still goes to the reader.
        if (SaveText::IsBlank(texts.front())) {
            if (key->ends == StepEnd::WhenAbsent) {
                endedStep = key->load.step;
            }
            continue;
        }
        try {
            const ReadOutcome outcome = key->read(texts);
            if (outcome.end == ReadEnd::CutShort) {
                problems.push_back({key->names.front(), outcome.CutShortReason() + "."});
            }
        } catch (const std::exception& error) {
            // The walk goes on after a throw, so one pass can gather the problems of several keys.
            problems.push_back({key->names.front(), error.what()});
        }
    }
    return problems;
}

}  // namespace tankyard
