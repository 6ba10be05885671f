/*
 * Opens the consent form and races three outcomes: accepting gives true, declining false, and
 * closing the choice passed in.
 */
#include "standins/ads/screens/consent_form_exposer.h"

namespace quillory {

Task<bool> ConsentFormExposer::Ask(bool consented) {
  const Opened<ConsentFormExposer> form("ConsentForm");
  form->consented = consented;
  emit form->consentedChanged();
  co_return co_await FirstOf(On(form->acceptButton->OnClickAsync({}), true),
                             On(form->declineButton->OnClickAsync({}), false), On(form->WaitForClose(), consented));
}

}  // namespace quillory
