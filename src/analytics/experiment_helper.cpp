#include "analytics/experiment_helper.h"

#include <QRandomGenerator>

#include "platform/core/enum_name.h"
#include "platform/core/log.h"
#include "platform/storage/preference_store.h"
#include "platform/text/localization.h"

namespace quillory::ExperimentHelper {
namespace {

using enum ExperimentGroup;

constexpr std::string_view ExperimentKey = "experiment_string";
constexpr std::string_view ExperimentGroupKey = "experimentGroup_string";
constexpr std::string_view IsUserFirstExperimentKey = "isUserFirstExperiment";

PreferenceStore& Store() { return PreferenceStore::Instance(); }

std::string BuildExperimentName(std::string_view experiment, bool isFirst, std::string_view localeCode,
                                ExperimentGroup group) {
  return fmt::format("{}{}_{}_{}", experiment, isFirst ? "" : "_OLD", localeCode, EnumName(group));
}

}  // namespace

void SetCurrentUserExperiment(bool isNewUser) {
  if (GetExperiment() == CurrentExperiment) return;
  SetExperiment(CurrentExperiment, isNewUser);
  SetGroup(None);
}

bool IsInExperiment() { return GetExperiment() != DefaultExperiment; }

std::string GetExperiment() { return Store().GetString(ExperimentKey, std::string(DefaultExperiment)); }

void SetExperiment(std::string_view experiment, bool isFirstExperiment) {
  SetUserFirstExperiment(isFirstExperiment);
  Store().SetString(ExperimentKey, std::string(experiment));
  Store().Save();
}

void ClearExperiment() {
  Store().DeleteKey(ExperimentKey);
  Store().DeleteKey(ExperimentGroupKey);
}

bool IsUserFirstExperiment() { return Store().GetBool(IsUserFirstExperimentKey, true); }

void SetUserFirstExperiment(bool isFirst) {
  Store().SetBool(IsUserFirstExperimentKey, isFirst);
  Store().Save();
}

ExperimentGroup GetGroup() {
  if (!Store().HasKey(ExperimentKey)) return None;
  for (const ExperimentGroup group : EnumValues<ExperimentGroup>())
    if (EnumName(group) == Store().GetString(ExperimentGroupKey)) return group;
  return None;
}

void SetGroup(ExperimentGroup group) {
  Store().SetString(ExperimentGroupKey, EnumName(group));
  Store().Save();
}

bool IsFromGroup(ExperimentGroup group) { return group == (IsInExperiment() ? GetGroup() : None); }

bool IsGroupValidForExperiment(ExperimentGroup group) { return group == None; }

ExperimentGroup DrawABGroup() { return QRandomGenerator::global()->generateDouble() < 0.5 ? Control : Test_B; }

ExperimentGroup DrawABCGroup() {
  const double draw = QRandomGenerator::global()->generateDouble();
  return draw < 0.33 ? Control : draw < 0.66 ? Test_B : Test_C;
}

void DrawGroup() { SetGroup(DrawABGroup()); }

std::string GetExperimentName() {
  if (!IsInExperiment()) return {};
  return BuildExperimentName(GetExperiment(), IsUserFirstExperiment(), Localization::Instance().SelectedLocaleCode(),
                             GetGroup());
}

void LogAllPossibleExperimentNames() {
  if (CurrentExperiment == DefaultExperiment)
    return Log::Error("No active experiment: CurrentExperiment is set to 'default'.");
  std::string names;
  for (const ExperimentGroup group : {Control, Test_B})
    for (const bool isFirst : {true, false})
      for (const Locale& locale : Localization::AvailableLocales())
        names += BuildExperimentName(CurrentExperiment, isFirst, locale.code, group) + '\n';
  Log::Info("{}", names);
}

}  // namespace quillory::ExperimentHelper
