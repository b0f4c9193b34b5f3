/*
 * Collects text printed through DBPrintf into one process-wide buffer behind a mutex, trims it
 * from the front to stay near MaxKeptBytes, and can echo it to stderr. GS::DebugOutput reads the
 * buffer back: Take empties it, Peek copies it and Clear discards it, and SetEcho switches the
 * echo at run time.
 */
#include "host/gsroot/DebugOutput.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

struct Capture {
    std::mutex lock;
    std::string text;
    // Echo starts on when a particular environment variable is set, whatever its value.
    bool echo = std::getenv("ORVANTA_DEBUG_OUTPUT") != nullptr;
};

Capture& capture()
{
    static Capture instance;
    return instance;
}

// Keeps the capture bounded in a long session: drops the oldest whole lines.
void dropOldest(std::string& text)
{
    if (text.size() <= GS::DebugOutput::MaxKeptBytes)
        return;
    // The cut moves past the excess to the next newline so that only whole lines are removed; if
    // no newline follows that point, the whole text is dropped.
    std::size_t cut = text.size() - GS::DebugOutput::MaxKeptBytes;
    const std::size_t lineEnd = text.find('\n', cut);
    cut = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
    text.erase(0, cut);
}

}  // namespace

void DBPrintf(const char* format, ...)
{
    if (format == nullptr)
        return;
    va_list arguments;
    va_start(arguments, format);
    va_list copy;
    // Measuring consumes a va_list, so the measuring pass works on a copy and the original stays
    // usable for the real write.
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A failed or empty format leaves a one-byte buffer holding only the terminator, so nothing is
    // appended.
    std::vector<char> buffer(length > 0 ? static_cast<std::size_t>(length) + 1 : 1, '\0');
    if (length > 0)
        std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);

    Capture& target = capture();
    const std::lock_guard<std::mutex> guard(target.lock);
    target.text.append(buffer.data());
    dropOldest(target.text);
    if (target.echo)
        std::fputs(buffer.data(), stderr);
}

namespace GS {

std::string DebugOutput::Take()
{
    Capture& target = capture();
    const std::lock_guard<std::mutex> guard(target.lock);
    std::string result;
    result.swap(target.text);
    return result;
}

std::string DebugOutput::Peek()
{
    Capture& target = capture();
    const std::lock_guard<std::mutex> guard(target.lock);
    return target.text;
}

void DebugOutput::Clear()
{
    Capture& target = capture();
    const std::lock_guard<std::mutex> guard(target.lock);
    target.text.clear();
}

void DebugOutput::SetEcho(bool on)
{
    Capture& target = capture();
    const std::lock_guard<std::mutex> guard(target.lock);
    target.echo = on;
}

}  // namespace GS
