#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quillory {

// A namespace of its own lets layouts name the sounds too, as in `Sound.NewRank`.
namespace sounds {
Q_NAMESPACE
QML_NAMED_ELEMENT(Sound)

enum class Sound {
  WordCorrect,
  WordIncorrect,
  Hint,
  KeyboardLetterClick,
  BasicButtonClick,
  EndGameStarReward,
  HintReward,
  EndGameOpening,
  ProgressBarIncrease,
  NewRank,
  NewReward,
};
Q_ENUM_NS(Sound)

}  // namespace sounds

using sounds::Sound;

}  // namespace quillory
