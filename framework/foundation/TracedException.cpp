/*
 * Builds exceptions that carry a type text, a message and a text form of the call stack at
 * construction. Each constructor fills the texts, takes the stack through getStackTrace with its
 * own skip count, and then builds the what() text once through updateWhat, so what() only hands
 * out a stored buffer. makeReport passes the whole exception on to makeExceptionReport.
 */
#include "foundation/TracedException.h"

#include "foundation/ExceptionReport.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

namespace orvanta {

namespace {

// backtrace keeps at most this many frames, the innermost ones, so a deeper stack loses its
// outermost frames.
constexpr int MaxFrames = 100;
constexpr std::int32_t SkipOwnFrames = 3;
constexpr std::int32_t SkipWrapperFrames = 5;

// The readable name of a frame's symbol, or empty when it has none.
String symbolName(const Dl_info& info)
{
    if (info.dli_sname == nullptr || info.dli_sname[0] == '\0') {
        return String();
    }
    // __cxa_demangle answers a malloc'd buffer and status 0 on success; on failure the mangled
    // name is kept, and free accepts the null pointer it then answers.
    int status = 0;
    char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
    String name(status == 0 && demangled != nullptr ? demangled : info.dli_sname);
    std::free(demangled);
    return name;
}

String typeOf(std::exception_ptr exception)
{
    if (!exception) {
        return String();
    }
    // Rethrowing is the way to reach the object behind an exception_ptr; the what() text of a
    // std::exception becomes the type.
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& caught) {
        return String(caught.what());
    } catch (...) {
        return String("non-std exception");
    }
}

}  // namespace

__attribute__((noinline)) String getStackTrace(std::int32_t skip)
{
    String trace;
    void* frames[MaxFrames];
    const int count = backtrace(frames, MaxFrames);
    // Index 0 is this function and 1 its caller, hence skip + 2, widened to 64 bits so the sum
    // cannot overflow. Numbers count down: with count 10 and skip 0 the first line is numbered 7
    // and the last 0.
    for (std::int64_t index = std::int64_t{skip} + 2; index < count; ++index) {
        void* address = frames[index];
        Dl_info info{};
        String name;
        if (dladdr(address, &info) != 0) {
            name = symbolName(info);
            // The address printed is the symbol's start rather than the return address whenever
            // dladdr knows it.
            if (info.dli_saddr != nullptr) {
                address = info.dli_saddr;
            }
        }
        if (name.isEmpty()) {
            name = "undefined";
        }
        char number[24];
        std::snprintf(number, sizeof number, "%lld ", static_cast<long long>(count - index - 1));
        char start[32];
        std::snprintf(start, sizeof start, " 0x%llx\n",
                      static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(address)));
        trace += number;
        trace += name;
        trace += start;
    }
    return trace;
}

__attribute__((noinline)) TracedException::TracedException(const String& type, const String& message)
    : message(message), type(type), stackTrace(orvanta::getStackTrace(SkipOwnFrames))
{
    // Runs in the body, after message and type are initialised, because whatText is built from
    // them.
    updateWhat();
}

__attribute__((noinline)) TracedException::TracedException(std::exception_ptr exception, const String& message)
    : message(message), type(typeOf(exception)), stackTrace(orvanta::getStackTrace(SkipWrapperFrames))
{
    updateWhat();
}

__attribute__((noinline)) TracedException::TracedException(const std::exception& exception, const String& message)
    : message(message), type(exception.what()), stackTrace(orvanta::getStackTrace(SkipWrapperFrames))
{
    updateWhat();
}

TracedException::TracedException(const TracedException& other)
    : std::exception(other), message(other.message), type(other.type), stackTrace(other.stackTrace),
      whatText(other.whatText)
{
}

TracedException& TracedException::operator=(const TracedException& other)
{
    if (this != &other) {
        message = other.message;
        type = other.type;
        stackTrace = other.stackTrace;
        whatText = other.whatText;
    }
    return *this;
}

TracedException::~TracedException() = default;

const char* TracedException::what() const noexcept
{
    return whatText.cStr();
}

const String& TracedException::getType() const
{
    return type;
}

const String& TracedException::getMessage() const
{
    return message;
}

const String& TracedException::getStackTrace() const
{
    return stackTrace;
}

__attribute__((noinline)) void TracedException::setStackTrace(std::int32_t skip)
{
    stackTrace = orvanta::getStackTrace(skip);
}

void TracedException::updateWhat()
{
    // Type out_of_range and message Foo::isValid give "out_of_range: Foo::isValid"; an empty type
    // leaves the message alone, an empty message the type alone.
    whatText = type;
    if (!message.isEmpty()) {
        if (!whatText.isEmpty()) {
            whatText += ": ";
        }
        whatText += message;
    }
}

}  // namespace orvanta

namespace orvanta {

String TracedException::makeReport() const
{
    return makeExceptionReport(*this);
}

}  // namespace orvanta
