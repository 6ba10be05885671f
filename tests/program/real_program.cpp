/*
 * Runs the game as a separate process on a private Xvfb display and drives it from outside, with
 * xdotool for input and Xlib for closing, covering and stacking. The constructor brings up the
 * display and the environment that `Launch` and `Xdotool` hand to their processes. `Start` then
 * finds the window, whose id `IsOnTop` and `Close` need.
 */
#include "program/real_program.h"

#include <nlohmann/json.hpp>

#include "platform/storage/files.h"

namespace quillory {
namespace {

constexpr int PatienceMs = 60'000;

}  // namespace

RealProgram::RealProgram() {
  // The window opens nine tenths as tall as the screen.
  server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "800x903x24", "-nolisten", "tcp", "-noreset"});
  // With `-displayfd 1` Xvfb picks a free display and prints its number once it is ready, so this
  // one wait covers both.
  if (!server.waitForReadyRead(PatienceMs)) throw std::runtime_error("Xvfb did not start");
  environment.insert("DISPLAY", ':' + server.readLine().trimmed());
  for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
    environment.insert(name, home.path());
  // The children get only the variables inserted here, not the whole environment of the test. One
  // that is unset is passed on as empty.
  for (const char* name : {"PATH", "LC_ALL", "QT_QUICK_BACKEND", "SDL_AUDIODRIVER", "DBUS_SESSION_BUS_ADDRESS"})
    environment.insert(name, qEnvironmentVariable(name));
  std::filesystem::create_directories(PreferencesFile().parent_path());
}

RealProgram::~RealProgram() {
  // The display goes last: Xlib ends the whole process by default when a connection breaks, so the
  // cover's must be closed while the server still runs.
  Kill();
  Uncover(cover);
  server.terminate();
  server.waitForFinished(PatienceMs);
}

void RealProgram::Launch(QProcess& process) {
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(home.path());
  process.start(qEnvironmentVariable("QUILLORY_PROGRAM"), QStringList());
}

void RealProgram::Start() {
  Launch(program);
  // `--all` demands that both the process id and the name match, and `--sync` blocks until a
  // window does. Moving that window to 0, 0 makes its own coordinates equal the screen's, which
  // `Click` relies on.
  window = Xdotool({"search", "--sync", "--onlyvisible", "--pid", QString::number(program.processId()), "--all",
                    "--name", "^Quillory$"});
  Xdotool({"windowmove", window, "0", "0", "windowfocus", window});
}

std::string RealProgram::RunSecondCopy() {
  QProcess second;
  Launch(second);
  second.waitForFinished(PatienceMs);
  return second.readAllStandardError().toStdString();
}

void RealProgram::Click(QPoint position) {
  Xdotool({"mousemove", QString::number(position.x()), QString::number(position.y()), "click", "--delay", "0", "1"});
}

void RealProgram::PressBack() { Xdotool({"key", "Escape"}); }

void RealProgram::Cover() {
  Uncover(std::exchange(cover, nullptr));
  cover = CoverTheScreen(qPrintable(environment.value("DISPLAY")));
}

bool RealProgram::IsOnTop() { return TopWindow(qPrintable(environment.value("DISPLAY"))) == window.toULong(); }

int RealProgram::Close() {
  SendCloseRequest(qPrintable(environment.value("DISPLAY")), window.toULong());
  // -1 stands for a crash or a program that did not end in time, so neither passes for a clean
  // exit.
  return program.waitForFinished(PatienceMs) && program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

void RealProgram::Kill() {
  program.kill();
  program.waitForFinished(PatienceMs);
}

std::filesystem::path RealProgram::PreferencesFile() const {
  return home.filePath("quillory/preferences.json").toStdString();
}

nlohmann::json RealProgram::Preferences() const { return nlohmann::json::parse(Files::Read(PreferencesFile())); }

QString RealProgram::Xdotool(const QStringList& arguments) {
  QProcess tool;
  tool.setProcessEnvironment(environment);
  tool.start("xdotool", arguments);
  if (!tool.waitForFinished(PatienceMs) || tool.exitCode() != 0)
    throw std::runtime_error("xdotool " + arguments.join(' ').toStdString() + " failed; the game logged: " + TakeLog());
  return tool.readLine().trimmed();
}

}  // namespace quillory
