#pragma once

#include <optional>

#include "platform/sdk/store_review.h"
#include "platform/tasks/frame_loop.h"

namespace quillory {

// A desktop has no store, so it answers as one does that chooses to show no form.
class StoreReviewStandIn final : public IStoreReview {
 public:
  Task<std::expected<ReviewTicket, ReviewError>> Request(CancellationToken token) override {
    co_await NextFrame(token);
    if (requestError) co_return std::unexpected(*requestError);
    co_return ReviewTicket{"local"};
  }

  Task<std::expected<void, ReviewError>> Launch(ReviewTicket, CancellationToken token) override {
    ++launches;
    co_await NextFrame(token);
    if (launchError) co_return std::unexpected(*launchError);
    co_return {};
  }

  std::optional<ReviewError> requestError;
  std::optional<ReviewError> launchError;
  int launches = 0;
};

}  // namespace quillory
