#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "navigation/popup/popup_definitions.h"
#include "navigation/popup/popup_manager.h"
#include "navigation/view/view_definitions.h"
#include "navigation/view/view_manager.h"
#include "platform/scene/scene.h"

namespace quillory {

struct NavigationConfig {
  // Logs each id without a definition, with several, or whose layout is not packaged. True when none is missing.
  bool CheckConfig() const;

  TransitionsRules transitionsRules;
  PopupDepths depths;
  std::vector<std::unique_ptr<ViewDefinition>> views;
  std::vector<std::unique_ptr<PopupDefinition>> popups;
};

struct OpenOptions {
  bool ignorePause = false;
  // Once there, forget all but the screen that the player came from.
  bool trashHistory = false;
  bool forceSkipHistory = false;
};

// The one way to open a screen or a popup.
class NavigationManager : public SceneService {
 public:
  static NavigationManager& Instance();

  explicit NavigationManager(NavigationConfig config);
  ~NavigationManager();

  ViewManager& Views() { return viewManager; }
  PopupManager& Popups() { return popupManager; }

  // Starts the move without waiting; a refusal is logged. An id without a definition throws.
  void Open(ViewEntityId id, OpenOptions options = {});
  void Back(bool ignorePause = false);
  bool CanGoBack() const { return viewManager.CanTransitBack() == TransitionResult::Valid; }

  // The popup is shown at the earliest at the end of this frame. An id without a definition throws.
  PopupToken Open(PopupEntityId id);
  PopupToken Open(PopupDefinition& definition);

  // Cancelling these waits leaves the popup open.
  Task<> WaitForPopupClosedAsync(PopupToken popupToken, CancellationToken cancellationToken);
  Task<> ShowAndWaitForPopupClosedAsync(PopupEntityId id, CancellationToken cancellationToken);
  Task<> ShowAndWaitForPopupClosedAsync(PopupDefinition& definition, CancellationToken cancellationToken);

  // The popup finds `value` in `PopupDataManager<TData>` until it has closed.
  template <class TData>
  Task<> ShowAndWaitForPopupClosedAsync(PopupEntityId id, TData value, CancellationToken cancellationToken) {
    co_await WaitForPopupClosedAsync(OpenWith(id, std::move(value)), cancellationToken);
  }

  // The same, and then the result that the popup left in `PopupDataManager<TResult>`, if it left one.
  template <class TData, class TResult>
  Task<std::optional<TResult>> ShowAndWaitForPopupClosedAsync(PopupEntityId id, TData value,
                                                              CancellationToken cancellationToken) {
    const PopupToken token = OpenWith(id, std::move(value));
    co_await WaitForPopupClosedAsync(token, cancellationToken);
    const auto& results = PopupDataManager<TResult>::Instance();
    co_return results.HasData(token) ? std::optional(results.GetData(token)) : std::nullopt;
  }

 private:
  template <class TData>
  PopupToken OpenWith(PopupEntityId id, TData value) {
    const PopupToken token = Open(id);
    PopupDataManager<TData>::Instance().SetData(token, std::move(value));
    inputDeleters[token] = [token] { PopupDataManager<TData>::Instance().DeleteData(token); };
    return token;
  }

  Task<> Goto(ViewDefinition* view, OpenOptions options);
  void DeleteInput(PopupToken token);

  NavigationConfig config;
  ViewManager viewManager;
  PopupManager popupManager;
  // An input may point into the scene, so it goes with its popup even when the caller has stopped waiting.
  std::map<PopupToken, std::function<void()>> inputDeleters;
};

}  // namespace quillory
