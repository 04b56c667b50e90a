#pragma once

#include "framework/analytics/AnalyticsParameters.h"
#include "raid/scene/RaidInterfaces.h"
#include "rules/context/RaidDataContext.h"
#include "rules/context/RaidPlayerInputContext.h"
#include "shell/controller/BaseSceneController.h"

#include <memory>
#include <string>

namespace tarnwick::vyk {

class RaidAdapter;
class RaidGenerationContext;

/// Generates the raid of the game's generation context, shows and starts it, and answers its endings and its buttons.
class RaidSceneController : public BaseSceneController<RaidPlayerInputContext, RaidDataContext>,
                            public virtual IRaidSceneController {
public:
    RaidSceneController();
    ~RaidSceneController() override;

    void Fields(core::FieldTable& fields) override;

    void PlayNextRaid() override;
    void RestartRaid() override;
    void ReturnToWorldMap() override;
    void ShowRaidInfo() final;
    /// However often they are asked for, the loot is granted once a raid and the reset once a defeat.
    void GetExtraLoot() final;
    void ResetActiveRaidTower() override;
    IRaidPlayerInputController& PlayerInputController() const final { return *playerInputController; }
    IRaidUIController& UIController() const final { return *uiController; }

protected:
    void Init() override;
    void OnDestroy() override;

    virtual void OnHeroDefeated();
    virtual void OnRaidCompleted();

    /// Closes the curtain and then calls `switchScene`. The scene is left once: later calls return false.
    bool Leave(core::Action switchScene);
    /// Like Leave, but first ends the raid and drops those of its animations that are still queued.
    bool QuitAndLeave(core::Action switchScene);

    /// The area and the level.
    code::AnalyticsData LevelParameters() const;
    /// Those, the tower, and the row and column of the hero's room.
    code::AnalyticsData HeroRoomParameters() const;
    static void SendEvent(const std::string& eventName, const code::AnalyticsData& parameters);

private:
    code::FieldSetNotifier<RaidDataContext>& DataContextToWaitFor() const final { return Game().RaidContext; }
    code::FieldReadyNotifier<RaidPlayerInputContext>& InputContextToWaitFor() const final {
        return Game().RaidUserInputContext;
    }

    core::Task<> SetUpRoutine();
    core::Task<> InitRaid(core::Handle<RaidGenerationContext> generation);
    void OnHeroUpdateHP(int oldHeroHp, int newHeroHp, bool inFight);
    bool TryToStartRaid();

    core::Handle<IRaidUIController> uiController;
    core::Handle<IRaidPlayerInputController> playerInputController;

    std::unique_ptr<RaidAdapter> raidAdapter;
    std::string raidAreaName;
    int raidAreaSeed = 0;
    bool isLeaving = false;
    bool isExtraLootDue = false;
    bool isTowerResetDue = false;
};

} // namespace tarnwick::vyk
