/*
 * Takes a popup through each opening: Load makes the view, Open starts its life and plays its way
 * in, Live waits for that life to end, and Release tells the manager and gives the view back. The
 * calls share activeTokens, where a token is alive from the start of Load until Release, so Load
 * comes before Open and one definition can hold several openings. Initialize has to come before
 * these, since Release uses the manager.
 */
#include "navigation/popup/popup_definitions.h"

#include "platform/core/enum_name.h"
#include "platform/core/log.h"
#include "platform/scene/stage.h"
#include "platform/tasks/task_scope.h"

namespace quillory {

Task<> PopupDefinition::Load(PopupToken token, CancellationToken) {
  // The entry is made before the view, because Release does nothing for a token without one, and a
  // failed load must still tell the manager.
  activeTokens[token] = {};
  try {
    QQuickItem& instance = LoadInstance();
    auto* exposer = qobject_cast<PopupExposer*>(&instance);
    if (!exposer) {
      // The entry doesn't hold this instance yet, so the Release below would miss it.
      ReleaseInstance(instance);
      throw std::runtime_error(fmt::format("PopupExposer '{}' is missing when loaded {}",
                                           PopupExposer::staticMetaObject.className(), EnumName(Id())));
    }
    activeTokens[token].exposer = exposer;
    exposer->Loaded(Id(), token);
  } catch (...) {
    Release(token);
    throw;
  }
  co_return;
}

Task<> PopupDefinition::Open(PopupToken token, int depth, Arrival arrival, CancellationToken cancellationToken) {
  try {
    activeTokens.at(token).active = true;
    // Its life begins with its opening, so that the first tap or key of the player who opened it counts.
    const QPointer<PopupExposer> exposer = &Exposer(token);
    exposer->arrival = arrival;
    exposer->opening = true;
    // Runs on an exception too: the living loop waits for opening to turn false before it closes.
    // The QPointer is null if the view was destroyed meanwhile.
    const ScopeGuard opened([exposer] {
      if (!exposer) return;
      exposer->opening = false;
      exposer->openedAt = Arrivals::Now();
    });
    exposer->Tasks().Spawn(Live(token, cancellationToken));
    // A life that ends at once takes the opening with it.
    const CancellationSource whileAlive(cancellationToken, exposer->LifeTimeToken());
    // A cancelled opening is an error only if the caller's token was cancelled; if the popup's own
    // life ended, Open returns normally.
    if (co_await SuppressCancellation(exposer->Open(depth, whileAlive.Token())))
      cancellationToken.ThrowIfCancellationRequested();
  } catch (...) {
    if (!cancellationToken.IsCancellationRequested()) Release(token);
    throw;
  }
}

Task<> PopupDefinition::Live(PopupToken token, CancellationToken cancellationToken) {
  try {
    co_await SuppressCancellation(Exposer(token).LivingLoop(token, cancellationToken));
  } catch (...) {
    Log::Exception("Living loop of Popup {} raises an exception: {}", EnumName(Id()),
                   Log::Describe(std::current_exception()));
  }
  // When the scene is ending, callers must unwind rather than carry on as if the player had answered.
  if (!cancellationToken.IsCancellationRequested()) Release(token);
}

void PopupDefinition::Pause(PopupToken token, int backDepth) {
  if (!IsAlive(token)) Log::Exception("The given key was not present in the dictionary.");
  MoveTo(token, backDepth, false);
}

void PopupDefinition::Resume(PopupToken token, int frontDepth) { MoveTo(token, frontDepth, true); }

void PopupDefinition::MoveTo(PopupToken token, int depth, bool active) {
  if (!IsAlive(token)) return popupManager->Remove(token);
  activeTokens.at(token).active = active;
  Exposer(token).SetDepth(depth);
}

void PopupDefinition::Release(PopupToken token) {
  // Taking the entry out first makes a second Release, such as one set off by onClosed, return at
  // once; the view goes after the manager has let go of the popup.
  const auto entry = activeTokens.extract(token);
  if (!entry) return;
  popupManager->Remove(token);
  if (PopupExposer* exposer = entry.mapped().exposer) ReleaseInstance(*exposer);
}

void PopupDefinition::ReleaseInstance(QQuickItem& instance) {
  instance.setVisible(false);
  Destroy(&instance);
}

bool PopupDefinition::LeavesInputOpen(PopupToken token) const {
  const auto entry = activeTokens.find(token);
  return entry != activeTokens.end() && entry->second.exposer && entry->second.exposer->LeavesInputOpen(token);
}

PopupExposer& PopupDefinition::Exposer(PopupToken token) const {
  PopupExposer* exposer = activeTokens.at(token).exposer;
  if (!exposer) throw std::logic_error(fmt::format("The popup {} has no view", EnumName(Id())));
  return *exposer;
}

CanvasPopupDefinition::CanvasPopupDefinition(PopupTraits traits, PopupExposer& view)
    : PopupDefinition(traits), view(view) {
  view.setVisible(false);
}

QQuickItem& CanvasPopupDefinition::LoadInstance() {
  ++openings;
  view.setVisible(true);
  return view;
}

// The openings share one view, which is hidden and not destroyed: with two, the first release goes
// from 2 to 1 and it stays visible, the second reaches 0 and hides it.
void CanvasPopupDefinition::ReleaseInstance(QQuickItem&) { view.setVisible(--openings > 0); }

QQuickItem& PrefabPopupDefinition::LoadInstance() {
  QQuickItem* instance = InstantiateTemplate(prefab, Scene::Current().Root());
  if (!instance) throw std::runtime_error(fmt::format("Instantiation Instantiation failed for {}", EnumName(Id())));
  return *instance;
}

QQuickItem& AddressablePopupDefinition::LoadInstance() {
  try {
    return *Stage::Instance().Instantiate(address, Scene::Current().Root());
  } catch (const std::runtime_error&) {
    std::throw_with_nested(std::runtime_error(
        fmt::format("Addressable Instantiation failed for {} with address: '{}'", EnumName(Id()), address)));
  }
}

}  // namespace quillory
