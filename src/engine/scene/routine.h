#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace taviq {

struct RoutineTask;

/// What a routine can `co_await`, besides another routine. Make one with the functions below.
class Wait {
 public:
  enum class Kind { Frame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Condition };

  Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}
  explicit Wait(std::function<bool()> condition) : kind(Kind::Condition), condition(std::move(condition)) {}

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(std::coroutine_handle<> waiting);
  void await_resume() const {}

  Kind kind;
  float seconds = 0;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return {Wait::Kind::Frame}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
/// Tested at once and then every frame. Capture by reference: the routine's locals outlive the wait, and g++ 12
/// destroys by-value captures inside a `co_await` twice.
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

/// A coroutine that a component runs with `StartRoutine`, or that another routine awaits. It must take its parameters
/// by value, and cannot be a lambda with captures.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct Finish {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
        return done.promise().caller;
      }
      void await_resume() noexcept {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Finish final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    handle.promise().caller = caller;
    return handle;
  }
  void await_resume() const {}

 private:
  friend struct RoutineTask;
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

  std::coroutine_handle<promise_type> handle;
};

/// Names one run of a routine. The default names none.
enum class RoutineId : unsigned long long {};

}  // namespace taviq
