#pragma once

#include <string>
#include <string_view>

// Where the game reports to a performance-monitoring service. It ships with none, so the reports go nowhere.
namespace quillory::MonitoringHelper {

inline void LoadMonitoring() {}
inline void StartView(std::string_view /*name*/) {}
inline void EndView(std::string_view /*name*/) {}
inline void SetUserAbTestInfo(std::string_view /*experiment*/) {}
inline void SetUserAsPayer() {}
inline void AddBreadcrumb(std::string_view /*text*/) {}
inline void LogError(std::string_view /*text*/) {}
inline void LogWarning(std::string_view /*text*/) {}
inline void Log(std::string_view /*text*/) {}
inline std::string GetDeviceId() { return "disabled"; }

}  // namespace quillory::MonitoringHelper
