#pragma once

#include <string>

#include <QPointer>
#include <QQmlComponent>

#include "navigation/view/view_exposer.h"

namespace quillory {

// Gives one view id its screen and passes the steps of a move on to it. The kinds differ in where the screen comes
// from.
class ViewDefinition : public IViewEntity {
 public:
  explicit ViewDefinition(ViewEntityId viewId) : viewId(viewId) {}

  ViewEntityId Id() const override { return viewId; }
  Task<> PrepareOpen(ViewEntityId from, CancellationToken cancellationToken) override;
  Task<> Open(ViewEntityId from, CancellationToken cancellationToken) override;
  Task<> PrepareClose(ViewEntityId to, CancellationToken cancellationToken) override;
  Task<> Close(ViewEntityId to, CancellationToken cancellationToken) override;

 protected:
  ViewExposer& Exposer() const;
  // Takes a fresh instance as the screen, or releases it and throws when it is none.
  void Adopt(QQuickItem& instance);
  void Release();

  QPointer<ViewExposer> viewExposer;

 private:
  ViewEntityId viewId;
};

// A screen that stays in the scene. It takes touches only between the end of its opening and the start of its closing.
class CanvasViewDefinition : public ViewDefinition {
 public:
  CanvasViewDefinition(ViewEntityId viewId, ViewExposer& screen);

  Task<> Open(ViewEntityId from, CancellationToken cancellationToken) override;
  Task<> Close(ViewEntityId to, CancellationToken cancellationToken) override;
};

// A screen made from a template at every opening.
class PrefabViewDefinition : public ViewDefinition {
 public:
  PrefabViewDefinition(ViewEntityId viewId, QQmlComponent& prefab) : ViewDefinition(viewId), prefab(prefab) {}

  Task<> PrepareOpen(ViewEntityId from, CancellationToken cancellationToken) override;
  Task<> Close(ViewEntityId to, CancellationToken cancellationToken) override;

 private:
  QQmlComponent& prefab;
};

// A screen made from the layout with that key, at every opening or only at the first.
class AddressableViewDefinition : public ViewDefinition {
 public:
  AddressableViewDefinition(ViewEntityId viewId, std::string address, bool keepViewOnClose)
      : ViewDefinition(viewId), address(std::move(address)), keepViewOnClose(keepViewOnClose) {}

  const std::string& Address() const { return address; }
  Task<> PrepareOpen(ViewEntityId from, CancellationToken cancellationToken) override;
  Task<> Close(ViewEntityId to, CancellationToken cancellationToken) override;

 private:
  QQuickItem& Instantiate() const;

  std::string address;
  bool keepViewOnClose;
};

}  // namespace quillory
