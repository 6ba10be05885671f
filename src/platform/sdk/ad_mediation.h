#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QColor>

#include "platform/core/process.h"
#include "platform/sdk/mediation_ad_info.h"

namespace quillory {

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class AdEventType { Loaded, LoadFailed, Displayed, DisplayFailed, Hidden, RevenuePaid, RewardReceived };
enum class AdErrorCode { None = -1, NoFill, UnknownAdUnit, NotReady, ScreenUnavailable, RenderingFailed };
enum class ConsentGeography { Unknown, Gdpr, Other };

enum class BannerPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

struct AdEvent {
  AdFormat format;
  AdEventType type;
  std::string adUnit;
  MediationAdInfo info;
  AdErrorCode error = AdErrorCode::None;
};

struct MediationConfiguration {
  ConsentGeography consentGeography = ConsentGeography::Unknown;
};

// The SDK that gathers advertisements from the networks and draws them. It is called on the main thread, but it may
// call back on any.
class IAdMediation {
 public:
  struct Listener {
    std::function<void()> onInitialized;
    std::function<void(const AdEvent&)> onAdEvent;
  };
  // Receives the error, or nothing when the form was answered or dismissed.
  using ConsentHandler = std::function<void(const std::optional<std::string>&)>;

  static IAdMediation& Instance() { return Process::Current().Get<IAdMediation>(); }

  virtual ~IAdMediation() = default;

  // Prepares the ad units. The listener hears of it once, later, and from then on of every advertisement.
  virtual void Initialize(const std::vector<std::string>& adUnits, Listener listener) = 0;
  // Nothing until the SDK is initialised.
  virtual std::optional<MediationConfiguration> Configuration() const = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetVerboseLogging(bool verbose) = 0;
  virtual bool IsTablet() const = 0;

  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void ShowConsentForm(ConsentHandler done) = 0;
  // Nothing when the user's additional consent does not cover the vendor.
  virtual std::optional<bool> AdditionalConsentStatus(int vendorId) const = 0;

  // Keeps a strip at the bottom of the screen free of the game. It may be called before the initialisation.
  virtual void KeepBannerSpace(bool keep) = 0;
  // The banner starts hidden, and loads and refreshes by itself.
  virtual void CreateBanner(const std::string& adUnit, BannerPosition position) = 0;
  virtual void SetBannerVisible(const std::string& adUnit, bool visible) = 0;
  virtual void SetBannerWidth(const std::string& adUnit, float width) = 0;
  virtual void SetBannerPosition(const std::string& adUnit, BannerPosition position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnit, QColor color) = 0;
  virtual void SetBannerAutoRefresh(const std::string& adUnit, bool refresh) = 0;

  // For interstitial and rewarded units. A load ends in `Loaded` or `LoadFailed`; a show in `Displayed` and then
  // `Hidden`, or in `DisplayFailed`.
  virtual void Load(AdFormat format, const std::string& adUnit) = 0;
  virtual bool IsReady(const std::string& adUnit) const = 0;
  virtual void Show(AdFormat format, const std::string& adUnit, const std::string& placement,
                    const std::string& customData) = 0;

  // Travels with the unit's next requests.
  virtual void SetExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value) = 0;
  // Stays on the device, for the adapter of one network to read at the next load.
  virtual void SetLocalExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value) = 0;

  virtual void ShowMediationDebugger() = 0;
  virtual void ShowCreativeDebugger() = 0;
};

}  // namespace quillory
