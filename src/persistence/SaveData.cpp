#include "persistence/SaveData.h"

#include <algorithm>
#include <exception>
#include <set>
#include <stdexcept>

#include "economy/CrystalsController.h"
#include "economy/MoneyController.h"
#include "economy/OfflineEarningsManager.h"
#include "economy/PrestigeManager.h"
#include "economy/ProductionBoostController.h"
#include "engine/World.h"
#include "numbers/BigNumber.h"
#include "persistence/BoostListText.h"
#include "persistence/SaveKeys.h"
#include "persistence/SaveText.h"
#include "services/AudioManager.h"
#include "vehicles/VehicleModelsManager.h"

namespace tankyard {

namespace {

constexpr std::string_view PREFIX = "SaveData :: ";

template <typename T>
T& Require(const engine::ObjectRef<T>& owner, std::string_view name) {
    if (!owner) {
        throw std::logic_error("SaveData needs a " + std::string(name) + " in the loaded scenes.");
    }
    return *owner;
}

}  // namespace

SaveData::SaveData(engine::PreferenceStore& store, SaveBackup& backup)
    : store_(store), backup_(backup) {}

void SaveData::Awake() {
    FindOwners();
    BindFeatureKeys();
    TryLoadPrefs();
}

void SaveData::Update() {
    Save();
}

void SaveData::FindOwners() {
    const engine::World& world = GetWorld();
    // The services first: without the start-up scene nothing is found, and nothing is read or
    // written.
    boostController_ = &ProductionBoostController::Instance(world);
    prestigeManager_ = &PrestigeManager::Instance(world);
    offlineEarningsManager_ = &OfflineEarningsManager::Instance(world);
    moneyController_ = world.FindObjectOfType<MoneyController>(engine::IncludeInactive::Yes);
    crystalsController_ = world.FindObjectOfType<CrystalsController>(engine::IncludeInactive::Yes);
    vehicleModelsManager_ =
            world.FindObjectOfType<VehicleModelsManager>(engine::IncludeInactive::Yes);
    audioManager_ = world.FindObjectOfType<AudioManager>(engine::IncludeInactive::Yes);
    Require(moneyController_, "MoneyController");
    Require(crystalsController_, "CrystalsController");
    for (const auto& entry :
         Require(vehicleModelsManager_, "VehicleModelsManager").VehicleModels()) {
        vehicleKeys_.emplace_back(SaveKeys::BuiltPartsKey(entry.vehicleType),
                                  SaveKeys::UpgradesKey(entry.vehicleType));
    }
}

// Each feature screen in the scene binds its key here: one builder and one load step.
void SaveData::BindFeatureKeys() {
    if (audioManager_) {
        featureKeys_[SaveKeys::AUDIO_SETTINGS] = {
                [this] { return GetAudioSettingsString(); },
                [this](std::string_view text) { LoadAudioSettings(text); },
        };
    }
}

void SaveData::TryLoadPrefs() {
    try {
        LoadPrefs();
    } catch (const std::exception& error) {
        GetWorld().GetLog().Error("Save file corrupted. Creating new save. " +
                                  std::string(error.what()) + " at SaveData::LoadPrefs reading " +
                                  std::string(loadingKey_));
        KeepBackup();
        store_.DeleteAll();
    }
    loadingKey_ = {};
}

void SaveData::KeepBackup() {
    engine::Log& log = GetWorld().GetLog();
    try {
        const std::string location =
                backup_.Keep(store_, catalogue_.GameKeys(), GetWorld().GetClock().UtcNowTicks());
        log.Warning(std::string(PREFIX) + "The damaged save is kept in " + location + ".");
    } catch (const std::exception& error) {
        log.Error(std::string(PREFIX) + "The damaged save could not be kept: " + error.what());
    }
}

std::optional<std::string> SaveData::Read(std::string_view key) {
    loadingKey_ = key;
    std::string text = store_.Get(key);
    if (SaveText::IsBlank(text)) {
        return std::nullopt;
    }
    return text;
}

void SaveData::LoadPrefs() {
    if (const auto text = Read(SaveKeys::CRYSTALS)) {
        crystalsController_->SetCrystals(SaveText::ParseInt(*text));
    }
    if (const auto text = Read(SaveKeys::MONEY)) {
        moneyController_->SetUserMoney(BigNumber::Parse(*text));
    }
    LoadOfflineLimits();
    LoadFeature(SaveKeys::TUTORIAL_STEP);
    if (const auto text = Read(SaveKeys::PRESTIGE_COUNT)) {
        prestigeManager_->prestigeTimes = SaveText::ParseByte(*text);
    }
    if (const auto text = Read(SaveKeys::CLICKER)) {
        moneyController_->SetClickerProduction(BigNumber(*text));
    }
    LoadVehicles();
    LoadBoosts();
    if (const auto text = Read(SaveKeys::TIME)) {
        offlineEarningsManager_->SetLastTimeInGame(SaveText::ParseTime(*text));
    }
    LoadFeature(SaveKeys::AUDIO_SETTINGS);
    LoadFeature(SaveKeys::NEXT_FREE_WARP_TIME);
    LoadFeature(SaveKeys::DAILY_REWARD);
    LoadFeature(SaveKeys::BLITZ);
    LoadFeature(SaveKeys::SPINS);
}

void SaveData::LoadFeature(std::string_view key) {
    const auto handler = featureKeys_.find(key);
    if (handler == featureKeys_.end()) {
        return;
    }
    if (const auto text = Read(key)) {
        handler->second.load(*text);
    }
}

void SaveData::LoadOfflineLimits() {
    const auto multiplier = Read(SaveKeys::OFFLINE_CASH_MULTIPLIER);
    if (!multiplier) {
        return;
    }
    OfflineEarningsManager& offline = *offlineEarningsManager_;
    offline.SetOfflineProductionModifier(SaveText::ParseNonNegativeDecimal(*multiplier));
    if (const auto maxTime = Read(SaveKeys::OFFLINE_MAX_TIME)) {
        offline.SetOfflineMaxTime(SaveText::ParseNonNegativeDuration(*maxTime));
    }
}

void SaveData::LoadVehicles() {
    const auto openText = Read(SaveKeys::OPEN_VEHICLES);
    const std::vector<int> openList =
            openText ? SaveText::ParseIntList(*openText) : std::vector<int>();
    const std::set<int> open(openList.begin(), openList.end());
    std::size_t index = 0;
    for (auto& entry : vehicleModelsManager_->VehicleModels()) {
        if (open.contains(static_cast<int>(entry.vehicleType))) {
            entry.model.isOpen = true;
        }
        LoadParts(vehicleKeys_[index++], entry.model);
    }
}

void SaveData::LoadParts(const std::pair<std::string, std::string>& keys, VehicleModel& vehicle) {
    const auto& [stagesKey, upgradesKey] = keys;
    const auto stagesText = Read(stagesKey);
    if (!stagesText) {
        return;
    }
    const std::vector<int> stages = SaveText::ParseIntList(*stagesText);
    const auto parts = vehicle.parts();
    if (stages.size() > parts.size()) {
        throw std::out_of_range(stagesKey + " lists " + std::to_string(stages.size()) +
                                " stages but the vehicle has " + std::to_string(parts.size()) +
                                " parts.");
    }
    loadingKey_ = upgradesKey;
    const std::vector<int> upgrades = SaveText::ParseIntList(store_.Get(upgradesKey));
    if (upgrades.size() < stages.size()) {
        throw std::out_of_range(upgradesKey + " lists fewer entries than " + stagesKey + ".");
    }
    for (std::size_t i = 0; i < stages.size(); ++i) {
        // A stage outside the part's range would make its production negative or unbounded.
        if (stages[i] < 0 || stages[i] > parts[i].StagesCount()) {
            loadingKey_ = stagesKey;
            throw std::out_of_range(stagesKey + " gives part " + std::to_string(i + 1) +
                                    " the stage " + std::to_string(stages[i]) + " outside 0 to " +
                                    std::to_string(parts[i].StagesCount()) + ".");
        }
        parts[i].SetStage(stages[i]);
        parts[i].SetUpgradeLevel(upgrades[i]);
    }
}

void SaveData::LoadBoosts() {
    ProductionBoostController& boosts = *boostController_;
    if (const auto text = Read(SaveKeys::ACTIVE_BOOSTS)) {
        const BoostListText::ReadResult saved =
                BoostListText::Read(*text, boosts.InventoryBoosts());
        for (const BoostListText::Entry& entry : saved.entries) {
            boosts.SetBoost(entry.id, entry.multiplier, entry.duration, entry.expirationTime);
        }
        if (!saved.complete) {
            return;
        }
    }
    if (const auto text = Read(SaveKeys::AVAILABLE_BOOSTS)) {
        LoadAvailableBoosts(*text);
    }
    LoadFeature(SaveKeys::LAST_FREE_BOOST_GIVEAWAY_TIME);
    if (const auto text = Read(SaveKeys::LAST_FREE_BOOST_ACTIVATION_TIME)) {
        boosts.SetLastFreeBoostActivationTime(SaveText::ParseTime(*text));
    }
}

void SaveData::LoadAvailableBoosts(std::string_view text) {
    const auto inventory = boostController_->InventoryBoosts();
    for (const std::string_view entry : SaveText::Split(text, ';')) {
        const std::vector<std::string_view> parts = SaveText::Split(entry, ':');
        if (parts.size() < 2) {
            throw std::invalid_argument("The inventory entry " + std::string(entry) +
                                        " has no count.");
        }
        const int id = SaveText::ParseInt(parts[0]);
        const int count = SaveText::ParseInt(parts[1]);
        const auto boost = std::find_if(
                inventory.begin(), inventory.end(),
                [id](const InventoryBoost& b) { return static_cast<int>(b.BoostId()) == id; });
        if (boost == inventory.end()) {
            throw std::out_of_range("There is no inventory boost with id " + std::to_string(id) +
                                    ".");
        }
        boost->SetCount(count);
    }
}

void SaveData::LoadAudioSettings(std::string_view text) {
    const std::vector<std::string_view> switches = SaveText::Split(text, ';');
    if (switches.size() < 2) {
        throw std::invalid_argument("The audio settings " + std::string(text) +
                                    " lack the sound switch.");
    }
    const bool musicOn = SaveText::ParseBool(switches[0]);
    const bool soundOn = SaveText::ParseBool(switches[1]);
    audioManager_->SetIsMusicOn(musicOn);
    audioManager_->SetIsSoundOn(soundOn);
}

void SaveData::Save() {
    if (!BuildValues()) {
        return;
    }
    for (const auto& [key, value] : values_) {
        store_.Set(key, value);
    }
    store_.Flush();
}

bool SaveData::BuildValues() {
    values_.clear();
    const bool complete =
            Put(SaveKeys::TIME, GetTimeString()) && Put(SaveKeys::MONEY, GetMoneyString()) &&
            PutFeature(SaveKeys::BLITZ) && PutFeature(SaveKeys::SPINS) &&
            Put(SaveKeys::CLICKER, GetClickerString()) &&
            Put(SaveKeys::CRYSTALS, GetCrystalsString()) && PutFeature(SaveKeys::DAILY_REWARD) &&
            Put(SaveKeys::ACTIVE_BOOSTS, GetActiveBoostsString()) &&
            PutFeature(SaveKeys::TUTORIAL_STEP) &&
            Put(SaveKeys::OPEN_VEHICLES, GetOpenVehiclesString()) &&
            Put(SaveKeys::PRESTIGE_COUNT, GetPrestigeCountString()) &&
            PutFeature(SaveKeys::AUDIO_SETTINGS) &&
            Put(SaveKeys::OFFLINE_MAX_TIME, GetOfflineMaxTimeString()) &&
            Put(SaveKeys::AVAILABLE_BOOSTS, GetAvailableBoostsString()) &&
            PutFeature(SaveKeys::NEXT_FREE_WARP_TIME) &&
            Put(SaveKeys::OFFLINE_CASH_MULTIPLIER, GetOfflineMultiplierString());
    if (!complete || !vehicleModelsManager_) {
        return false;
    }
    std::size_t index = 0;
    for (const auto& entry : vehicleModelsManager_->VehicleModels()) {
        auto [stages, upgrades] = GetBuiltPartsString(entry.model);
        values_.emplace_back(vehicleKeys_[index].first, std::move(stages));
        values_.emplace_back(vehicleKeys_[index].second, std::move(upgrades));
        ++index;
    }
    const auto giveaway = featureKeys_.find(SaveKeys::LAST_FREE_BOOST_GIVEAWAY_TIME);
    if (giveaway != featureKeys_.end()) {
        if (auto text = giveaway->second.build()) {
            values_.emplace_back(SaveKeys::LAST_FREE_BOOST_GIVEAWAY_TIME, std::move(*text));
        }
    }
    if (const auto& activation = Require(boostController_, "ProductionBoostController")
                                         .LastFreeBoostActivationTime()) {
        values_.emplace_back(SaveKeys::LAST_FREE_BOOST_ACTIVATION_TIME,
                             SaveText::IntText(activation->Ticks()));
    }
    return true;
}

bool SaveData::Put(std::string_view key, std::optional<std::string> value) {
    if (!value) {
        return false;
    }
    values_.emplace_back(key, std::move(*value));
    return true;
}

bool SaveData::PutFeature(std::string_view key) {
    const auto handler = featureKeys_.find(key);
    return handler == featureKeys_.end() || Put(key, handler->second.build());
}

std::string SaveData::GetTimeString() const {
    return SaveText::IntText(GetWorld().GetClock().UtcNowTicks());
}

std::optional<std::string> SaveData::GetMoneyString() const {
    if (!moneyController_) {
        return std::nullopt;
    }
    return moneyController_->UserMoney().ToString();
}

std::optional<std::string> SaveData::GetCrystalsString() const {
    if (!crystalsController_) {
        return std::nullopt;
    }
    return SaveText::IntText(crystalsController_->Crystals());
}

std::string SaveData::GetActiveBoostsString() const {
    std::string text;
    BoostListText::Append(text,
                          Require(boostController_, "ProductionBoostController").ActiveBoosts());
    return text;
}

std::string SaveData::GetAvailableBoostsString() const {
    std::string text;
    for (const InventoryBoost& boost :
         Require(boostController_, "ProductionBoostController").InventoryBoosts()) {
        if (!text.empty()) {
            text += ';';
        }
        SaveText::AppendInt(text, boost.BoostId());
        text += ':';
        SaveText::AppendInt(text, boost.Count());
    }
    return text;
}

SaveData::PartsStrings SaveData::GetBuiltPartsString(const VehicleModel& vehicle) {
    PartsStrings lists;
    auto& [stages, upgrades] = lists;
    const auto append = [](std::string& text, std::int64_t value) {
        if (!text.empty()) {
            text += ',';
        }
        SaveText::AppendInt(text, value);
    };
    int unbuiltRun = 0;
    for (const VehiclePartModel& part : vehicle.parts()) {
        if (part.Stage() == 0) {
            ++unbuiltRun;
            continue;
        }
        for (; unbuiltRun > 0; --unbuiltRun) {
            append(stages, 0);
            append(upgrades, 0);
        }
        append(stages, part.Stage());
        append(upgrades, part.UpgradeLevel());
    }
    return lists;
}

std::optional<std::string> SaveData::GetClickerString() const {
    if (!moneyController_) {
        return std::nullopt;
    }
    return moneyController_->ClickerProduction().ToString();
}

std::string SaveData::GetPrestigeCountString() const {
    return SaveText::IntText(Require(prestigeManager_, "PrestigeManager").prestigeTimes);
}

std::optional<std::string> SaveData::GetOpenVehiclesString() const {
    if (!vehicleModelsManager_) {
        return std::nullopt;
    }
    std::string text;
    for (const auto& entry : vehicleModelsManager_->VehicleModels()) {
        if (!entry.model.isOpen) {
            continue;
        }
        if (!text.empty()) {
            text += ',';
        }
        SaveText::AppendInt(text, static_cast<int>(entry.vehicleType));
    }
    return text;
}

std::string SaveData::GetOfflineMultiplierString() const {
    return Require(offlineEarningsManager_, "OfflineEarningsManager")
            .OfflineProductionModifier()
            .ToString();
}

std::string SaveData::GetOfflineMaxTimeString() const {
    return SaveText::IntText(
            Require(offlineEarningsManager_, "OfflineEarningsManager").OfflineMaxTime().count());
}

std::optional<std::string> SaveData::GetAudioSettingsString() const {
    if (!audioManager_) {
        return std::nullopt;
    }
    return std::string(SaveText::BoolText(audioManager_->IsMusicOn())) + ";" +
           std::string(SaveText::BoolText(audioManager_->IsSoundOn()));
}

}  // namespace tankyard
