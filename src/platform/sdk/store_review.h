#pragma once

#include <expected>
#include <string>

#include "platform/core/process.h"
#include "platform/tasks/task.h"

namespace quillory {

enum class ReviewError { StoreNotFound, RequestFailed, LaunchFailed };

// The store's permission to show its review form once.
struct ReviewTicket {
  std::string id;
};

// The store's in-app review. The store alone decides whether the player sees a form, and never tells.
class IStoreReview {
 public:
  static IStoreReview& Instance() { return Process::Current().Get<IStoreReview>(); }

  virtual ~IStoreReview() = default;
  virtual Task<std::expected<ReviewTicket, ReviewError>> Request(CancellationToken token) = 0;
  virtual Task<std::expected<void, ReviewError>> Launch(ReviewTicket ticket, CancellationToken token) = 0;
};

}  // namespace quillory
