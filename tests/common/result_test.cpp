/*
 * Exercises how a result picks between its two outcomes and how the optional look-ups answer when
 * there is nothing to find. Chained actions append to one string, so both the choice and the order
 * show in a single comparison.
 */
#include "common/result.h"

#include "common/optional.h"
#include "support/driver.h"

namespace quillory {
namespace {

TEST(Result, AChainRunsTheActionOfItsOutcomeAlone) {
  // The same type on both sides must not blur the outcome.
  using Texts = Result<std::string, std::string>;
  std::string seen;
  for (const Texts& result : {Texts::Ok("a"), Texts::Err("b")})
    result.Do([&](const std::string& value) { seen += "ok:" + value; })
        .DoIf(false, [&] { seen += "never"; })
        .OrDo([&](const std::string& error) { seen += " err:" + error; });
  Result<void, int>::Ok().Do([&] { seen += " done"; }).OrDo([&] { seen += "never"; });
  EXPECT_EQ(seen, "ok:a err:b done");
  EXPECT_EQ(Texts::Err("b").OrLazy([] { return "default"; }), "default");
}

// The condition given to DoIf is false here and the call still throws: the missing outcome is
// noticed even when the action would be skipped.
TEST(Result, WithoutAnOutcomeEveryQueryThrows) {
  const Result<int> unset;
  EXPECT_THROW(unset.IsErr(), ResultDefaultConstructorUsedException);
  EXPECT_THROW(unset.TryUnwrap(), ResultDefaultConstructorUsedException);
  EXPECT_THROW(unset.DoIf(false, [] {}), ResultDefaultConstructorUsedException);
}

TEST(Result, AThrowingConverterBecomesAnErrorThatIsLoggedOnRequest) {
  LogCapture log;
  const auto failed = MapSafe(Result<int>::Ok(1), [](int) -> int { throw std::runtime_error("odd"); });
  // The converter would turn int into double, but a failed result skips it and hands its error on
  // unchanged.
  EXPECT_EQ(MapSafe(failed, [](int value) { return value * 2.0; }).Error(), failed.Error());
  LogIfExceptionAndCondition(failed, false);
  LogIfException(failed);
  // Counts both calls above: the one with a false condition must add nothing.
  EXPECT_EQ(log.Take("odd"), 1);
}

TEST(Optional, LookUpsGiveNothingWhenThereIsNothing) {
  const std::vector<int> none;
  EXPECT_EQ(FirstOptional(none), std::nullopt);
  EXPECT_EQ(RandomOptional(none), std::nullopt);
  // A single element makes the random choice certain.
  EXPECT_EQ(RandomOptional(std::vector{7}), 7);
  EXPECT_EQ(FirstOptional(std::vector{1, 4, 6}, [](int n) { return n % 2 == 0; }), 4);
  EXPECT_EQ(Optionals::OfNullable(std::string()), std::nullopt);
}

}  // namespace
}  // namespace quillory
