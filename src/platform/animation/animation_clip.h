#pragma once

#include <QObject>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

#include "platform/core/clock.h"
#include "platform/tasks/task.h"

namespace quillory {

// One stretch of an animation. Layouts give times in milliseconds.
class Track : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(int start MEMBER start)
  Q_PROPERTY(int duration MEMBER duration)

 public:
  using QObject::QObject;

  // Shows the pose at `progress`, from 0 to 1.
  virtual void Evaluate(double /*progress*/) {}
  // While playing, after `Evaluate`: the clip has moved on from `previous`, which is negative at the first frame.
  virtual void Advance(double /*previous*/, double /*progress*/) {}
  // The clip has begun to play, or has stopped.
  virtual void OnPlay() {}
  virtual void OnStop() {}

  int start = 0;
  int duration = 0;
};

// Keyframed tracks over game time. A pose depends on the time alone, so a clip can be shown at any time unplayed.
class AnimationClip : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlListProperty<quillory::Track> tracks READ Tracks)
  Q_CLASSINFO("DefaultProperty", "tracks")

 public:
  enum class WrapMode { None, Hold, Loop };

  using QObject::QObject;

  // Up to the end of the last track.
  Seconds Length() const;
  bool IsPlaying() const { return playing; }

  void Play(WrapMode mode = WrapMode::None);
  void Stop();
  // Stops, and shows the pose at that time.
  void Sample(Seconds at);
  // Plays from the start and completes once stopped. Cancellation ends the wait, not the clip.
  Task<> PlayAsync(CancellationToken token);

 private:
  QQmlListProperty<Track> Tracks() { return {this, &tracks}; }
  void Update();
  void Pose(Seconds at);

  QList<Track*> tracks;
  Seconds time{};
  WrapMode wrapMode = WrapMode::None;
  bool playing = false;
  bool firstFrame = false;
  Subscription everyFrame;
};

}  // namespace quillory
