#pragma once

#include "ads/partners/external_partner_config.h"

namespace quillory {

// Checks that the user's additional consent covers the second partner network, which cannot serve without it.
class ConsentPartnerConfig final : public PostInitExternalPartnerConfig {
 public:
  static constexpr int VendorId = 89;
  static constexpr auto NetworkName = "The consent partner";

  void Init(const AdMediationConfig& wrapper, AdLogLevel) override;
};

}  // namespace quillory
