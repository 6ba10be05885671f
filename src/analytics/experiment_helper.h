#pragma once

#include <string>
#include <string_view>

// The A/B experiment that the player takes part in, kept in the preference store.
namespace quillory::ExperimentHelper {

enum class ExperimentGroup { None, Control, Test_B, Test_C };

// This one means that there is none.
inline constexpr std::string_view DefaultExperiment = "default";
inline constexpr std::string_view CurrentExperiment = DefaultExperiment;

// Moves a player who carries another experiment into the current one.
void SetCurrentUserExperiment(bool isNewUser);

bool IsInExperiment();
std::string GetExperiment();
void SetExperiment(std::string_view experiment, bool isFirstExperiment);
// Forgets the experiment and the group, without saving.
void ClearExperiment();

bool IsUserFirstExperiment();
void SetUserFirstExperiment(bool isFirst);

ExperimentGroup GetGroup();
void SetGroup(ExperimentGroup group);
bool IsFromGroup(ExperimentGroup group);
bool IsGroupValidForExperiment(ExperimentGroup group);

// For an experiment with two or with three groups.
ExperimentGroup DrawABGroup();
ExperimentGroup DrawABCGroup();
void DrawGroup();

// As analytics reports it, such as "winter_OLD_fr_Control"; empty outside an experiment.
std::string GetExperimentName();
void LogAllPossibleExperimentNames();

}  // namespace quillory::ExperimentHelper
