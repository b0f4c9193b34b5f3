#pragma once

// An environment variable set (or removed) for one scope and restored after it.

#include <cstdlib>
#include <optional>
#include <string>

class ScopedVariable {
public:
    /// Sets name to value, or removes it for a null value.
    ScopedVariable(const char* name, const char* value) : name(name)
    {
        if (const char* old = std::getenv(name))
            previous = old;
        if (value == nullptr)
            ::unsetenv(name);
        else
            ::setenv(name, value, 1);
    }
    /// Restores the value name had before, or removes it again.
    ~ScopedVariable()
    {
        if (previous)
            ::setenv(name, previous->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name;
    std::optional<std::string> previous;
};
