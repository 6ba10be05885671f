#pragma once

#include "economy/offers/popup_product_presentation_data.h"
#include "platform/tasks/task.h"

namespace quillory::OfferPopupService {

// True once the popup has been shown and closed. When the catalogue has nothing fit to offer, that is logged instead.
Task<bool> ShowOffer(ProductOfferType type, CancellationToken token);

}  // namespace quillory::OfferPopupService
