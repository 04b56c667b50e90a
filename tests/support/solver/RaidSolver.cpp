/*
 * Decides moves for a raid from the rules alone, and can play one without a scene. FollowThePath
 * heads for the next uncleared room of the tower's own path. The two greedy players use
 * RouteSearch, a breadth-first search over hero positions and floor turns that does not touch the
 * raid, and take the first move towards the smallest number. Players return one move at a time and
 * plan again at the next call, so they keep no state. PlayRaid applies those moves through the
 * section service.
 */
#include "support/solver/RaidSolver.h"

#include "rules/actor/HeroModel.h"
#include "rules/actor/HpOperations.h"
#include "rules/context/RaidDataContext.h"
#include "rules/raid/RaidService.h"
#include "rules/room/RoomService.h"
#include "rules/section/SectionService.h"

#include <algorithm>
#include <deque>
#include <set>

namespace tarnwick::test {

namespace {

using vyk::Room;

RaidMove Turn(int direction) {
    return {.kind = RaidMove::Kind::TURN, .direction = direction};
}

RaidMove Drop(int row) {
    return {.kind = RaidMove::Kind::DROP, .row = row};
}

const vyk::Tower& ActiveTower(const vyk::RaidDataContext& raid) {
    return raid.Raid->Entity->TowerAt(raid.ActiveTower);
}

/// Finds the uncleared rooms that the hero can get to by turning floors and passing through cleared rooms.
class RouteSearch {
public:
    /// A room, and the first move of a shortest route into it.
    struct Route {
        const Room* room;
        RaidMove firstMove;
    };

    explicit RouteSearch(const code::SimpleLocator& locator)
        : raid(*vyk::CurrentRaid(locator)), tower(ActiveTower(raid)), rooms(*locator.Get<vyk::RoomService>()),
          sections(*locator.Get<vyk::SectionService>()) {}

    /// The shortest come first.
    std::vector<Route> FindAll() {
        // Before the first drop the hero has no section, and the search starts outside the tower.
        const int heroRow = raid.HeroSection ? raid.HeroSection->Entity->Row : OUTSIDE;
        Expand({heroRow, raid.ActiveColumn, std::vector<int>(tower.Sections.size())}, std::nullopt);
        for (; !queue.empty(); queue.pop_front()) {
            // The references to the front stay valid while Expand appends, because adding at the
            // end of a deque does not move its elements. The entry may therefore be removed only
            // afterwards.
            Expand(queue.front().first, queue.front().second);
        }
        return routes;
    }

private:
    static constexpr int OUTSIDE = -1;

    struct Position {
        // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes a defaulted <=> for a comparison with 0
        auto operator<=>(const Position&) const = default;

        int row;
        int column;
        /// For each floor, the right turns that the route has made.
        std::vector<int> turns;
    };

    // Adds the width first, since the remainder of a negative number is negative in C++: with a
    // width of 4, -1 becomes 3.
    int Wrap(int column) const { return (column + tower.Width) % tower.Width; }

    const Room& RoomInLine(const Position& at, int row) const {
        // The rules' tower is never turned by the search, so the route's turns are taken off
        // instead. With a width of 4, a floor turned once to the right has the room of column 3 in
        // column 0.
        return tower.SectionAt(row).RoomAt(Wrap(at.column - at.turns[static_cast<std::size_t>(row)]));
    }

    bool CanDrop(const Position& from, int row) const {
        if (from.row == OUTSIDE) {
            return true;
        }
        // Looks only at floors strictly between the two: from 0 to 3 it tests 1 and 2. Each must
        // be free of a blocking actor in the hero's column, as the route has turned them.
        for (int between = std::min(from.row, row) + 1; between < std::max(from.row, row); ++between) {
            if (rooms.GetBlockingActorInRoom(*rooms.ModelOf(RoomInLine(from, between)))) {
                return false;
            }
        }
        return row != from.row && !sections.ModelOf(tower.SectionAt(row))->IsCollapsed &&
               !rooms.GetRoomGuardActorInRoom(*rooms.ModelOf(RoomInLine(from, row)));
    }

    void Visit(const Position& position, RaidMove firstMove) {
        // Positions are reached in order of length, so the first arrival is a shortest one and
        // later ones are dropped. This also ends the search, since turns wrap at the width and
        // positions are finite.
        if (seen.insert(position).second) {
            queue.emplace_back(position, firstMove);
        }
    }

