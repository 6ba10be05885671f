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
    const char held = lock.TryLock(path) == InstanceLock::Outcome::Held ? 1 : 0;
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
  Copies copies(folder.path().toStdString());
  copies.Start(6);
  EXPECT_EQ(copies.Holders(), 1);

  InstanceLock later;
  EXPECT_EQ(later.TryLock(folder.path().toStdString()), InstanceLock::Outcome::HeldByAnotherCopy);
}

TEST(InstanceLock, TheLockGoesWithItsHolderWhateverTheFolderHolds) {
  const QTemporaryDir folder;
  const std::filesystem::path path = folder.path().toStdString();
  // What earlier versions locked, left as a crash, a damaged file or a stranger might leave it.
  std::filesystem::create_directory(path / "lock");
  std::filesystem::create_symlink(path / "gone", path / "lock.link");
  {
    InstanceLock lock;
    EXPECT_EQ(lock.TryLock(path), InstanceLock::Outcome::Held);
    Copies copies(path);
    copies.Start(1);
    EXPECT_EQ(copies.Holders(), 0);
  }
  Copies copies(path);
  copies.Start(1);
  EXPECT_EQ(copies.Holders(), 1);
}

TEST(InstanceLock, AFolderThatCannotBeOpenedGivesNoLockAndSaysWhy) {
  const QTemporaryDir folder;
  const std::filesystem::path file = folder.filePath("file").toStdString();
  Files::WriteAtomically(file, "");
  for (const std::filesystem::path& path : {file, std::filesystem::path(folder.filePath("missing").toStdString())}) {
    InstanceLock lock;
    EXPECT_EQ(lock.TryLock(path), InstanceLock::Outcome::Unavailable) << path;
    EXPECT_FALSE(lock.Problem().empty()) << path;
  }
}

}  // namespace
}  // namespace quillory
