#include "platform/storage/json_parse.h"

#include <nlohmann/json.hpp>

namespace quillory::JsonParse {
namespace {

// The library's own builder, counting the depth as it opens and closes. A parser callback would do the same but makes
// the library search the parent array after every element, which takes the square of the array's length.
template <class Json>
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
  using Builder = nlohmann::detail::json_sax_dom_parser<Json>;

 public:
  DepthLimitedBuilder(Json& result, int maximumDepth) : Builder(result), maximumDepth(maximumDepth) {}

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

template <class Json>
Json ParseAs(std::string_view text, int maximumDepth) {
  Json result;
  DepthLimitedBuilder<Json> builder(result, maximumDepth);
  Json::sax_parse(text, &builder);
  return result;
}

}  // namespace

nlohmann::json Parse(std::string_view text, int maximumDepth) { return ParseAs<nlohmann::json>(text, maximumDepth); }

nlohmann::ordered_json ParseOrdered(std::string_view text, int maximumDepth) {
  return ParseAs<nlohmann::ordered_json>(text, maximumDepth);
}

}  // namespace quillory::JsonParse
