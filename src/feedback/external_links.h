#pragma once

// The ways out of the game. Addresses and texts come from the string table, so each language has its own pages.
namespace quillory {

class FaqService {
 public:
  static FaqService& Instance();

  void OpenFAQ() const;
  void OpenDailyRewardFAQ() const;
  void OpenLeagueFAQ() const;
  void OpenRewardFAQ() const;
};

namespace PrivacyPolicyService {

void OpenPrivacyPolicy();

}  // namespace PrivacyPolicyService

namespace ContactUsService {

// Begins a mail to support, signed with the ids by which support finds the player.
void SendContactEmail();

}  // namespace ContactUsService
}  // namespace quillory
