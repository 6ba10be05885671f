#pragma once

#include <map>
#include <string>

#include <QPointer>
#include <QQmlComponent>

#include "navigation/popup/popup_entity.h"
#include "navigation/popup/popup_exposer.h"

namespace quillory {

struct PopupTraits {
  PopupEntityId id;
  PopupPriority priority = PopupPriority::Normal;
  PopupDuplicationType duplicationType = PopupDuplicationType::Merge;
};

// Stands for one popup of the game: loads it, starts its life, and releases it however that life ends. The kinds
// differ in where the view comes from.
class PopupDefinition : public IPopupEntity {
 public:
  explicit PopupDefinition(PopupTraits traits) : traits(traits) {}

  void Initialize(IPopupManager& manager) { popupManager = &manager; }

  PopupEntityId Id() const override { return traits.id; }
  PopupPriority Priority() const override { return traits.priority; }
  PopupDuplicationType DuplicationType() const override { return traits.duplicationType; }

  Task<> Load(PopupToken token, CancellationToken cancellationToken) override;
  Task<> Open(PopupToken token, int depth, Arrival arrival, CancellationToken cancellationToken) override;
  void Pause(PopupToken token, int backDepth) override;
  void Resume(PopupToken token, int frontDepth) override;
  bool IsAlive(PopupToken token) const override { return activeTokens.contains(token); }
  bool CanOpen(PopupToken) const override { return true; }
  bool LeavesInputOpen(PopupToken token) const override;

  // Whether the popup is open and in front.
  bool IsActive(PopupToken token) const { return activeTokens.at(token).active; }
  void Release(PopupToken token);

 protected:
  virtual QQuickItem& LoadInstance() = 0;
  virtual void ReleaseInstance(QQuickItem& instance);

 private:
  struct Data {
    QPointer<PopupExposer> exposer;
    bool active = false;
  };

  PopupExposer& Exposer(PopupToken token) const;
  Task<> Live(PopupToken token, CancellationToken cancellationToken);
  void MoveTo(PopupToken token, int depth, bool active);

  PopupTraits traits;
  IPopupManager* popupManager = nullptr;
  std::map<PopupToken, Data> activeTokens;
};

// A popup that stays in the scene, hidden between its openings.
class CanvasPopupDefinition : public PopupDefinition {
 public:
  CanvasPopupDefinition(PopupTraits traits, PopupExposer& view);

 private:
  QQuickItem& LoadInstance() override;
  void ReleaseInstance(QQuickItem& instance) override;

  PopupExposer& view;
  int openings = 0;
};

// A popup made from a template at every opening.
class PrefabPopupDefinition : public PopupDefinition {
 public:
  PrefabPopupDefinition(PopupTraits traits, QQmlComponent& prefab) : PopupDefinition(traits), prefab(prefab) {}

 private:
  QQuickItem& LoadInstance() override;

  QQmlComponent& prefab;
};

// A popup made from the layout with that key at every opening.
class AddressablePopupDefinition : public PopupDefinition {
 public:
  AddressablePopupDefinition(PopupTraits traits, std::string address)
      : PopupDefinition(traits), address(std::move(address)) {}

  const std::string& Address() const { return address; }

 private:
  QQuickItem& LoadInstance() override;

  std::string address;
};

}  // namespace quillory
