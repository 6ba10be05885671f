// This program is built with every branch counted, so that a test can hold a reading to a budget of work.

#include "platform/storage/json_parse.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace {

// The counter hook fires in all instrumented code, including the building of the texts, so it
// counts only while this is set.
bool counting = false;
std::uint64_t steps = 0;

}  // namespace

// The attribute keeps the hooks themselves uninstrumented; otherwise the counting hook would call
// itself without end.
extern "C" __attribute__((no_sanitize("coverage"))) void __sanitizer_cov_trace_pc_guard_init(std::uint32_t* start,
                                                                                             std::uint32_t* stop) {
  for (std::uint32_t* guard = start; guard < stop; ++guard) *guard = 1;
}

extern "C" __attribute__((no_sanitize("coverage"))) void __sanitizer_cov_trace_pc_guard(std::uint32_t*) {
  if (counting) ++steps;
}

namespace quillory {
namespace {

struct Shape {
  const char* name;
  std::string (*text)(int elements);
};

// Repeated("[", "{}", 3, "]") gives [{},{},{}]: the comma goes before every element but the first.
std::string Repeated(std::string_view open, std::string_view element, int elements, std::string_view close) {
  std::string text(open);
  for (int index = 0; index < elements; ++index) (text += index ? "," : "") += element;
  return text += close;
}

// The keys all differ, as in {"k0":1,"k1":1} for two, so that the object really grows with the
// count.
std::string WithKeys(int keys) {
  std::string text = "{";
  for (int index = 0; index < keys; ++index) text += (index ? ",\"k" : "\"k") + std::to_string(index) + "\":1";
  return text += "}";
}

// The caller builds the text beforehand and the result is checked after counting stops, so the
// steps are those of the reading alone.
template <class Read>
std::uint64_t StepsToRead(const std::string& text, Read read) {
  steps = 0;
  counting = true;
  const auto document = read(text);
  counting = false;
  EXPECT_FALSE(document.empty());
  return steps;
}

TEST(JsonParse, ALongArrayOrObjectTakesWorkInProportionToItsLength) {
  const auto read = [](const std::string& text) { return JsonParse::Parse(text, 32); };
  for (const Shape shape : {Shape{"objects", [](int n) { return Repeated("[", "{}", n, "]"); }},
                            Shape{"arrays", [](int n) { return Repeated("[", "[1]", n, "]"); }},
                            Shape{"members", [](int n) { return Repeated(R"({"a":[)", R"({"b":2})", n, "]}"); }},
                            Shape{"keys", [](int n) { return WithKeys(n); }}}) {
    // Sixteen times as long may take at most twice sixteen times the work; the square would take hundreds of times.
    EXPECT_LT(StepsToRead(shape.text(4'000), read), 32 * StepsToRead(shape.text(250), read)) << shape.name;
  }
}

TEST(JsonParse, TheDepthLimitCountsEveryOpenObjectAndArray) {
  // The innermost {} counts as a level too: depth 32 is 31 brackets around it, just within the
  // limit, and 33 is one too many.
  const auto nested = [](int depth) { return std::string(depth - 1, '[') + "{}" + std::string(depth - 1, ']'); };
  EXPECT_EQ(JsonParse::Parse(nested(32), 32).size(), 1);
  EXPECT_THROW(JsonParse::Parse(nested(33), 32), JsonParse::TooDeep);
  // Three objects are open at the innermost value, one more than the limit of 2.
  EXPECT_THROW(JsonParse::Parse(R"({"a":{"b":{"c":1}}})", 2), JsonParse::TooDeep);
  // Broken text within the limit keeps the parser's own error and is not reported as too deep.
  EXPECT_THROW(JsonParse::Parse("[[1,]]", 32), nlohmann::json::parse_error);
}

}  // namespace
}  // namespace quillory
