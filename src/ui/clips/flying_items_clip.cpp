/*
 * Makes copies of a template and moves them along bent paths from one item to another, staggered
 * in time. Initialize fixes the end points and fills copies, in OnPlay or, when config asks for
 * lazy creation, at the first step of Advance. Evaluate only places what is in copies, while
 * Advance reports arrivals and clears them at the end.
 */
#include "ui/clips/flying_items_clip.h"

#include <QRandomGenerator>
#include <QVector2D>

#include "platform/animation/tracks.h"
#include "platform/core/log.h"
#include "platform/scene/component.h"

namespace quillory {
namespace {

// A copy has arrived once it is this close to the end of its flight.
constexpr double Epsilon = 0.1;

QPointF CentreIn(const QQuickItem& container, const QQuickItem& item) {
  return item.mapToItem(&container, item.boundingRect().center());
}

double Jitter(double range) { return (QRandomGenerator::global()->generateDouble() * 2 - 1) * range; }

}  // namespace

void PopulateAndTranslateAsset::OnPlay() {
  // A null config goes on to Initialize too, so that CheckConfiguration logs it.
  if (!config || !config->lazyInstantiate) Initialize();
}

void PopulateAndTranslateAsset::Evaluate(double progress) {
  for (std::size_t index = 0; index < copies.size(); ++index) {
    QQuickItem* item = copies[index].item;
    if (!item) continue;
    const double flight = FlightProgress(progress, index);
    item->setPosition(GetLerpPos(flight, copies[index]) - item->boundingRect().center());
    item->setScale(SampleKeyframes(config->scaleCurve, flight));
    item->setOpacity(progress > 0 ? SampleKeyframes(config->alphaCurve, flight) : 0);
  }
}

void PopulateAndTranslateAsset::Advance(double previous, double progress) {
  if (!config) return;
  if (previous < 0 && config->lazyInstantiate) {
    Initialize();
    Evaluate(progress);
  }
  // A copy counts when this step carries its flight past 0.9: going from 0.85 to 0.95 signals,
  // from 0.95 to 1 does not. This must come before DestroyAll, or the last arrivals would go
  // unreported.
  for (std::size_t index = 0; index < copies.size(); ++index)
    if (FlightProgress(previous, index) <= 1 - Epsilon && FlightProgress(progress, index) > 1 - Epsilon)
      emit config->singleTranslateComplete();
  if (progress >= 1 && config->immediateDestroy) DestroyAll();
}

void PopulateAndTranslateAsset::Initialize() {
  if (!CheckConfiguration() || !config->prefab) return;
  startPos = CentreIn(*config->container, *config->startPoint);
  endPos = CentreIn(*config->container, *config->endPoint);
  // With start (0, 0), end (100, 0), middleOnStartEnd 0.5 and middleOrthoDiff 20, the direction is
  // (1, 0) and the middle point (50, 20) before jitter. Equal ends give a null direction, and so
  // no sideways shift.
  const QPointF direction = QVector2D(endPos - startPos).normalized().toPointF();
  const QPointF middle = startPos + (endPos - startPos) * std::clamp(config->middleOnStartEnd, 0.0, 1.0) +
                         QPointF(-direction.y(), direction.x()) * config->middleOrthoDiff;
  for (int count = 0; count < config->nbElems; ++count)
    copies.push_back({InstantiateTemplate(*config->prefab, *config->container),
                      middle + QPointF(Jitter(config->randomRange), Jitter(config->randomRange))});
}

bool PopulateAndTranslateAsset::CheckConfiguration() const {
  if (config && config->startPoint && config->endPoint && config->container) return true;
  const std::string description = !config ? "Config is null"
                                          : fmt::format("Config {}{}{}{}", config->objectName().toStdString(),
                                                        config->startPoint ? "" : " - Start Point is null",
                                                        config->endPoint ? "" : " - End point is null",
                                                        config->container ? "" : " - Parent is null");
  Log::Exception("Impossible to initialize Populate and translate behaviour ! \"{}\"", description);
  return false;
}

// Each copy sets off `delta` flights after the one before it, and the last lands as the track ends.
double PopulateAndTranslateAsset::FlightProgress(double progress, std::size_t index) const {
  // With delta 0.5 and three copies the track spans 2 flights: at progress 0.5 the first has
  // landed, the second is halfway and the third sets off. Callers loop over copies, so size() - 1
  // cannot wrap below zero.
  const double flights = 1 + config->delta * static_cast<double>(copies.size() - 1);
  return std::clamp(flights * progress - config->delta * static_cast<double>(index), 0.0, 1.0);
}

QPointF PopulateAndTranslateAsset::GetLerpPos(double lerp, const Copy& copy) const {
  // A quadratic Bezier curve: halfway it weighs start, middle and end by 0.25, 0.5 and 0.25, so a
  // middle point 20 aside bends the path by 10.
  const double rest = 1 - lerp;
  return rest * rest * startPos + 2 * rest * lerp * copy.middlePoint + lerp * lerp * endPos +
         QPointF(SampleKeyframes(config->xCurve, lerp), SampleKeyframes(config->yCurve, lerp));
}

void PopulateAndTranslateAsset::DestroyAll() {
  // copies is emptied first, so OnStop after the end of the track finds nothing left to destroy.
  for (const Copy& copy : std::exchange(copies, {})) Destroy(copy.item);
}

}  // namespace quillory
