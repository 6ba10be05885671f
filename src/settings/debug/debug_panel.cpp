/*
 * Shows the debug panel over the game and connects its QML side with the members in
 * `DebugOptions`. `Show` creates the panel, waits for the close button or the back key, and undoes
 * its setup on the way out. Meanwhile the values of the chosen category are read again at
 * intervals and after each operation. Members and values are parallel lists, so an index means the
 * same line in both.
 */
#include "settings/debug/debug_panel.h"

#include "ads/ads_manager.h"
#include "platform/scene/stage.h"
#include "platform/tasks/combinators.h"
#include "platform/tasks/frame_loop.h"
#include "platform/tasks/waits.h"

namespace quillory {
namespace {

constexpr Seconds RefreshInterval = 500ms;

const std::vector<DebugGroup>& Groups() { return DebugOptions::Instance().Groups(); }

QVariantMap Describe(const DebugMember& member) {
  QStringList choices;
  for (const std::string& choice : member.choices) choices.append(QString::fromStdString(choice));
  return {{"label", QString::fromStdString(member.label)},
          {"kind", QString::fromStdString(EnumName(member.kind))},
          {"choices", choices}};
}

}  // namespace

Task<> DebugPanelExposer::Show(CancellationToken token) {
  // A filter installed while a key is being delivered would make the stage hear that key twice.
  co_await NextFrame(token);
  Stage& stage = Stage::Instance();
  auto* panel = stage.Instantiate<DebugPanelExposer>("DebugPanel", stage.Overlay());
  stage.Window().installEventFilter(panel);
  AdsManager::Instance().OnDebugPanelVisibilityChanged(true);
  // Runs however the wait ends, cancellation included, so the window does not keep a filter that
  // points to a destroyed panel and the ads manager hears of the closing.
  const ScopeGuard close([&] {
    stage.Window().removeEventFilter(panel);
    panel->setVisible(false);
    Destroy(panel);
    AdsManager::Instance().OnDebugPanelVisibilityChanged(false);
  });
  // `KeepValuesFresh` loops without end, so it takes part only to run as long as the panel is
  // open.
  co_await FirstOf(panel->closeButton->OnClickAsync(token), Next(panel->onBack, token), panel->KeepValuesFresh(token));
}

QStringList DebugPanelExposer::Categories() const {
  QStringList categories;
  for (const DebugGroup& group : Groups()) categories.append(QString::fromStdString(group.category));
  return categories;
}

void DebugPanelExposer::SetCategory(int index) {
  category = index;
  // The values are renewed before the signal, so whoever reacts to the new category finds values
  // that match its members.
  ReadValues();
  emit categoryChanged();
}

QVariantList DebugPanelExposer::Members() const {
  QVariantList members;
  for (const DebugMember& member : ShownMembers()) members.append(Describe(member));
  return members;
}

bool DebugPanelExposer::operate(int member, const QString& text) {
  const auto members = ShownMembers();
  const bool done = member >= 0 && member < std::ssize(members) && members[member].Operate(text.toStdString());
  // Reads again even after a refusal. An accepted change shows at once, also in other lines that
  // depend on it, without waiting for the next refresh.
  ReadValues();
  return done;
}

// The back key is the panel's alone, or it would also close a popup beneath.
bool DebugPanelExposer::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (!Stage::IsBackKey(key->key())) return false;
  // A held key is swallowed as well, but only its first press closes the panel.
  if (!key->isAutoRepeat()) onBack.Invoke();
  return true;
}

std::span<const DebugMember> DebugPanelExposer::ShownMembers() const {
  // The initial -1 ends here and gives no members, hence also no values.
  if (category < 0 || category >= std::ssize(Groups())) return {};
  return Groups()[category].members;
}

Task<> DebugPanelExposer::KeepValuesFresh(CancellationToken token) {
  for (;;) {
    co_await DelayRealTime(RefreshInterval, token);
    ReadValues();
  }
}

void DebugPanelExposer::ReadValues() {
  QStringList fresh;
  for (const DebugMember& member : ShownMembers()) fresh.append(QString::fromStdString(member.Read()));
  // Stores the new list and compares it with the old one, so that an unchanged refresh does not
  // make the view update.
  if (std::exchange(values, fresh) != fresh) emit valuesChanged();
}

}  // namespace quillory
