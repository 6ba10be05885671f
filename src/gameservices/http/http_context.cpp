/*
 * Builds POST requests and renders requests and replies for the log. The query goes into `url`
 * itself, while `customQueryString` keeps the same escaped pairs to detect repeated names and to
 * be printed. Both `ToString` methods pass bodies and header values through the masking helpers
 * first.
 */
#include "gameservices/http/http_context.h"

#include <algorithm>
#include <stdexcept>

#include <QRegularExpression>
#include <QUrl>

#include "gameservices/log_helper.h"

namespace quillory {
namespace {

constexpr const char* Masked = "***";

// A value may lack its closing quote, as in a reply that was cut short.
std::string MaskTokenMembers(const std::string& text) {
  // Group 1 keeps the key and the opening quote, and the closing quote is not consumed:
  // {"ut":"a\"b"} becomes {"ut":"***"}. An escaped character is taken as a pair, so an escaped
  // quote does not end the value early. The possessive *+ spares long values any backtracking.
  const QRegularExpression tokenMember(R"re(("(?:ut|qt|gt|at|ft)"\s*:\s*")(?:[^"\\]|\\.)*+)re");
  return QString::fromStdString(text).replace(tokenMember, QString("\\1") + Masked).toStdString();
}

// Ignores case, as HTTP header names do.
bool IsSecretHeader(const std::string& name) {
  return QStringList{UserTokenHeaderName, "Authorization", "Cookie", "Set-Cookie"}.contains(
      QString::fromStdString(name), Qt::CaseInsensitive);
}

// `form` receives the name, then the value. It is a run-time argument, so `fmt::runtime` is needed
// to get past the compile-time format check.
std::string PairsText(const HttpPairs& pairs, std::string_view form) {
  std::vector<std::string> texts;
  for (const auto& [name, value] : pairs)
    texts.push_back(fmt::format(fmt::runtime(form), name, IsSecretHeader(name) ? std::string(Masked) : value));
  return fmt::format("[{}]", fmt::join(texts, ", "));
}

std::string Escape(const std::string& text) {
  // The space is exempt from percent-encoding and then becomes a plus; a real plus is already %2B
  // by then, so the two stay distinct. "a b+c" gives "a+b%2Bc".
  return QByteArray::fromStdString(text).toPercentEncoding(" ").replace(' ', '+').toStdString();
}

// False when the name was there already.
bool SetPair(HttpPairs& pairs, const std::string& name, const std::string& value) {
  // Names are compared exactly, case included. A pair found here keeps its place in the order and
  // only its value changes.
  const auto existing = std::ranges::find(pairs, name, &HttpPairs::value_type::first);
  const bool isNew = existing == pairs.end();
  if (isNew)
    pairs.emplace_back(name, value);
  else
    existing->second = value;
  return isNew;
}

}  // namespace

HttpRequestContext HttpRequestContext::Post(std::string url, std::string body, TimeSpan timeout,
                                            const HttpPairs& headers, const HttpPairs& queryString) {
  HttpRequestContext context{.url = std::move(url), .body = std::move(body), .timeout = timeout};
  for (const auto& [name, value] : queryString) {
    if (!SetPair(context.customQueryString, Escape(name), Escape(value)))
      throw std::invalid_argument(fmt::format("The query name \"{}\" is given twice", name));
    // The first pair opens the query unless `url` already has one: "/play" with a=1 and b=2
    // becomes "/play?a=1&b=2".
    context.url += fmt::format("{}{}={}", context.url.contains('?') ? '&' : '?', Escape(name), Escape(value));
  }
  for (const auto& [name, value] : headers) SetPair(context.customHeaders, name, value);
  return context;
}

HttpRequestContext HttpRequestContext::PostJson(std::string url, std::string body, TimeSpan timeout, HttpPairs headers,
                                                const HttpPairs& queryString) {
  // Appended last, so these two replace values that the caller gave under the same names.
  headers.emplace_back("Accept", "application/json");
  headers.emplace_back("Content-Type", "application/json");
  return Post(std::move(url), std::move(body), timeout, headers, queryString);
}

std::string HttpRequestContext::ToString() const {
  return LogHelper::Fields("Method", method == HttpMethod::Get ? "GET" : "POST", "Url", url, "Body",
                           MaskTokenMembers(body), "Timeout", timeout, "CustomHeaders",
                           PairsText(customHeaders, "{}: {}"), "CustomQueryString",
                           PairsText(customQueryString, "{}: {}"));
}

std::string HttpResponseContext::ToString() const {
  return LogHelper::Fields("StatusCode", statusCode, "Body", MaskTokenMembers(bytes), "Headers",
                           PairsText(headers, "{{{}: {}}}"));
}

}  // namespace quillory
