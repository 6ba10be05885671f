#include "platform/desktop/link_opener.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/core/log.h"

namespace quillory {

void DesktopLinkOpener::Open(const std::string& address) {
  const QUrl url(QString::fromStdString(address));
  const bool allowed = url.isValid() && QStringList{"https", "http", "mailto"}.contains(url.scheme());
  // The query stays out of the log: that of a support mail holds the player's ids.
  if (!allowed || !QDesktopServices::openUrl(url))
    Log::Warning("\"{}\" could not be opened", address.substr(0, address.find('?')));
}

}  // namespace quillory
