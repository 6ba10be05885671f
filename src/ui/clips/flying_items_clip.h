#pragma once

#include <vector>

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include "platform/animation/animation_clip.h"

namespace quillory {

// How copies of a template fly from one item to another. Curves are evenly spaced keyframes over one flight.
class PopulateAndTranslateConfig : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // The stagger between two copies, as a share of one flight.
  Q_PROPERTY(qreal delta MEMBER delta WRITE SetDelta)
  // Where the paths bend: how far along the way, how far aside, and how much each differs at random.
  Q_PROPERTY(qreal middleOnStartEnd MEMBER middleOnStartEnd)
  Q_PROPERTY(qreal middleOrthoDiff MEMBER middleOrthoDiff)
  Q_PROPERTY(qreal randomRange MEMBER randomRange)
  Q_PROPERTY(int nbElems MEMBER nbElems)
  Q_PROPERTY(QQuickItem* container MEMBER container)
  Q_PROPERTY(QQuickItem* startPoint MEMBER startPoint)
  Q_PROPERTY(QQuickItem* endPoint MEMBER endPoint)
  Q_PROPERTY(QQmlComponent* prefab MEMBER prefab)
  Q_PROPERTY(QList<qreal> xCurve MEMBER xCurve)
  Q_PROPERTY(QList<qreal> yCurve MEMBER yCurve)
  Q_PROPERTY(QList<qreal> scaleCurve MEMBER scaleCurve)
  Q_PROPERTY(QList<qreal> alphaCurve MEMBER alphaCurve)
  // Whether the copies exist only from the start of their track, and only until its end.
  Q_PROPERTY(bool lazyInstantiate MEMBER lazyInstantiate)
  Q_PROPERTY(bool immediateDestroy MEMBER immediateDestroy)

 public:
  void SetDelta(double value) { delta = std::clamp(value, 0.0, 1.0); }

  double delta = 0;
  double middleOnStartEnd = 0.5;
  double middleOrthoDiff = 0;
  double randomRange = 0;
  int nbElems = 0;
  QQuickItem* container = nullptr;
  QQuickItem* startPoint = nullptr;
  QQuickItem* endPoint = nullptr;
  QQmlComponent* prefab = nullptr;
  QList<qreal> xCurve;
  QList<qreal> yCurve;
  QList<qreal> scaleCurve{1};
  QList<qreal> alphaCurve{0, 1, 1, 1, 1, 1, 1, 0};
  bool lazyInstantiate = true;
  bool immediateDestroy = true;

 signals:
  // Once for each copy, as it arrives.
  void singleTranslateComplete();
};

// The track of a sequence that makes the copies and flies them.
class PopulateAndTranslateAsset : public quillory::Track {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::PopulateAndTranslateConfig* config MEMBER config REQUIRED)

 public:
  void Evaluate(double progress) override;
  void Advance(double previous, double progress) override;
  void OnPlay() override;
  void OnStop() override { DestroyAll(); }

 private:
  struct Copy {
    QPointer<QQuickItem> item;
    QPointF middlePoint;
  };

  void Initialize();
  bool CheckConfiguration() const;
  double FlightProgress(double progress, std::size_t index) const;
  QPointF GetLerpPos(double lerp, const Copy& copy) const;
  void DestroyAll();

  PopulateAndTranslateConfig* config = nullptr;
  std::vector<Copy> copies;
  QPointF startPos;
  QPointF endPos;
};

}  // namespace quillory
