#pragma once

#include "raid/figure/NumberBadge.h"
#include "raid/tower/FloorPillars.h"

namespace tarnwick::vyk {

/// Keeps the badges of a floor from covering each other, or the other figures, as the camera sees them, and hides
/// those whose figures stand behind its pillars. They are nudged apart if that is enough. Otherwise every second one is
/// lifted, and all shrink when even two rows are too short for them or too tall for the room.
class BadgeLayout : public engine::Component {
public:
    void Fields(core::FieldTable& fields) override {
        fields("gap", gap)("rowGap", rowGap)("longestNudge", longestNudge)("frontAngle", frontAngle);
        fields("ceiling", ceiling);
        fields("leastFit", leastFit);
        fields("pillarPrefix", pillarPrefix)("hidingShare", hidingShare);
    }

private:
    /// A badge at its full size over its figure, in the camera's plane.
    struct Slot {
        NumberBadge* badge = nullptr;
        engine::Vec2 foot{0};
        engine::Vec2 size{0};
        float nudge = 0;
        /// What its figure's body covers.
        engine::Rect body;
        /// The height of the room's ceiling over the figure.
        float ceiling = 0;
    };

    void OnTreeChanged() override { isListStale = true; }
    void OnFrame() override;
    /// Whether the floor's pillars hide too much of its figure for it to show.
    bool IsHidden(NumberBadge& badge, const engine::Transform& eye, float depth) const;
    /// From right to left, so that the hero's coming changes no actor's row.
    void CollectSlots(const engine::Transform& eye);
    /// Those of a room that is seen from the side give way when they would make those in front shrink.
    void HideCrowdedSideBadges();
    /// False when a badge would end too far from its figure.
    bool NudgeApart();
    float FitOfTwoRows() const;
    /// How far each badge moves at that size: those of the lower row only to clear the other figures.
    std::vector<engine::Vec2> Offsets(bool isOneRow, float fit) const;
    float LiftOf(const Slot& upper, float fit, const std::vector<engine::Vec2>& offsets) const;
    /// How far it must rise to clear the bodies of the other figures that it would cover.
    float ClearanceOf(const Slot& slot, float nudge, float fit) const;
    /// The share of its size that the tightest badge has left under the ceiling.
    float Headroom(const std::vector<engine::Vec2>& offsets, float fit) const;

    /// In world units: between badges side by side, and over what a badge rises above.
    float gap = 0;
    float rowGap = 0;
    float longestNudge = 0;
    /// The degrees up to which a room counts as seen from the front.
    float frontAngle = 0;
    /// The floor's own height that no badge reaches above, unless it would have to shrink below the least fit to keep
    /// under it, which stays readable.
    float ceiling = 0;
    float leastFit = 0;
    /// The start of the names of the floor's pillars, among the objects below this one.
    std::string pillarPrefix;
    /// The number of a figure that the pillars hide more of than this does not show, as it would belong to nobody.
    float hidingShare = 1;

    std::vector<core::Handle<NumberBadge>> badges;
    FloorPillars pillars;
    bool isListStale = true;
    /// Of this frame only.
    std::vector<Slot> slots;
};

} // namespace tarnwick::vyk
