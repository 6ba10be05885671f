#include "standins/web/game/rivals.h"

#include <algorithm>
#include <array>
#include <random>

#include "standins/web/game/league_rules.h"

namespace quillory::local {
namespace {

// Names made up to mean nothing in any of the game's languages, so that a rival reads alike to every player.
constexpr std::array Nicknames{"Abrelo",  "Avirel",  "Belvani", "Brovik",  "Calomir", "Delmaro", "Dorvani", "Elmuna",
                               "Esmiro",  "Falorin", "Fenwiko", "Gilmota", "Gorvela", "Havrino", "Hulani",  "Iluvo",
                               "Ivoreth", "Jessaro", "Jovalo",  "Kessami", "Kolvine", "Lirabo",  "Lobrani", "Mavelin",
                               "Morvane", "Nalipo",  "Nuvrek",  "Orimba",  "Ostrima", "Pelavo",  "Pivrano", "Quenor",
                               "Quivali", "Ravolda", "Rostimo", "Selvaro", "Sorimel", "Tavineo", "Tumelo",  "Ulmero",
                               "Umbrik",  "Vantuo",  "Vessoni", "Wilbaro", "Xandeli", "Yelomi",  "Zarivo",  "Zolino"};
static_assert(Nicknames.size() >= GroupSize);

// The keenest rival ends a whole period near 80 points and each next one is a little lazier: some ten grids a day
// win, and three a day reach the upper half.
constexpr double KeenestGridsPerDay = 7;
constexpr double PaceOfNextRival = 0.91;

std::string RivalId(std::size_t index) { return "bot-" + std::to_string(index + 1); }

// The standard fixes the numbers of an engine but not those of a distribution, and a table must never change.
int Draw(std::mt19937& chance, int lowest, int highest) {
  return lowest + static_cast<int>(chance() % static_cast<unsigned>(highest - lowest + 1));
}

Standing Play(std::string userId, std::mt19937 chance, double gridsPerDay, DateTime joined, DateTime now) {
  const auto points = [&] { return Draw(chance, 2, 5); };
  const auto pause = [&] { return floor<TimeSpan>(Seconds(24h) / gridsPerDay * Draw(chance, 10, 190) / 100); };

  // A grid or two are done already, so that the first table is not a column of zeroes.
  Standing standing{std::move(userId), 0, joined - std::chrono::minutes(Draw(chance, 1, 30))};
  for (int grids = Draw(chance, 1, 2); grids > 0; --grids) standing.score += points();
  for (DateTime next = joined + pause() / 2; next <= now; next += pause()) {
    standing.score += points();
    standing.lastPlayed = next;
  }
  return standing;
}

}  // namespace

std::vector<Standing> RivalStandings(std::uint32_t seed, DateTime joined, DateTime now) {
  std::mt19937 chance(seed);
  std::vector<std::string> candidates;
  candidates.reserve(Nicknames.size());
  for (std::size_t index = 0; index < Nicknames.size(); ++index) candidates.push_back(RivalId(index));

  std::vector<Standing> rivals;
  for (double pace = KeenestGridsPerDay; std::ssize(rivals) < GroupSize - 1; pace *= PaceOfNextRival) {
    const auto chosen = candidates.begin() + Draw(chance, 0, static_cast<int>(candidates.size()) - 1);
    rivals.push_back(Play(*chosen, std::mt19937(chance()), pace, joined, now));
    candidates.erase(chosen);
  }
  return rivals;
}

std::optional<std::string> RivalName(const std::string& userId) {
  for (std::size_t index = 0; index < Nicknames.size(); ++index)
    if (RivalId(index) == userId) return std::string(Nicknames[index]);
  return std::nullopt;
}

}  // namespace quillory::local
