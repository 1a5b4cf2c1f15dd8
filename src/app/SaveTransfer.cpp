#include "app/SaveTransfer.h"

#include "app/ReadOnlySave.h"

#include "engine/SystemClock.h"
#include "engine/prefs/ExclusiveFileLock.h"
#include "engine/prefs/PreferenceStoreError.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "numbers/QuotedValue.h"
#include "persistence/SaveFiles.h"

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>

#include <sqlite3.h>
#include <nlohmann/json.hpp>

namespace tankyard {
namespace {

using Json = nlohmann::json;
using engine::PreferenceStoreError;
using engine::SqlitePreferenceStore;

// Copies the save database into a single self-contained file through SQLite's backup, so that
// changes still in the write-ahead log are part of the copy. Returns false, leaving no copy,
// when the file is not an SQLite database.
bool CopyDatabase(const std::filesystem::path& savePath, const std::filesystem::path& backupPath) {
    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    sqlite3_open_v2(savePath.c_str(), &source, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open_v2(backupPath.c_str(), &target, SQLITE_OPEN_READWRITE, nullptr);
    int result = SQLITE_ERROR;
    if (sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main")) {
        sqlite3_backup_step(backup, -1);
        result = sqlite3_backup_finish(backup);
    }
    const std::string message = sqlite3_errmsg(target);
    sqlite3_close(source);
    sqlite3_close(target);
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
        return false;
    }
    if (result != SQLITE_OK) {
        std::filesystem::remove(backupPath);
        throw std::runtime_error("cannot back up " + savePath.string() + ": " + message);
    }
    return true;
}

// Keeps the current save, if there is one, as a backup file. A save that SQLite cannot read is
// moved aside whole instead, so whatever it holds can still be rescued. The save's own lock is
// held meanwhile: a running game keeps its save open exclusively, and then nothing is touched.
std::optional<std::filesystem::path> BackUpUnlessInUse(const std::filesystem::path& savePath) {
    const engine::ExclusiveFileLock lock(SaveFiles::LockFile(savePath));
    if (lock.LastOutcome() == engine::ExclusiveFileLock::Outcome::HeldElsewhere) {
        throw std::runtime_error(savePath.string() +
                                 " is in use by a running game; close the running game first");
    }
    if (!std::filesystem::exists(savePath)) {
        return std::nullopt;
    }
    const auto backupPath = SaveFiles::CreateCopy(savePath, SaveFiles::Copy::ImportBackup,
                                                  engine::SystemClock().UtcNowTicks());
    if (!CopyDatabase(savePath, backupPath)) {
        std::filesystem::rename(savePath, backupPath);
    }
    return backupPath;
}

// The keys written in every frame that the document lacks. A key given with a value of the wrong
// kind is reported as such, not as missing too.
std::optional<std::string> MissingKeysProblem(const SaveKeyRegistry& keys, const Json& document,
                                              const SaveTransfer::Values& values) {
    std::string missing;
    for (const std::string& name : keys.MissingNames(values)) {
        if (!document.contains(name)) {
            missing += (missing.empty() ? "" : ", ") + name;
        }
    }
    if (missing.empty()) {
        return std::nullopt;
    }
    return "lacks keys the game writes, so their values would be reset: " + missing;
}

// A key of the document as a problem quotes it: in JSON's escapes, so that it cannot break the
// line, and only its start when it is long, with its length.
std::string QuotedKey(const std::string& key) {
    return Json(QuotedValue(key)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    if (!file || !(text << file.rdbuf())) {
        return std::nullopt;
    }
    return text.str();
}

}  // namespace

SaveTransfer::SaveTransfer(const SaveKeyRegistry& keys) : keys(keys) {}

std::string SaveTransfer::Export(const Values& saved) const {
    Json document = Json::object();
    for (const auto& key : keys.Names()) {
        if (const auto found = saved.find(key); found != saved.end()) {
            document[key] = found->second;
        }
    }
    return document.dump(2) + "\n";
}

SaveTransfer::ImportCheck SaveTransfer::Check(const std::string& text) const {
    ImportCheck check;
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        check.problems.push_back("not valid JSON");
        return check;
    }
    if (!document.is_object()) {
        check.problems.push_back("expected one JSON object whose values are texts");
        return check;
    }
    for (const auto& [key, value] : document.items()) {
        if (!keys.Knows(key)) {
            check.problems.push_back(QuotedKey(key) + " is not a key the game writes");
        } else if (!value.is_string()) {
            check.problems.push_back("\"" + key + "\": the value must be a JSON string");
        } else {
            check.values.emplace(key, value.get<std::string>());
        }
    }
    if (auto missing = MissingKeysProblem(keys, document, check.values)) {
        check.problems.push_back(std::move(*missing));
    }
    for (const auto& [key, reason] : keys.ReadProblems(check.values)) {
        check.problems.push_back("\"" + key + "\": " + reason);
    }
    return check;
}

void SaveTransfer::Replace(engine::PreferenceStore& store, const Values& values) {
    store.DeleteAll();
    for (const auto& [key, value] : values) {
        store.Set(key, value);
    }
    store.Flush();
}

int SaveTransfer::RunExport(const std::filesystem::path& savePath, std::ostream& out,
                            std::ostream& errors) const {
    std::error_code error;
    if (!std::filesystem::exists(savePath, error)) {
        out << "{}\n";
        return 0;
    }
    try {
        if (ReadOnlySave::HeldByRunningGame(savePath)) {
            errors << "save export: " << savePath.string()
                   << " is in use by a running game; close the running game first\n";
            return 1;
        }
        out << Export(ReadOnlySave::Read(savePath));
        return 0;
    } catch (const std::exception& failure) {
        errors << "save export: " << failure.what() << '\n';
        return 1;
    }
}

int SaveTransfer::RunImport(const std::filesystem::path& savePath,
                            const std::filesystem::path& importFile, std::ostream& out,
                            std::ostream& errors) const {
    const auto text = ReadFile(importFile);
    if (!text) {
        errors << "save import: cannot read " << importFile.string() << "; nothing was changed\n";
        return 1;
    }
    const ImportCheck check = Check(*text);
    if (!check.problems.empty()) {
        for (const auto& problem : check.problems) {
            errors << "save import: " << importFile.string() << ": " << problem << '\n';
        }
        errors << "save import: nothing was changed\n";
        return 1;
    }
    try {
        std::error_code error;
        std::filesystem::create_directories(savePath.parent_path(), error);
        const auto backup = BackUpUnlessInUse(savePath);
        std::unique_ptr<SqlitePreferenceStore> store;
        try {
            store = std::make_unique<SqlitePreferenceStore>(savePath);
        } catch (const PreferenceStoreError& failure) {
            if (failure.GetReason() != PreferenceStoreError::Reason::Damaged) {
                throw;
            }
            // An SQLite file that is not a save: its copy is kept already, the file itself goes.
            std::filesystem::remove(savePath);
            store = std::make_unique<SqlitePreferenceStore>(savePath);
        }
        Replace(*store, check.values);
        out << "Imported " << check.values.size() << " keys into " << savePath.string() << '\n';
        if (backup) {
            out << "The previous save is kept at " << backup->string() << '\n';
        }
        return 0;
    } catch (const PreferenceStoreError& failure) {
        const bool inUse = failure.GetReason() == PreferenceStoreError::Reason::InUse;
        errors << "save import: " << failure.what()
               << (inUse ? "; close the running game first" : "") << "; the save was not changed\n";
    } catch (const std::exception& failure) {
        errors << "save import: " << failure.what() << '\n';
    }
    return 1;
}

}  // namespace tankyard
