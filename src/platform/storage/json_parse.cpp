#include "platform/storage/json_parse.h"

#include <nlohmann/json.hpp>

namespace quillory::JsonParse {
namespace {

// The library's own builder, counting the depth as it opens and closes. A parser callback would do the same but makes
// the library search the parent array after every element, which takes the square of the array's length.
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
  using Builder = nlohmann::detail::json_sax_dom_parser<nlohmann::json>;

 public:
  DepthLimitedBuilder(nlohmann::json& result, int maximumDepth) : Builder(result), maximumDepth(maximumDepth) {}

  bool start_object(std::size_t size) { return Enter() && Builder::start_object(size); }
  bool start_array(std::size_t size) { return Enter() && Builder::start_array(size); }
  bool end_object() {
    --depth;
    return Builder::end_object();
  }

  bool end_array() {
    --depth;
    return Builder::end_array();
  }

 private:
  bool Enter() {
    if (++depth > maximumDepth) throw TooDeep();
    return true;
  }

  int maximumDepth;
  int depth = 0;
};

}  // namespace

// Objects are read into maps: an ordered object searches all its members for every key that it adds.
nlohmann::json Parse(std::string_view text, int maximumDepth) {
  nlohmann::json result;
  DepthLimitedBuilder builder(result, maximumDepth);
  nlohmann::json::sax_parse(text, &builder);
  return result;
}

}  // namespace quillory::JsonParse
