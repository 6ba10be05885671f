#pragma once

#include "navigation/entity_ids.h"
#include "platform/tasks/task.h"

namespace quillory {

// The four steps of a move. Each is given the id of the other view, or `None` when there is none.
class IViewEntityLifeCycle {
 public:
  virtual ~IViewEntityLifeCycle() = default;
  virtual Task<> PrepareOpen(ViewEntityId from, CancellationToken cancellationToken) = 0;
  virtual Task<> Open(ViewEntityId from, CancellationToken cancellationToken) = 0;
  virtual Task<> PrepareClose(ViewEntityId to, CancellationToken cancellationToken) = 0;
  virtual Task<> Close(ViewEntityId to, CancellationToken cancellationToken) = 0;
};

class IViewEntity : public IViewEntityLifeCycle {
 public:
  virtual ViewEntityId Id() const = 0;
};

inline ViewEntityId IdOf(const IViewEntity* view) { return view ? view->Id() : ViewEntityId::None; }

}  // namespace quillory
