/*
 * Sends the player out of the game by handing an address to the link opener: web pages are looked
 * up by string-table key, and the support mail is put together as a `mailto:` link.
 */
#include "feedback/external_links.h"

#include <QByteArray>

#include "common/monitoring_helper.h"
#include "common/user_info_service.h"
#include "platform/core/device.h"
#include "platform/desktop/link_opener.h"
#include "platform/storage/settings.h"
#include "platform/text/localization.h"

namespace quillory {
namespace {

void OpenLocalized(std::string_view key) { ILinkOpener::Instance().Open(Localize(key)); }

// Percent-encodes the UTF-8 bytes, so that spaces, line breaks and `&` cannot break the link or
// end a field early: "a & b" becomes "a%20%26%20b".
std::string Escape(const std::string& text) {
  return QByteArray::fromStdString(text).toPercentEncoding().toStdString();
}

// The empty lines leave the player room to write.
std::string SupportMailBody() {
  const Device& device = Device::Instance();
  // The arguments fill the placeholders in order, so a new line in the text needs its argument at
  // the same position.
  return fmt::format(
      "\n\n\n\n"
      "-----------------------\n"
      "uid : {}\n"
      "userGameId : {}\n"
      "embId : {}\n"
      "platform : {}\n"
      "version : {}\n"
      "-----------------------\n",
      UserInfoService::GetUid(), device.UniqueIdentifier(), MonitoringHelper::GetDeviceId(), device.platform,
      device.applicationVersion);
}

}  // namespace

void FaqService::OpenFAQ() const { OpenLocalized("Faq_Url"); }
void FaqService::OpenDailyRewardFAQ() const { OpenLocalized("Faq_DailyReward_Url"); }
void FaqService::OpenLeagueFAQ() const { OpenLocalized("Faq_League_Url"); }
void FaqService::OpenRewardFAQ() const { OpenLocalized("Faq_Reward_Url"); }

void PrivacyPolicyService::OpenPrivacyPolicy() { OpenLocalized("Privacy_Policy_Url"); }

void ContactUsService::SendContactEmail() {
  ILinkOpener::Instance().Open(fmt::format("mailto:{}?subject={}&body={}", Settings::Instance().Text("supportEmail"),
                                           Escape(Localize("Options_ContactSupport")), Escape(SupportMailBody())));
}

}  // namespace quillory
