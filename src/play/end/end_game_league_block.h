#pragma once

#include "platform/scene/component.h"
#include "ui/widgets/localization_reference.h"

namespace quillory {

// Sends the gains of a grid to the league, and shows the player's place in the group once they have arrived.
class EndGameLeagueBlock : public quillory::Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Look look MEMBER look NOTIFY changed)
  // The places gained since the player last saw the rank; negative for places lost.
  Q_PROPERTY(int placesGained MEMBER placesGained NOTIFY changed)
  Q_PROPERTY(quillory::LocalizationReference* minLevelText MEMBER minLevelText REQUIRED)
  Q_PROPERTY(quillory::LocalizationReference* rankInfo MEMBER rankInfo REQUIRED)
  Q_PROPERTY(quillory::LocalizationReference* scoreInfo MEMBER scoreInfo REQUIRED)

 public:
  enum class Look { MinLevel, Spinner, Standing };
  Q_ENUM(Look)

  // The token is that of one opening of the screen.
  void SetupLeague(CancellationToken token);
  // The score still reaches the league when the token is cancelled; only the rank is then left unread.
  // Sends what the grid earned, which was recorded with its stars.
  Task<> UpdateLeagueScore(CancellationToken token);

 signals:
  void changed();

 private:
  Task<> UpdateSpinnerAsync(CancellationToken token);
  void UpdateRankAndScore(int rank, int score);
  void SetLook(Look value);

  Look look = Look::MinLevel;
  int placesGained = 0;
  LocalizationReference* minLevelText = nullptr;
  LocalizationReference* rankInfo = nullptr;
  LocalizationReference* scoreInfo = nullptr;
  int submissionsInFlight = 0;
  bool rankAndScoreUpdated = false;
};

}  // namespace quillory
