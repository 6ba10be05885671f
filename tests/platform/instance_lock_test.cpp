#include "platform/core/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>

#include "platform/storage/files.h"

namespace quillory {
namespace {

// Copies of the game, each a child process that tries the lock, tells whether it got it, and holds it until released.
class Copies {
 public:
  explicit Copies(std::filesystem::path path) : path(std::move(path)) {
    EXPECT_EQ(::pipe(answers), 0);
    EXPECT_EQ(::pipe(release), 0);
  }

  ~Copies() {
    ::close(release[1]);
    for (const pid_t child : children) ::waitpid(child, nullptr, 0);
    ::close(answers[0]);
  }

  void Start(int count) {
    for (int copy = 0; copy < count; ++copy)
      if (const pid_t child = ::fork(); child == 0)
        Run();
      else
        children.push_back(child);
  }

  int Holders() {
    int holders = 0;
    for (std::size_t copy = 0; copy < children.size(); ++copy) {
      char held = 0;
      EXPECT_EQ(::read(answers[0], &held, 1), 1);
      holders += held;
    }
    return holders;
  }

 private:
  [[noreturn]] void Run() {
    InstanceLock lock;
    const char held = lock.TryLock(path) ? 1 : 0;
    char ignored = 0;
    ::close(release[1]);
    const bool told = ::write(answers[1], &held, 1) == 1 && ::read(release[0], &ignored, 1) == 0;
    ::_exit(told ? 0 : 1);
  }

  std::filesystem::path path;
  int answers[2] = {};
  int release[2] = {};
  std::vector<pid_t> children;
};

TEST(InstanceLock, OfCopiesStartedAtOnceExactlyOneRuns) {
  const QTemporaryDir folder;
  const std::filesystem::path path = folder.filePath("lock").toStdString();
  Copies copies(path);
  copies.Start(6);
  EXPECT_EQ(copies.Holders(), 1);

  InstanceLock later;
  EXPECT_FALSE(later.TryLock(path));
}

TEST(InstanceLock, ALockWithoutARunningHolderIsTakenWhateverItsFileHolds) {
  const QTemporaryDir folder;
  const std::filesystem::path path = folder.filePath("lock").toStdString();
  // Left by a crash between creating and filling it, damaged, or naming a process that runs but is no copy.
  for (const std::string& content :
       {std::string(), std::string("\xff\n\0", 3), fmt::format("{}\nquillory\n", getpid())}) {
    Files::WriteAtomically(path, content);
    {
      InstanceLock lock;
      EXPECT_TRUE(lock.TryLock(path)) << content;
      Copies copies(path);
      copies.Start(1);
      EXPECT_EQ(copies.Holders(), 0) << content;
    }
    Copies copies(path);
    copies.Start(1);
    EXPECT_EQ(copies.Holders(), 1) << content;
  }
}

}  // namespace
}  // namespace quillory
