/*
 * Declares a popup whose QML layout supplies the buttons and stars, and whose state is two star
 * indices: a tap writes the first, and redrawing the row brings the second level with it.
 */
#pragma once

#include <QQmlListProperty>

#include "navigation/popup/popup_exposer.h"
#include "settings/rating/star_button.h"
#include "ui/when_any_channel.h"

namespace quillory {

// Asks for one to five stars; five lead to the store's review.
class PopupRating : public quillory::PopupWithAnimationExposer {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::Button* closeButton MEMBER closeButton REQUIRED)
  Q_PROPERTY(quillory::Button* backgroundButton MEMBER backgroundButton REQUIRED)
  Q_PROPERTY(quillory::Button* rateButton MEMBER rateButton REQUIRED)
  // Lowest first.
  Q_PROPERTY(QQmlListProperty<quillory::StarButton> stars READ Stars)

 public:
  static Task<> ShowRateTheGamePopup(CancellationToken token);

  void Loaded(PopupEntityId id, PopupToken token) override;

 private:
  // ChangeStars leaves the popup open; the other two end it.
  enum class Action { Close, Rate, ChangeStars };

  QQmlListProperty<StarButton> Stars() { return {this, &stars}; }

  Task<> Lifetime(PopupToken token, CancellationToken cancellationToken) override;
  void SetupChannel(WhenAnyChannel<Action>& channel);
  Task<> WaitForStar(int index, CancellationToken token);
  void ChangeStars();
  Task<> HandleRateButtonClicked(CancellationToken token);

  Button* closeButton = nullptr;
  Button* backgroundButton = nullptr;
  Button* rateButton = nullptr;
  QList<StarButton*> stars;
  // Written by WaitForStar, counting from zero; -1 until a star is tapped.
  int lastStarIndexClicked = -1;
  // The highest star lit so far, or -1 for none. It differs from the index above only between a
  // tap and ChangeStars.
  int currentActivatedStarIndex = -1;
};

}  // namespace quillory
