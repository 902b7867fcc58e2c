#pragma once

#include <cfenv>
#include <optional>
#include <stdexcept>
#include <string>

namespace core {

// What a message box tells: that something failed, advice the user should act on, a Yes/No
// question, or what the program is (the desktop's standard about box). The box shows the icon
// of its kind.
enum class MessageKind { Error, Warning, Question, About };

// A message box: its text and its title, and its kind.
struct Message {
  std::string text;
  std::string title;
  MessageKind kind = MessageKind::Error;
  // The same words under the same title are the same message; the icon is checked on its own.
  bool operator==(const Message& o) const { return text == o.text && title == o.title; }
};

// The one failure of the program. Whatever goes wrong while a handler reads its boxes or
// computes (a text that is no number, a division by zero, an overflow, the square root of a
// negative number, an index outside an array, a coordinate that cannot be drawn) ends up as a
// Failure, and the handler's phase turns it into its own message box.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& what) : std::runtime_error(what) {}

  // A failure that brings its own message box instead of the phase's one (the collision
  // window reports failed plotting with a message of its own).
  static Failure withMessage(const std::string& what, Message message) {
    Failure f(what);
    f.message_ = std::move(message);
    return f;
  }
  const std::optional<Message>& message() const { return message_; }

 private:
  std::optional<Message> message_;
};

// The floating-point flags that count as a failed computation.
inline constexpr int kFailingFpFlags = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;

// Forget earlier floating-point failures: done where a handler or one of its phases starts.
inline void clearFpFlags() {
  std::feclearexcept(FE_ALL_EXCEPT);
}

// The failing flags raised since they were last cleared. The same test as
// std::fetestexcept(kFailingFpFlags), made inline where the machine allows: the run makes it
// after every evaluation of a model's equations, millions of times a second.
inline int raisedFpFlags() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  // The x87 status word and the SSE control and status register keep the flags with the same
  // bit values as <cfenv>. The memory clobbers keep the test after the arithmetic it tests.
  unsigned short x87 = 0;
  unsigned int sse = 0;
  __asm__ volatile("fnstsw %0" : "=m"(x87) : : "memory");
  __asm__ volatile("stmxcsr %0" : "=m"(sse) : : "memory");
  return static_cast<int>((x87 | sse) & kFailingFpFlags);
#else
  return std::fetestexcept(kFailingFpFlags);
#endif
}

// The same test after a step of a run, where it is made millions of times a second. On x86-64
// a step's arithmetic is SSE arithmetic: the compiler's, and that of the library functions the
// models call (square roots, trigonometric functions, powers), so the SSE register alone
// holds what a step raised; reading the x87 status word as well costs about a tenth of a cheap
// step. The x87 code a step may reach (the remainder of an angle by 360 degrees) raises
// nothing on the finite numbers it gets, and the full test made before anything is shown
// (checkFp) would still find what it raised.
inline int raisedStepFlags() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  unsigned int sse = 0;
  __asm__ volatile("stmxcsr %0" : "=m"(sse) : : "memory");
  return static_cast<int>(sse & kFailingFpFlags);
#else
  return raisedFpFlags();
#endif
}

[[noreturn]] void fpFailure(const char* where, int raised);

// Raise a Failure when a division by zero, an overflow or an invalid operation has happened
// since the flags were last cleared.
inline void checkFp(const char* where = "arithmetic") {
  if (const int raised = raisedFpFlags(); raised != 0) [[unlikely]] {
    fpFailure(where, raised);
  }
}

// checkFp after a step of a run: the step's test (raisedStepFlags), the full one when it finds
// a failure.
inline void checkStepFp(const char* where) {
  if (raisedStepFlags() != 0) [[unlikely]]
    checkFp(where);
}

// checkFp, then a Failure unless v is a finite number; returns v. Used on every number that
// is about to be shown or drawn.
double checkedValue(double v, const char* where = "value");

// Keeps the floating-point flags of the caller as they are around a call that may set or
// clear them on its own (the toolkit, the yield).
class FpFlagsKeeper {
 public:
  FpFlagsKeeper() { std::fegetexceptflag(&saved_, FE_ALL_EXCEPT); }
  ~FpFlagsKeeper() { std::fesetexceptflag(&saved_, FE_ALL_EXCEPT); }
  FpFlagsKeeper(const FpFlagsKeeper&) = delete;
  FpFlagsKeeper& operator=(const FpFlagsKeeper&) = delete;

 private:
  std::fexcept_t saved_;
};

}  // namespace core
