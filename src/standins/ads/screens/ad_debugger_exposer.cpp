/*
 * Fills a debugger screen with name and value rows, announces them with one signal, and keeps it
 * open until the player closes it.
 */
#include "standins/ads/screens/ad_debugger_exposer.h"

namespace quillory {

Task<> AdDebuggerExposer::Show(std::string title, Rows rows) {
  if (!CanOpen()) co_return;
  const Opened<AdDebuggerExposer> debugger("AdDebugger");
  debugger->title = QString::fromStdString(title);
  for (const auto& [name, value] : rows)
    debugger->rows.append(
        QVariantMap{{"name", QString::fromStdString(name)}, {"value", QString::fromStdString(value)}});
  emit debugger->changed();
  co_await debugger->WaitForClose();
}

}  // namespace quillory
