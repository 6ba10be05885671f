/*
 * Connects the game to the league services: it builds them, loads the player's id and name, and
 * passes scores on. Start comes first, because the other calls use the services that it builds,
 * and it leaves a refresh loop running. The user id has to be loaded before the name, since an
 * empty name is replaced by one made from the id. Scores are recorded first and sent separately,
 * and the manager's own task set carries the send.
 */
#include "leagues/league_manager.h"

#include <QString>

#include "common/config_value_service.h"
#include "common/io/io_service_provider.h"
#include "gameservices/team/team_service.h"
#include "gameservices/user/user_service_builder.h"
#include "leaderboard/leaderboard_service_builder.h"
#include "platform/storage/preference_store.h"
#include "platform/tasks/waits.h"
#include "platform/text/localization.h"
#include "platform/text/visible_text.h"
#include "play/model/progress/level_progression.h"

namespace quillory {
namespace {

// The spelling is part of what is stored on the device; with another one, players who have seen
// the presentation would get it again.
constexpr std::string_view FirstLeaguePresentationKey = "FristLeaguePresentation";

Task<std::string> DefaultDisplayName(UserInfo user, CancellationToken) {
  co_return LeagueManager::DefaultDisplayName(user.userId);
}

// Each language has a season of its own.
std::vector<Filter> LeagueLanguageFilter() { return {{"lg", Localization::Instance().SelectedLocaleCode()}}; }

// The clients copy their delegates when they are built and outlive the scene, so no delegate may point into it.
void InitGameServices() {
  // The delegates are set before the Build calls below, since a client already built would not
  // notice a later change.
  UserDelegateManager::Instance().getUserDisplayNameIfEmptyFunc = DefaultDisplayName;
  LeaderboardDelegateManager::Instance().isStrictFilteringEnabledFunc = [] { return true; };
  LeaderboardDelegateManager::Instance().getFiltersFunc = LeagueLanguageFilter;

  const IoService& ioService = IoServiceProvider::ForCaches();
  UserServiceBuilder::Build(ServiceEnvironment::Production, ioService);
  TeamServiceBuilder::Build(ServiceEnvironment::Production, ioService);
  LeaderboardServiceBuilder::Build(ServiceEnvironment::Production, ioService);
}

}  // namespace

void LeagueManager::Start() {
  // Must run before the subscription, which needs the leaderboard service. The refresh loop starts
  // last, so that a score accepted during its first round is noticed.
  InitGameServices();
  // A score that the backlog delivers can be the one that places the player, or show that an earlier one did.
  tasks.Keep(LeaderboardWrapper::IndividualLeaderboardService().ScoreAcceptedEvent().Subscribe(
      [this] { enteringGroup = true; }));
  tasks.Spawn(RefreshLoop(tasks.Token()));
}

bool LeagueManager::ReachedMinLevel() const {
  return LevelProgressionService::GetCurrentLevelIndex() >= ConfigValueService::LeaguesUnlockLevelIndex;
}

bool LeagueManager::LeaderboardAvailable() const {
  return info.status == Status::InGroup || info.status == Status::NotInGroup || info.status == Status::WaitForResult;
}

std::string LeagueManager::GenericErrorMessage() const { return Localize("League_GenericError"); }

// The presence of the key decides, not the value stored under it.
bool LeagueManager::ShouldShowFirstLeaguePresentation() const {
  return !PreferenceStore::Instance().HasKey(FirstLeaguePresentationKey);
}

void LeagueManager::SetTutoShown(bool shown) { PreferenceStore::Instance().SetBool(FirstLeaguePresentationKey, shown); }

Task<bool> LeagueManager::LoadUserId(CancellationToken token) {
  const auto id = co_await UserWrapper::UserService().GetUserIdAsync(token);
  // Checked between the reply and the first write, so a cancelled load leaves leagueUserId as it
  // was.
  token.ThrowIfCancellationRequested();
  if (id.IsErr()) {
    Log::Warning("Leaderboard - The player cannot be logged in: {}", id.Error().ToString());
    co_return false;
  }
  leagueUserId = id.Value();
  Log::Info("Logged in as user {}", leagueUserId);
  co_return true;
}

Task<bool> LeagueManager::LoadDisplayName(CancellationToken token) {
  const auto name = co_await UserWrapper::UserService().GetUserNameAsync(token);
  token.ThrowIfCancellationRequested();
  if (name.IsErr()) {
    Log::Warning("Leaderboard - The player's name cannot be read: {}", name.Error().ToString());
    co_return false;
  }
  // Uses leagueUserId for a name with nothing visible in it, so LoadUserId must have succeeded
  // before.
  displayName = ShownName(name.Value(), leagueUserId);
  co_return true;
}

// What the player typed is sent as it shows.
Task<LeagueManager::RenameResult> LeagueManager::SetDisplayName(std::string newName, CancellationToken token) {
  // A name of the wrong length is refused here without a request.
  if (const auto error = DisplayNameSizeError(newName)) co_return RenameResult::Err({*error, nullptr});
  const std::string shown = VisibleText::Of(newName);
  const RenameResult result = co_await UserWrapper::UserService().SetUserNameAsync(shown, token);
  // The shown name changes only once the service has accepted it, so after a refusal the old one
  // stays.
  if (result.IsOk()) displayName = shown;
  co_return result;
}

std::optional<SetUserInfoError> LeagueManager::DisplayNameSizeError(const std::string& name) {
  // Counts what is visible and not the bytes of the string. Both limits are themselves allowed
  // lengths.
  const int length = VisibleText::Length(name);
  if (length < ConfigValueService::ProfileDisplayNameMinLength) return SetUserInfoError::ShortnameIsTooShort;
  if (length > ConfigValueService::ProfileDisplayNameMaxLength) return SetUserInfoError::ShortnameIsTooLong;
  return std::nullopt;
}

std::string LeagueManager::DefaultDisplayName(const std::string& userId) {
  return Localize("League_DefaultName", GetUserDefaultNumber(userId));
}

std::string LeagueManager::ShownName(const std::string& name, const std::string& userId) {
  std::string shown = VisibleText::Of(name);
  return shown.empty() ? DefaultDisplayName(userId) : shown;
}

// Derives a number from 1 to 999999 from the user id, so the same player gets the same default
// name each time. For the id "A", the weight is 15 ^ 27 = 20, the sum is 65 * 20 = 1300 and the
// number is 1301.
int LeagueManager::GetUserDefaultNumber(const std::string& userId) {
  const QString id = QString::fromStdString(userId);
  // The weights and the sum are meant to wrap.
  std::uint32_t sum = 0;
  // Only the last 16 UTF-16 units count; a shorter id is used whole.
  for (qsizetype index = std::max<qsizetype>(id.size() - 16, 0); index < id.size(); ++index)
    sum += id[index].unicode() * static_cast<std::uint32_t>((15 - index) ^ 27);
  return static_cast<int>(sum % 999'999) + 1;
}

// The score of a player who is not eligible is dropped here and never recorded.
void LeagueManager::RecordScore(int score) {
  if (IsEligible()) LeaderboardWrapper::IndividualLeaderboardService().RecordScore(score);
}

Task<bool> LeagueManager::AddScore(int score) {
  // Recorded before the send, which takes no amount and delivers whatever is waiting.
  LeaderboardWrapper::IndividualLeaderboardService().RecordScore(score);
  return SendRecordedScore();
}

Task<bool> LeagueManager::SendRecordedScore() {
  IIndividualLeaderboardService& service = LeaderboardWrapper::IndividualLeaderboardService();
  const Completion<bool> counted;
  // The request runs in the manager's task set under its token, while the caller waits only for
  // the completion.
  tasks.Spawn([this, &service, counted]() -> Task<> {
    const auto reply = co_await service.SendRecordedScoreAsync(tasks.Token());
    // True can also mean that another send had already taken the score and nothing was left to
    // deliver.
    counted.SetResult(reply.IsOk());
  });
  return counted.Wait();
}

}  // namespace quillory
