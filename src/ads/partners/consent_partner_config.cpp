/*
 * Logs an exception when the consent partner has no additional consent status although GDPR
 * applies or may apply.
 */
#include "ads/partners/consent_partner_config.h"

#include "ads/mediation/ad_mediation_config.h"
#include "platform/core/log.h"

namespace quillory {

void ConsentPartnerConfig::Init(const AdMediationConfig& wrapper, AdLogLevel) {
  const std::optional<bool> applicable = wrapper.IsConsentFormApplicable();
  // An empty `applicable` does not equal false, so the unknown case is checked too.
  if (applicable == false || IAdMediation::Instance().AdditionalConsentStatus(VendorId).has_value()) return;
  Log::Exception("{} is missing from AC String. {}", NetworkName,
                 applicable.has_value() ? "GDPR applies." : "Cannot determine if GDPR applies.");
}

}  // namespace quillory
