#include "app/game/TankyardGame.h"

#include "app/ContentSource.h"
#include "persistence/FileSaveBackup.h"
#include "scenes/GameSaveKeys.h"
#include "scenes/GameScene.h"
#include "services/JsonLinesAttributionService.h"
#include "startup/StartupScene.h"

#include <memory>
#include <string>

namespace tankyard {
namespace {

// The services the scenes keep references to. They are made when the scenes start and live
// until the process ends, longer than the world.
struct RunServices {
    std::unique_ptr<FileSaveBackup> damagedSaveBackup;
    std::unique_ptr<JsonLinesAttributionService> attribution;
};

}  // namespace

GameDefinition TankyardGame::Definition() {
    auto services = std::make_shared<RunServices>();
    GameDefinition definition;
    definition.startScenes = [services](GameContext& context) {
        services->damagedSaveBackup = std::make_unique<FileSaveBackup>(context.paths.SavePath());
        services->attribution = std::make_unique<JsonLinesAttributionService>(
                context.paths.StateDir() / "analytics.jsonl", context.world.GetClock(),
                context.world.GetLog());
        const AttributionSettings attribution{context.settings.AttributionDeveloperKey(),
                                              context.settings.AttributionCallbackObject()};
        // No platform's ads service is linked into the desktop game, so the scene shows the
        // game's own stand-in videos.
        const AdsOptions ads{
                .settings = {.applicationId = context.settings.AdsApplicationId(),
                             .rewardedVideoUnitId = context.settings.AdsRewardedVideoUnitId()},
                .standIn = {.fillRate = context.settings.AdsFillRate(),
                            .failShow = context.settings.AdsFailShow()}};
        const ContentDelivery::Options content{
                ContentSource::Url(context.settings, ContentSource::RunningExecutable()),
                context.paths.CacheDir(),
                {}};
        StartupScene::Register(context.world, {content, services->attribution.get(), attribution});
        GameScene::Register(context.world, {context.preferences, *services->damagedSaveBackup, ads,
                                            context.settings.WheelSeed()});
        // The start-up sequence loads the game scene once the first vehicle's content is on
        // the device.
        context.world.GetScenes().LoadStartupScene(StartupScene::NAME);
    };
    definition.saveKeys = &GameSaveKeys::Registry();
    return definition;
}

}  // namespace tankyard
