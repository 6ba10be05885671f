/*
 * Opens screens and popups by id and hands the work to the view and popup managers. Screen moves
 * run as tasks of this object, and refusals are logged. Opening a popup returns a token at once,
 * and the waits end when onClosed reports that token.
 */
#include "navigation/navigation_manager.h"

#include "platform/core/enum_name.h"
#include "platform/core/log.h"
#include "platform/tasks/waits.h"

namespace quillory {
namespace {

template <class Definition, class Id>
Definition& Get(const std::vector<std::unique_ptr<Definition>>& definitions, Id id, const char* kind) {
  for (const auto& definition : definitions)
    if (definition->Id() == id) return *definition;
  throw std::logic_error(fmt::format("{} {} not found.", kind, EnumName(id)));
}

std::string RefusalSuffix(TransitionResult result) {
  using enum TransitionResult;
  if (result == InvalidWrongBackTo) throw std::out_of_range("A move ended with " + EnumName(result));
  return (result == InvalidWrongFrom ? " " : "  ") + EnumName(result) + (result == InvalidIsTransiting ? " :" : "");
}

}  // namespace

// The parameter has been moved from by the time the managers are built, so they read this->config;
// that needs config to stay declared before them in the class.
NavigationManager::NavigationManager(NavigationConfig config)
    : config(std::move(config)), viewManager(this->config.transitionsRules), popupManager(this->config.depths) {
  tasks.Keep(popupManager.onClosed.Subscribe([this](const PopupClosedData& closed) { DeleteInput(closed.token); }));
  tasks.Spawn(popupManager.HandleCommands(tasks.Token()));
}

// Inputs whose popups have not closed are deleted here; each call removes the first entry, so the
// loop ends.
NavigationManager::~NavigationManager() {
  tasks.Close();
  while (!inputDeleters.empty()) DeleteInput(inputDeleters.begin()->first);
}

void NavigationManager::Open(ViewEntityId id, OpenOptions options) {
  tasks.Spawn(Goto(&Get(config.views, id, "ViewEntity"), options));
}

void NavigationManager::Back(bool ignorePause) { tasks.Spawn(viewManager.TransitBack(ignorePause, tasks.Token())); }

Task<> NavigationManager::Goto(ViewDefinition* view, OpenOptions options) {
  const TransitionResult result =
      co_await viewManager.TransitTo(view, options.ignorePause, tasks.Token(), options.forceSkipHistory);
  if (result != TransitionResult::Valid)
    Log::Error("Transition: from {}, to {}{}", EnumName(IdOf(viewManager.State().current)), EnumName(view->Id()),
               RefusalSuffix(result));
  else if (options.trashHistory)
    viewManager.ResetHistory(*view, viewManager.State().from);
}

PopupToken NavigationManager::Open(PopupEntityId id) { return Open(Get(config.popups, id, "PopupEntity")); }

PopupToken NavigationManager::Open(PopupDefinition& definition) {
  // The definition calls Remove on the manager when it is released, so it needs the manager before
  // it is queued.
  definition.Initialize(popupManager);
  return popupManager.Add(definition);
}

Task<> NavigationManager::WaitForPopupClosedAsync(PopupToken popupToken, CancellationToken cancellationToken) {
  co_await EventAwaiter<PopupClosedData>(popupManager.onClosed, cancellationToken,
                                         [&](const PopupClosedData& closed) { return closed.token == popupToken; });
}

Task<> NavigationManager::ShowAndWaitForPopupClosedAsync(PopupEntityId id, CancellationToken cancellationToken) {
  co_await WaitForPopupClosedAsync(Open(id), cancellationToken);
}

Task<> NavigationManager::ShowAndWaitForPopupClosedAsync(PopupDefinition& definition,
                                                         CancellationToken cancellationToken) {
  // This is no coroutine of its own, so the popup is queued within the call and the reference to
  // the definition isn't kept while waiting.
  return WaitForPopupClosedAsync(Open(definition), std::move(cancellationToken));
}

void NavigationManager::DeleteInput(PopupToken token) {
  // extract takes the entry out before the deleter runs, so it runs once at most; a popup opened
  // without input has no entry.
  if (const auto deleter = inputDeleters.extract(token)) deleter.mapped()();
}

}  // namespace quillory
