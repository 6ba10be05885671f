#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>

#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>

namespace quillory {

// The program that QUILLORY_PROGRAM names, in a real window of 375 by 812 on a display and data folder of its own.
class RealProgram {
 public:
  static bool IsAvailable() { return qEnvironmentVariableIsSet("QUILLORY_PROGRAM"); }

  RealProgram();
  ~RealProgram();

  // Returns once the window is there, and throws when it does not come.
  void Start();
  // Runs another copy to its end and gives what it logged.
  std::string RunSecondCopy();
  void Click(QPoint position);
  void PressBack();
  // Puts another program's window over the game's, until the game raises its own.
  void Cover();
  bool IsOnTop();
  // As the window's close button does. Gives the exit code.
  int Close();
  void Kill();
  pid_t ProcessId() const { return static_cast<pid_t>(program.processId()); }

  std::filesystem::path PreferencesFile() const;
  std::filesystem::path DataFolder() const { return PreferencesFile().parent_path(); }
  // What is on the disk now; throws when that is not whole.
  nlohmann::json Preferences() const;
  std::string TakeLog() { return program.readAllStandardError().toStdString(); }

 private:
  void Launch(QProcess& process);
  QString Xdotool(const QStringList& arguments);

  QTemporaryDir home;
  QProcess server;
  QProcess program;
  QProcessEnvironment environment;
  QString window;
  void* cover = nullptr;
};

// In x11_close.cpp, because the X headers' macros clash with everything else.
void SendCloseRequest(const char* displayName, unsigned long window);
// A window over the whole screen, which lives until `Uncover`.
void* CoverTheScreen(const char* displayName);
void Uncover(void* cover);
// The top one of the windows that show.
unsigned long TopWindow(const char* displayName);

}  // namespace quillory
