/*
 * Opens help pages, the privacy policy and the support mail, and reads the resulting links from
 * the fake desktop, which records them instead of starting a browser or mail program. The language
 * is looked up for each link, so a switch between two calls changes the path of the next one.
 */
#include "feedback/external_links.h"

#include <QUrlQuery>

#include "common/user_info_service.h"
#include "platform/storage/assets.h"
#include "platform/text/localization.h"
#include "support/driver.h"
#include "support/fake_desktop.h"

namespace quillory {
namespace {

TEST(ExternalLinks, PagesFollowTheLanguage) {
  Driver game;
  game.OpenEmptyWindow();
  FaqService::Instance().OpenFAQ();
  FaqService::Instance().OpenDailyRewardFAQ();
  Localization::Instance().SelectLocale("de");
  FaqService::Instance().OpenLeagueFAQ();
  FaqService::Instance().OpenRewardFAQ();
  PrivacyPolicyService::OpenPrivacyPolicy();
  using testing::EndsWith;
  EXPECT_THAT(FakeDesktop::Instance().openedLinks,
              testing::ElementsAre(EndsWith("/en/help"), EndsWith("/en/help/daily-gift"), EndsWith("/de/help/leagues"),
                                   EndsWith("/de/help/rewards"), EndsWith("/de/privacy")));
}

TEST(ExternalLinks, TheSupportMailEscapesItsSubjectAndCarriesThePlayersIds) {
  Driver game;
  // The subject holds characters that would break the link if left bare: an & would end the
  // subject and begin another field. A space has to become %20, since mail programs show a + in a
  // mailto link as a plus sign.
  Assets::Instance().Override("translations/links.json", R"({"Options_ContactSupport": {"en": "é + b&c"}})");
  Localization::Instance().SelectLocale("en");
  ContactUsService::SendContactEmail();

  const std::string link = FakeDesktop::Instance().openedLinks.at(0);
  EXPECT_THAT(link, testing::StartsWith("mailto:support@quillory.example?subject=%C3%A9%20%2B%20b%26c&body="));
  // Decoded again before matching, so the pattern below can be written as the player would read
  // the mail.
  const QString body = QUrlQuery(QUrl(QString::fromStdString(link))).queryItemValue("body", QUrl::FullyDecoded);
  EXPECT_THAT(body.toStdString(), testing::MatchesRegex("\n{4}-{23}\nuid : " + UserInfoService::GetUid() +
                                                        "\nuserGameId : [0-9a-f]+\nembId : disabled\nplatform : Linux\n"
                                                        "version : [0-9.]+\n-{23}\n"));
}

}  // namespace
}  // namespace quillory
