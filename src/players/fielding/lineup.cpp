#include "players/fielding/lineup.h"

#include <algorithm>
#include <utility>

namespace taviq {
namespace {

/// Only a side of so many bowlers asks one of them to keep.
constexpr int kTooManyBowlers = 10;
/// The ratings below which such a bowler is asked, in turn.
constexpr float kSpareRatings[] = {30, 70, 100};

bool IsBowler(const SideMember& member) {
  return member.type == PlayerType::Bowler || member.type == PlayerType::AllRounder;
}

/// `spare` found the field full. He keeps, or takes the place of a fielder who does.
int ChooseStandIn(const SideMember& spare, std::vector<SideMember>& field, int bowlersSeen) {
  const auto isSpareBelow = [bowlersSeen](float rating) {
    return [=](const SideMember& member) {
      return !IsBowler(member) || (bowlersSeen >= kTooManyBowlers && member.bowlingRating < rating);
    };
  };
  if (isSpareBelow(kSpareRatings[0])(spare)) return spare.id;
  for (float rating : kSpareRatings) {
    const auto fielder = std::ranges::find_if(field, isSpareBelow(rating));
    if (fielder != field.end()) return std::exchange(*fielder, spare).id;
  }
  return spare.id;
}

std::optional<int> FindKeeper(std::span<const SideMember> side, int bowlerId, int lastKeeperId) {
  std::optional<int> keeper;
  for (const SideMember& member : side) {
    if (member.id == bowlerId) continue;
    if (member.type == PlayerType::WicketKeeper) return member.id;
    if (member.id == lastKeeperId) keeper = member.id;
  }
  return keeper;
}

}  // namespace

Lineup ChooseLineup(std::span<const SideMember> side, int bowlerId, int lastKeeperId, size_t fielderCount) {
  Lineup lineup{FindKeeper(side, bowlerId, lastKeeperId), {}};
  std::vector<SideMember> field;
  int bowlersSeen = 0;
  for (const SideMember& member : side) {
    bowlersSeen += IsBowler(member);
    if (member.id == bowlerId || member.id == lineup.keeper) continue;
    if (field.size() < fielderCount) {
      field.push_back(member);
    } else if (!lineup.keeper) {
      lineup.keeper = ChooseStandIn(member, field, bowlersSeen);
    }
  }
  for (const SideMember& fielder : field) lineup.fielders.push_back(fielder.id);
  return lineup;
}

}  // namespace taviq
