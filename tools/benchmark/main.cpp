// The real game with one scenario playing it. `tools/benchmark/run` starts it and sums the figures up.

#include <map>

#include <QCoreApplication>

#include "app/desktop_application.h"
#include "platform/core/log.h"
#include "platform/core/process.h"
#include "scenarios.h"

int main(int argc, char** argv) {
  using namespace quillory;
  const std::map<std::string, Task<> (*)()> scenarios{
      {"start", benchmark::MeasureStart}, {"play", benchmark::MeasurePlay}, {"endurance", benchmark::MeasureEndurance}};
  // A missing argument looks up the empty name, which is no scenario, and so ends in the usage
  // message too.
  const auto chosen = scenarios.find(argc > 1 ? argv[1] : "");
  if (chosen == scenarios.end()) {
    Log::Error("Usage: quillory-benchmark start|play|endurance");
    return EXIT_FAILURE;
  }
  return RunDesktopApplication(argc, argv, [&](Stage&) {
    Process::Current().Tasks().Spawn([&]() -> Task<> {
      // The guard fires when the coroutine ends, by return or by exception, so a failing scenario
      // still closes the game instead of leaving the script waiting.
      const ScopeGuard quit([] { QCoreApplication::exit(); });
      co_await chosen->second();
    });
  });
}
