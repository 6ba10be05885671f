#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quillory {

struct CeilingDataSettings {
  // The longest history kept.
  std::size_t accHistoryCount = 50;
  // There is no ceiling before this many impressions.
  std::uint64_t accApplyCount = 10;
  std::uint64_t noCeilingEvery = 50;
  double margin = 1.4;
  double min = 10;
  // False switches the ceiling off.
  bool hasValue = true;
};

// What one ad unit has earned lately, from which follows the highest price worth asking for it.
struct CeilingData {
  enum class AdTypeEnum : std::uint8_t { Banner, Interstitial, Rewarded, MRec };

  // So high that it lifts the ceiling, which lets the history find out whether prices have risen.
  static constexpr auto ResetValue = "100000";

  void AddImpression(double revenue, const CeilingDataSettings& settings);
  // The price of a thousand impressions as the SDK takes it, or nothing while no ceiling applies.
  std::optional<std::string> Ceiling(const CeilingDataSettings& settings) const;

  bool operator==(const CeilingData&) const = default;

  AdTypeEnum adType = AdTypeEnum::Interstitial;
  // In US dollars, oldest first.
  std::vector<double> bidHistory;
  std::uint64_t displayCount = 0;
};

// By ad unit id.
using CeilingTable = std::map<std::string, CeilingData>;

}  // namespace quillory
