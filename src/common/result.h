#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/core/log.h"

namespace quillory {

struct ResultDefaultConstructorUsedException : std::logic_error {
  ResultDefaultConstructorUsedException() : std::logic_error("A result was read before it was given an outcome") {}
};

// The outcome of an operation that can fail: a `T`, which may be `void`, or an `E`.
template <class T, class E = std::exception_ptr>
class Result {
  static constexpr bool HasValue = !std::is_void_v<T>;
  using Stored = std::conditional_t<HasValue, T, std::monostate>;

 public:
  // Without an outcome: every query throws.
  Result() = default;

  static Result Ok()
    requires(!HasValue)
  {
    return Result(std::in_place_index<OkState>, Stored());
  }
  static Result Ok(Stored value)
    requires HasValue
  {
    return Result(std::in_place_index<OkState>, std::move(value));
  }
  static Result Err(E error) { return Result(std::in_place_index<ErrState>, std::move(error)); }

  bool IsOk() const {
    if (state.index() == Uninitialized) throw ResultDefaultConstructorUsedException();
    return state.index() == OkState;
  }
  bool IsErr() const { return !IsOk(); }

  // Null for the other outcome, as in `if (const auto* user = result.TryUnwrap())`.
  const Stored* TryUnwrap() const& { return IsOk() ? &Value() : nullptr; }
  const E* TryGetErr() const& { return IsErr() ? &Error() : nullptr; }
  const Stored* TryUnwrap() const&& = delete;
  const E* TryGetErr() const&& = delete;

  // These throw for the other outcome.
  const Stored& Value() const& { return std::get<OkState>(state); }
  Stored Value() && { return std::get<OkState>(std::move(state)); }
  const E& Error() const { return std::get<ErrState>(state); }

  template <class Factory>
  Stored OrLazy(Factory&& makeDefault) const {
    return IsOk() ? Value() : Stored(makeDefault());
  }

  // An action may leave out the value or the error when it has no use for it.
  template <class Action>
  const Result& Do(Action&& action) const {
    return DoIf(true, action);
  }
  template <class Action>
  const Result& DoIf(bool condition, Action&& action) const {
    if (IsOk() && condition) Call(action, Value());
    return *this;
  }
  template <class Action>
  const Result& OrDo(Action&& action) const {
    if (IsErr()) Call(action, Error());
    return *this;
  }

 private:
  enum State : std::size_t { Uninitialized, OkState, ErrState };

  template <std::size_t Index, class Content>
  Result(std::in_place_index_t<Index> index, Content&& content) : state(index, std::forward<Content>(content)) {}

  template <class Action, class Argument>
  static void Call(Action& action, const Argument& argument) {
    if constexpr (std::is_invocable_v<Action&>)
      action();
    else
      action(argument);
  }

  std::variant<std::monostate, Stored, E> state;
};

// What the action returns, or what it throws.
template <class Action, class T = std::invoke_result_t<Action&>>
Result<T> Attempt(Action&& action) {
  try {
    if constexpr (std::is_void_v<T>)
      return action(), Result<T>::Ok();
    else
      return Result<T>::Ok(action());
  } catch (...) {
    return Result<T>::Err(std::current_exception());
  }
}

// Converts the value; a converter that throws gives an error.
template <class T, class Converter>
auto MapSafe(const Result<T>& result, Converter&& convert) {
  using Mapped = Result<std::invoke_result_t<Converter&, const T&>>;
  return result.IsOk() ? Attempt([&] { return convert(result.Value()); }) : Mapped::Err(result.Error());
}

template <class T, std::predicate<const std::exception_ptr&> Condition>
Result<T> LogIfExceptionAndCondition(Result<T> result, Condition&& condition) {
  if (result.IsErr() && condition(result.Error())) Log::Exception(result.Error());
  return result;
}

template <class T>
Result<T> LogIfExceptionAndCondition(Result<T> result, bool condition) {
  return LogIfExceptionAndCondition(std::move(result), [=](const std::exception_ptr&) { return condition; });
}

template <class T>
Result<T> LogIfException(Result<T> result) {
  return LogIfExceptionAndCondition(std::move(result), true);
}

}  // namespace quillory
