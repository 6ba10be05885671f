/*
 * Plays a set of tracks against the frame clock. Play subscribes Update to every frame; Update
 * moves the time on, poses the tracks, tells them how far they advanced and then ends, holds or
 * restarts the clip. Pose alone serves Sample too, which is why showing a pose never calls
 * Advance.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

#include <QPointer>

#include "platform/tasks/frame_loop.h"

namespace quillory {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

bool HasBegun(const Track& track, Seconds at) { return at >= Seconds(Milliseconds(track.start)); }

double Progress(const Track& track, Seconds at) {
  // Testing the end first keeps a track of zero duration from dividing by zero. With start 200 and
  // duration 400, 0.3 s gives (300 - 200) / 400 = 0.25.
  if (at >= Seconds(Milliseconds(track.start + track.duration))) return 1;
  return HasBegun(track, at) ? (Milliseconds(at).count() - track.start) / track.duration : 0;
}

}  // namespace

Seconds AnimationClip::Length() const {
  int end = 0;
  for (const Track* track : tracks) end = std::max(end, track->start + track->duration);
  return Milliseconds(end);
}

void AnimationClip::Play(WrapMode mode) {
  Stop();
  wrapMode = mode;
  playing = firstFrame = true;
  for (Track* track : std::as_const(tracks)) track->OnPlay();
  Pose(0s);
  everyFrame = FrameLoop::Instance().At(FramePoint::Update).Subscribe([this] { Update(); });
}

void AnimationClip::Stop() {
  everyFrame.Reset();
  // OnStop reaches the tracks once for each Play, however often Stop is called.
  if (!std::exchange(playing, false)) return;
  for (Track* track : std::as_const(tracks)) track->OnStop();
}

void AnimationClip::Sample(Seconds at) {
  Stop();
  Pose(at);
}

Task<> AnimationClip::PlayAsync(CancellationToken token) {
  Play();
  // The guarded pointer ends the wait when the clip is destroyed meanwhile.
  return WaitWhile([self = QPointer(this)] { return self && self->playing; }, std::move(token));
}

void AnimationClip::Update() {
  // Play has already set the time to 0, so a track starting at 0 would seem to have begun before;
  // -1 s lets it report its start.
  const Seconds previous = std::exchange(firstFrame, false) ? -1s : time;
  Pose(std::min(time + FrameLoop::Instance().DeltaTime(), Length()));
  for (Track* track : std::as_const(tracks))
    if (HasBegun(*track, time))
      track->Advance(HasBegun(*track, previous) ? Progress(*track, previous) : -1, Progress(*track, time));

  if (time < Length()) return;
  if (wrapMode == WrapMode::None) Stop();
  // The clip still counts as playing while held, so a later Stop calls OnStop.
  if (wrapMode == WrapMode::Hold) everyFrame.Reset();
  if (wrapMode == WrapMode::Loop) Play(wrapMode);
}

// Where tracks share a property, the latest that has begun wins, and before any has, the earliest.
void AnimationClip::Pose(Seconds at) {
  time = at;
  // The last write to a property wins, hence the backward order here and the forward order below.
  for (auto track = tracks.crbegin(); track != tracks.crend(); ++track)
    if (!HasBegun(**track, at)) (*track)->Evaluate(0);
  for (Track* track : std::as_const(tracks))
    if (HasBegun(*track, at)) track->Evaluate(Progress(*track, at));
}

}  // namespace quillory
