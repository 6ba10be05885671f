/*
 * Carries each step of a move from a view id to the screen that shows it, and manages when that
 * screen exists. The base class forwards the steps to viewExposer and switches its input on and
 * off; the derived classes add showing and hiding, or making and destroying, around the base step.
 * PrepareOpen must come first for the made screens, because it sets the pointer that Open needs.
 * The closing steps accept that there is no screen, while the opening ones throw.
 */
#include "navigation/view/view_definitions.h"

#include <fmt/format.h>

#include "platform/core/enum_name.h"
#include "platform/scene/stage.h"

namespace quillory {

// A screen takes presses from the start of its way in, as one that the player asked for must, to the start of its way
// out: what a closing screen heard would be lost.
Task<> ViewDefinition::PrepareOpen(ViewEntityId from, CancellationToken cancellationToken) {
  Exposer().setEnabled(true);
  co_await Exposer().PrepareOpen(from, cancellationToken);
}

Task<> ViewDefinition::Open(ViewEntityId from, CancellationToken cancellationToken) {
  co_await Exposer().Open(from, cancellationToken);
}

// A view whose opening failed has no screen, and must still be possible to leave.
Task<> ViewDefinition::PrepareClose(ViewEntityId to, CancellationToken cancellationToken) {
  if (viewExposer) co_await viewExposer->PrepareClose(to, cancellationToken);
}

Task<> ViewDefinition::Close(ViewEntityId to, CancellationToken cancellationToken) {
  if (!viewExposer) co_return;
  // Input goes off before the closing sequence is awaited, so it is off for the whole way out.
  viewExposer->setEnabled(false);
  co_await viewExposer->Close(to, cancellationToken);
}

ViewExposer& ViewDefinition::Exposer() const {
  if (!viewExposer) throw std::logic_error(fmt::format("The view {} has no screen", EnumName(viewId)));
  return *viewExposer;
}

void ViewDefinition::Adopt(QQuickItem& instance) {
  // The cast gives null for an item of another type. That item is destroyed before the throw, as
  // nothing else here would keep track of it.
  viewExposer = qobject_cast<ViewExposer*>(&instance);
  if (viewExposer) return;
  Destroy(&instance);
  throw std::runtime_error(fmt::format("ViewExposer '{}' is missing when loaded {}",
                                       ViewExposer::staticMetaObject.className(), EnumName(viewId)));
}

// The pointer is emptied as the screen is handed over for destruction, so a later step finds no
// screen instead of one that is going away.
void ViewDefinition::Release() { Destroy(std::exchange(viewExposer, nullptr)); }

CanvasViewDefinition::CanvasViewDefinition(ViewEntityId viewId, ViewExposer& screen) : ViewDefinition(viewId) {
  viewExposer = &screen;
  screen.setVisible(false);
  screen.setEnabled(false);
}

Task<> CanvasViewDefinition::Open(ViewEntityId from, CancellationToken cancellationToken) {
  Exposer().setVisible(true);
  co_await ViewDefinition::Open(from, cancellationToken);
  Exposer().setEnabled(true);
}

Task<> CanvasViewDefinition::Close(ViewEntityId to, CancellationToken cancellationToken) {
  Exposer().setEnabled(false);
  co_await ViewDefinition::Close(to, cancellationToken);
  // The closing step of ViewExposer leaves the item visible, so a screen that stays in the scene
  // has to be hidden here, once its sequence has been awaited.
  Exposer().setVisible(false);
}

Task<> PrefabViewDefinition::PrepareOpen(ViewEntityId from, CancellationToken cancellationToken) {
  // A screen can be left over when an earlier move ended before Close reached its Release; without
  // this it would stay in the scene beside the new one.
  Release();
  QQuickItem* instance = InstantiateTemplate(prefab, Scene::Current().Root());
  if (!instance) throw std::runtime_error(fmt::format("Instantiation failed for {}", EnumName(Id())));
  Adopt(*instance);
  co_await ViewDefinition::PrepareOpen(from, cancellationToken);
}

Task<> PrefabViewDefinition::Close(ViewEntityId to, CancellationToken cancellationToken) {
  co_await ViewDefinition::Close(to, cancellationToken);
  Release();
}

Task<> AddressableViewDefinition::PrepareOpen(ViewEntityId from, CancellationToken cancellationToken) {
  // A kept screen is used again. The pointer is also null once the item has been destroyed
  // elsewhere, and then a new one is made.
  if (!viewExposer) Adopt(Instantiate());
  co_await ViewDefinition::PrepareOpen(from, cancellationToken);
}

Task<> AddressableViewDefinition::Close(ViewEntityId to, CancellationToken cancellationToken) {
  co_await ViewDefinition::Close(to, cancellationToken);
  if (!keepViewOnClose) Release();
}

QQuickItem& AddressableViewDefinition::Instantiate() const {
  try {
    return *Stage::Instance().Instantiate(address, Scene::Current().Root());
  } catch (const std::runtime_error&) {
    // The first error stays nested inside the one that names the view and the address. Exceptions
    // not derived from runtime_error pass through unchanged.
    std::throw_with_nested(std::runtime_error(
        fmt::format("Addressable Instantiation failed for {} with address: '{}'", EnumName(Id()), address)));
  }
}

}  // namespace quillory