    void Expand(const Position& from, std::optional<RaidMove> firstMove) {
        for (int row = 0; row < tower.Height; ++row) {
            if (!CanDrop(from, row)) {
                continue;
            }
            const Room& room = RoomInLine(from, row);
            // A cleared room is a place to go on from, while an uncleared one ends the route. The
            // same room can be found again by another route.
            if (rooms.ModelOf(room)->IsCompleted) {
                // Only the start passes no first move; from then on each position hands on the
                // move that its route began with.
                Visit({row, from.column, from.turns}, firstMove.value_or(Drop(row)));
            } else {
                routes.push_back({&room, firstMove.value_or(Drop(row))});
            }
        }
        if (from.row != OUTSIDE) {
            // The hero rides along, so column and turns both grow by one and his own room stays
            // the same, while the other floors line up differently. Right turns alone are enough,
            // as Width - 1 of them equal one to the left.
            Position turned = from;
            int& turns = turned.turns[static_cast<std::size_t>(from.row)];
            turns = Wrap(turns + 1);
            turned.column = Wrap(from.column + 1);
            Visit(turned, firstMove.value_or(Turn(1)));
        }
    }

    // The references are initialised in the order of declaration, and `tower` is looked up through
    // `raid`, so `raid` must come first.
    const vyk::RaidDataContext& raid;
    const vyk::Tower& tower;
    vyk::RoomService& rooms;
    vyk::SectionService& sections;
    std::set<Position> seen;
    std::deque<std::pair<Position, RaidMove>> queue;
    std::vector<Route> routes;
};

bool Survives(int heroHP, const Room& room) {
    // Fights on a scratch actor, so the real hero keeps his HP. The actors are met in order, each
    // with the HP that the one before left, and the first fatal one ends the check. An empty room
    // is survived.
    vyk::Actor hero(0);
    hero.HP = heroHP;
    return std::ranges::all_of(room.Actors, [&](const auto& actor) {
        hero.HP = actor->ActorType->Operation->Do(hero, *actor);
        return hero.HP > 0;
    });
}

std::optional<RaidMove> TowardsTheSmallest(const std::vector<RouteSearch::Route>& routes) {
    const auto firstNumber = [](const RouteSearch::Route& route) {
        // Only the first actor's number counts, and an empty room counts as 0. Of equal numbers
        // the first is taken, which is the shortest route, because FindAll lists those first.
        return route.room->Actors.empty() ? 0 : route.room->Actors.front()->HP;
    };
    const auto smallest = std::ranges::min_element(routes, {}, firstNumber);
    return smallest == routes.end() ? std::nullopt : std::optional(smallest->firstMove);
}

} // namespace

std::optional<RaidMove> FollowThePath(const code::SimpleLocator& locator) {
    const auto raid = vyk::CurrentRaid(locator);
    const vyk::Tower& tower = ActiveTower(*raid);
    for (const auto& room : tower.TowerPath) {
        if (!locator.Get<vyk::RoomService>()->ModelOf(*room)->IsCompleted) {
            // With a width of 4, a room in column 0 and the hero in column 3 give 1, so one turn
            // to the right. A distance of 3 goes left instead, and a tie of 2 goes right.
            const int rightTurns = (room->Column - raid->ActiveColumn + tower.Width) % tower.Width;
            return rightTurns == 0 ? Drop(room->Row) : Turn(2 * rightTurns <= tower.Width ? 1 : -1);
        }
    }
    return std::nullopt;
}

std::optional<RaidMove> TakeTheSmallestNumber(const code::SimpleLocator& locator) {
    return TowardsTheSmallest(RouteSearch(locator).FindAll());
}

std::optional<RaidMove> TakeTheSmallestSafeNumber(const code::SimpleLocator& locator) {
    const int heroHP = vyk::CurrentRaid(locator)->Hero->Entity->HP;
    auto routes = RouteSearch(locator).FindAll();
    // If no room can be survived, no route is left and the player gives no move, which PlayRaid
    // reports as a lost raid.
    std::erase_if(routes, [heroHP](const RouteSearch::Route& route) { return !Survives(heroHP, *route.room); });
    return TowardsTheSmallest(routes);
}

bool PlayRaid(const code::SimpleLocator& locator, const RaidPlayer& player) {
    // A player whose move the rules refuse would ask for it for ever.
    constexpr int MOST_MOVES = 1000;

    const auto raid = vyk::CurrentRaid(locator);
    const auto sections = locator.Get<vyk::SectionService>();
    for (int moves = 0; !raid->Raid->IsCompleted; ++moves) {
        // A dead hero counts as having no move, so both cases return false.
        const auto move = locator.Get<vyk::RaidService>()->IsCurrentHeroAlive() ? player(locator) : std::nullopt;
        if (!move) {
            return false;
        }
        if (moves == MOST_MOVES) {
            throw core::Error("The player makes no progress");
        }
        if (move->kind == RaidMove::Kind::TURN) {
            sections->RotateSection(raid->HeroSection, move->direction, false);
        } else {
            sections->DropHeroInSection(raid->Hero, sections->ModelOf(ActiveTower(*raid).SectionAt(move->row)));
        }
    }
    return true;
}

} // namespace tarnwick::test
