/*
 * Shows the hero, who moves between rooms and towers, steps from one opponent to the next and
 * counts his number up or down. Moves are queued through his animation controller, and callbacks
 * put him under the new room or tower. StandIn lists the opponents of a room, and OnFrame walks
 * him towards the first whose number still shows, so he keeps pace with the animations and not
 * with the rules. StandBefore ends by raising ReachedTower, on which the raid camera turns and
 * focuses.
 */
#include "raid/figure/HeroView.h"

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/device/Device.h"
#include "engine/tween/Tweens.h"
#include "raid/figure/NumberBadge.h"
#include "raid/tower/RoomView.h"
#include "raid/tower/TowerView.h"
#include "rules/context/RaidDataContext.h"
#include "rules/context/RaidPlayerInputContext.h"
#include "rules/raid/RaidModel.h"

namespace tarnwick::vyk {

void HeroView::Fields(core::FieldTable& fields) {
    ActorView::Fields(fields);
    fields("resetParticles", resetParticles)
        .Required("hpUIParticles", hpUIParticles)
        .Required("heroCamera", heroCamera);
    fields("reach", reach)("stepSpeed", stepSpeed)("halfWidth", halfWidth);
}

void HeroView::Calls(engine::CallTable& calls) {
    ActorView::Calls(calls);
    calls("PlayResetParticles", this, &HeroView::PlayResetParticles);
}

void HeroView::Init(code::SimpleLocator& locator, int hp) {
    ActorView::Init(locator, hp);
    Object().Name += code::ToString(GetEngine().GetDevice().LocalNow());
    gameContext->RaidUserInputContext.Set.Subscribe(this, &HeroView::OnContextSet);
}

// The methods here use the result unchecked, so the hero needs a controller of this type, while
// for other actors it is optional.
RaidHeroAnimationController& HeroView::Animations() const {
    return *animationController.Cast<RaidHeroAnimationController>();
}

void HeroView::OnContextSet(const core::Handle<RaidPlayerInputContext>& context) {
    // He enters himself in the context, where RaidCameraView picks him up as it gets ready.
    context->Hero.SetValue(this);
    gameContext->RaidContext->Raid->Completed.Subscribe(this, &HeroView::OnRaidCompleted);
}

void HeroView::OnAttack() {
    Animations().PlayAttack({.onFinish = [this] {
        // The attack may end after the context has been cleared, and then there is no camera to
        // shake.
        if (gameContext->RaidUserInputContext) {
            gameContext->RaidUserInputContext->Camera->AnimateHeroAttack();
        }
    }});
}

void HeroView::OnPickup() {
    Animations().PlayPickup();
}

// Unlike ActorView's defeat, this leaves the mesh active and just raises Defeated at the end.
void HeroView::OnDefeat() {
    HideHPText();
    Animations().PlayDefeat({.onFinish = [this] { Defeated(); }});
}

void HeroView::OnReset() {
    // Cleared as the reset starts to play, since numbers that come back would otherwise draw him
    // towards actors he has already beaten.
    Animations().PlayReset({.onStart = [this] { opponents.clear(); }});
    Animations().PlayIdle();
}

void HeroView::OnTowerComplete() {
    HideHPText();
    const RaidDataContext& raid = *gameContext->RaidContext.Value();
    // True while another tower follows: of three, those at 0 and 1 play this, and the last is left
    // to the victory.
    if (raid.ActiveTower + 1 < std::ssize(raid.Raid->Entity->Towers)) {
        Animations().PlayTowerComplete();
    }
}

void HeroView::OnRaidCompleted() {
    HideHPText();
    Animations().PlayVictory([this] { StepClearOfProps(); });
}

// The close-up of the victory is taken from in front, where a barrel behind him would seem to stand round his legs.
void HeroView::StepClearOfProps() {
    const auto room = Object().GetComponentInParents<RoomView>();
    const auto props = room ? room->FloorPropsSpan() : std::nullopt;
    engine::Vec3 place = Object().LocalPosition();
    // The span runs from x to y. With props from 1 to 2, a halfWidth of 0.5 and a place of 0.8, he
    // reaches to 1.3 and so overlaps them, and goes to 2.5. Without a room or props he stays where
    // he is.
    if (props && place.x - halfWidth < props->y && place.x + halfWidth > props->x) {
        place.x = props->y + halfWidth;
        Object().SetLocalPosition(place);
    }
}

void HeroView::OnDropInRoom(core::Handle<IRoomView> room) {
    Animations().PlayMoveOut(Object(), [this, room] { StandIn(*room.Cast<RoomView>()); });
    Animations().PlayMoveIn(Object());
}

void HeroView::StandIn(RoomView& room) {
    opponents = room.Object().GetComponentsInChildren<ActorView>();
    // He is a figure himself, and may already stand in this room. Left in the list, he could be
    // taken for his own opponent.
    std::erase(opponents, core::Handle<ActorView>(this));
    Object().SetParent(room.Figures(), false);
    Object().SetLocalPosition(room.GetHeroPosition());
}

void HeroView::OnMoveToTower(core::Handle<ITowerView> tower) {
    Animations().PlayMoveOut(Object(), [this, tower] { StandBefore(*tower.Cast<TowerView>()); });
}

void HeroView::StandBefore(TowerView& tower) {
    // A retry queues his move out before the room's light goes off.
    if (const auto room = Object().GetComponentInParents<RoomView>()) {
        room->TurnLightOff();
    }
    opponents.clear();
    Object().SetParent(tower.Object(), false);
    Object().SetPosition(tower.HeroInitialPosition());
    Object().SetLocalScale(engine::Vec3(1));
    // The end of the last tower or a defeat has hidden his number.
    SetHPTextActive(true);
    // Raised last, so that listeners find him already in place before the tower.
    ReachedTower(&tower);
}

void HeroView::OnFrame() {
    const auto next = std::ranges::find_if(opponents, [](const auto& actor) { return actor->ShowsHP(); });
    if (next == opponents.end()) {
        return;
    }
    // He stops short of the opponent by reach, and does not step back if he is nearer. With the
    // opponent at 5, a reach of 1.5 and himself at 2, the way is 1.5. The minimum keeps a long
    // frame from carrying him past that point.
    const float way = (*next)->Object().LocalPosition().x - reach - Object().LocalPosition().x;
    if (way > 0) {
        const float step = std::min(way, stepSpeed * GetEngine().Time.DeltaTime);
        Object().SetLocalPosition(Object().LocalPosition() + engine::RIGHT * step);
    }
}

void HeroView::OnUpdateHP(int oldHeroHp, int newHeroHp, bool inFight) {
    // A blow that leaves -3 is shown as 0. Losses in a fight count as the damage animation starts,
    // while other changes wait for their own turn in the queue.
    const int shownHp = std::max(newHeroHp, 0);
    if (shownHp < oldHeroHp && inFight) {
        Animations().PlayTakeDamage({.onStart = [=, this] { UpdateHPText(oldHeroHp, shownHp, true); }});
    } else {
        UpdateHPText(std::max(oldHeroHp, 0), shownHp, false);
    }
}

void HeroView::UpdateHPText(int oldHp, int newHp, bool immediate) {
    const float duration = IsHeroAlive() ? COUNT_DURATION : 0.1F;
    const auto count = [=, this] {
        // An earlier count may still be running, and two at once would both write the text.
        counting.Kill();
        counting = engine::tween::Count(this, oldHp, newHp, duration, [this](int hp) { ShowHP(hp); }).Play();
        if (newHp > oldHp) {
            hpUIParticles->Play();
            hpText->Object().GetComponent<NumberBadge>()->Pulse();
        }
    };
    // This call already comes from within an animation's turn, and queuing the count would put it
    // behind the ones that wait.
    if (immediate) {
        count();
    } else {
        // The count starts in its turn, and runs on while the player makes the next move.
        animationSequencer->EnqueueAnimation(code::ScriptAnimationProvider(count, 0, this, "hero update HP text"));
    }
}

void HeroView::SetHPTextActive(bool active) {
    ActorView::SetHPTextActive(active);
    // ActorView's own hiding and showing comes through this override too, so the effect does not
    // stay behind without its number.
    hpUIParticles->Object().SetActive(active);
}

void HeroView::SetBackgroundColor(engine::Color color) const {
    heroCamera->GetComponent<engine::Camera>()->ClearColor = color;
}

} // namespace tarnwick::vyk
