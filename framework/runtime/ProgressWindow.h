#pragma once

// The host's process window. The host has one: only the first ProgressWindow
// of a library that is open at a time drives it; any other one is silent.

#include "runtime/ProgressMonitor.h"
#include "foundation/String.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A progress display over the host's process window.
class ProgressWindow : public ProgressMonitor {
public:
    /// Opens the host's process window with title and a number of phases when
    /// no other ProgressWindow has it; otherwise the new one is inactive. The
    /// window closes when the last owner lets go.
    static std::shared_ptr<ProgressWindow> open(const String& title, std::int32_t phases);

    /// Closes the host window when this one opened it.
    ~ProgressWindow() override;
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    /// Increases the value by 1.
    void step() override;
    /// Sets the current value; answers the host's result (0 when inactive).
    virtual std::int32_t setValue(std::int32_t value);
    /// Adds amount to the value; answers the host's result (0 when inactive).
    virtual std::int32_t increase(std::int32_t amount);
    /// Answers whether this one drives the host window.
    virtual bool isActive() const;
    /// Answers true only when active and the user cancelled.
    virtual bool isCancelled();
    /// Starts a phase with text and a maximum value (when active).
    virtual void setPhase(const String& text, std::int32_t maximum);
    /// Starts count empty phases of maximum 1.
    virtual void skipPhases(std::int16_t count);

private:
    ProgressWindow() = default;

    bool owner = false;
};

}  // namespace orvanta
