#pragma once

#include <optional>
#include <string>

#include "gameservices/user/user_service.h"
#include "leagues/leaderboard_info.h"
#include "platform/scene/scene.h"

namespace quillory {

// The game's side of the league: it knows who the player is there, sends scores and keeps the league state fresh.
class LeagueManager : SceneService {
 public:
  using RenameResult = ClientResult<void, SetUserInfoError>;

  static LeagueManager& Instance();

  // Builds the service clients, unless an earlier scene has, and starts the refresh loop.
  void Start();

  const LeaderboardInfo& Info() const { return info; }
  void SetInfo(const LeaderboardInfo& value) { info = value; }
  // Ends the loop's present wait.
  void ForceRefresh() { forceRefresh = true; }
  // Takes the result out of the state, once its reward has been dealt with.
  void AcknowledgeResult() { info.resultPeriodData.reset(); }

  bool IsFeatureAvailable() const { return true; }
  bool IsEligible() const { return ReachedMinLevel(); }
  bool ReachedMinLevel() const;
  bool IsPeriodActive() const { return info.HasValue() && info.currentPeriodData.IsAlive(); }
  bool LeaderboardAvailable() const;
  std::string GenericErrorMessage() const;

  bool ShouldShowFirstLeaguePresentation() const;
  // Either value ends the first presentation.
  void SetTutoShown(bool shown);

  // Both are empty until the loop has loaded them.
  const std::string& LeagueUserId() const { return leagueUserId; }
  const std::string& DisplayName() const { return displayName; }
  Task<RenameResult> SetDisplayName(std::string newName, CancellationToken token);
  static bool IsDisplayNameSizeValide(const std::string& name) { return !DisplayNameSizeError(name); }
  // From 1 to 999999: what tells the players without a name apart.
  static int GetUserDefaultNumber(const std::string& userId);
  static std::string DefaultDisplayName(const std::string& userId);
  // A name as it shows, or the default name of its player when nothing of it would.
  static std::string ShownName(const std::string& name, const std::string& userId);

  // Keeps what a grid earned for the league until it is sent, in the write of the caller's batch. Nothing before the
  // league opens.
  void RecordScore(int score);
  // False when the score did not count now; it is sent again later. The submission is the manager's, so it goes on
  // when the caller is gone.
  Task<bool> SendRecordedScore();
  // Records and sends, whatever the level.
  Task<bool> AddScore(int score);

  // For the debug options alone.
  bool canFakeUser = false;

 private:
  static constexpr std::chrono::seconds StartErrorRetryDuration = 60s;
  static constexpr std::chrono::seconds MaxErrorRetryDuration = 600s;
  static constexpr std::chrono::seconds DefaultRetryDuration = 120s;
  // Keeps a next period whose start has passed from being asked about without pause.
  static constexpr TimeSpan MinNextPeriodWait = 5s;

  static std::optional<SetUserInfoError> DisplayNameSizeError(const std::string& name);
  Task<bool> LoadUserId(CancellationToken token);
  Task<bool> LoadDisplayName(CancellationToken token);

  Task<> RefreshLoop(CancellationToken token);
  Task<> Refresh(CancellationToken token);
  Task<LeaderboardInfo> RefreshStatus(CancellationToken token);
  // These two give the length of the next wait after an error.
  Task<std::chrono::seconds> WaitForNextRefresh(std::chrono::seconds errorTiming, CancellationToken token);
  Task<std::chrono::seconds> WaitForForcedRefresh(CancellationToken token);
  Task<> WaitForChange(CancellationToken token);

  LeaderboardInfo info;
  bool enteringGroup = false;
  bool forceRefresh = false;
  std::string leagueUserId;
  std::string displayName;
};

}  // namespace quillory
