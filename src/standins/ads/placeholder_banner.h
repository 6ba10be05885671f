#pragma once

#include <QColor>
#include <QPointF>
#include <QPointer>

#include "platform/scene/component.h"
#include "platform/sdk/ad_mediation.h"

namespace quillory {

// How the banner and its strip are to be drawn.
struct BannerLook {
  Q_GADGET
  QML_VALUE_TYPE(bannerLook)
  Q_PROPERTY(bool spaceKept MEMBER spaceKept)
  Q_PROPERTY(bool visible MEMBER visible)
  Q_PROPERTY(bool filled MEMBER filled)
  Q_PROPERTY(qreal width MEMBER width)
  Q_PROPERTY(QPointF alignment MEMBER alignment)
  Q_PROPERTY(QColor background MEMBER background)

 public:
  bool operator==(const BannerLook&) const = default;

  bool spaceKept = false;
  bool visible = false;
  bool filled = false;
  // Zero for the width of the window.
  qreal width = 0;
  // From (0, 0), the top left, to (1, 1).
  QPointF alignment{0.5, 1};
  QColor background = Qt::transparent;
};

class PlaceholderBannerExposer : public quillory::Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::BannerLook look MEMBER look NOTIFY changed)
  Q_PROPERTY(qreal stripHeight MEMBER StripHeight CONSTANT)
  Q_PROPERTY(QString caption MEMBER caption NOTIFY changed)

 public:
  static constexpr qreal StripHeight = 50;

  void SetLook(const BannerLook& value);

 signals:
  void changed();

 private:
  void Awake() override { tasks.Spawn(FollowLanguage()); }
  Task<> FollowLanguage();

  BannerLook look;
  QString caption;
};

// The banner of the mediation stand-in. It remembers what it is told before it has anything to show.
class PlaceholderBanner {
 public:
  void KeepSpace(bool keep) { Change(look.spaceKept, keep); }
  void SetVisible(bool visible) { Change(look.visible, visible); }
  void Fill() { Change(look.filled, true); }
  void SetWidth(qreal width) { Change(look.width, width); }
  void SetPosition(BannerPosition position);
  void SetBackgroundColor(QColor color) { Change(look.background, color); }

  bool IsVisible() const { return look.visible; }

 private:
  template <class T>
  void Change(T& field, T value) {
    if (std::exchange(field, value) != value) Draw();
  }
  void Draw();

  BannerLook look;
  QPointer<PlaceholderBannerExposer> exposer;
};

}  // namespace quillory
