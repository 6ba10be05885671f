#pragma once

#include <string>

namespace quillory {

// What the mediation SDK tells of one advertisement, with every event about it.
struct MediationAdInfo {
  std::string adUnitId;
  std::string adFormat;
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  std::string creativeId;
  // Of this impression, in US dollars.
  double revenue = 0;
  std::string revenuePrecision;
};

}  // namespace quillory
