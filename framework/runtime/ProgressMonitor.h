#pragma once

namespace orvanta {

/// What long operations report their progress to.
class ProgressMonitor {
public:
    virtual ~ProgressMonitor();
    /// Reserved; does nothing.
    virtual void begin();
    /// Reserved; does nothing.
    virtual void end();
    /// One more unit of work done (does nothing here).
    virtual void step();
};

}  // namespace orvanta
