#pragma once

// Asks the user once for a name in the framework's small modal dialog
// ("Name Request", resource 32600). An optional filter decides whether a
// name is acceptable; an unacceptable one keeps the dialog open and is
// explained in an error alert.

#include "foundation/String.h"

namespace orvanta {

/// A one-time request for a name.
class NameRequest {
public:
    /// The dialog resource of the request.
    static constexpr std::int16_t DialogResource = 32600;

    /// Decides whether a name is acceptable.
    class Filter {
    public:
        virtual ~Filter() = default;
        /// Answers whether name is acceptable; may replace the message shown
        /// when it is not (an empty message shows no alert). Accepts all here.
        virtual bool accepts(const String& name, String& message);
    };

    /// A request with an optional filter (not owned), a title and a prompt
    /// (empty: the defaults) and the initial name.
    NameRequest(Filter* filter, const String& title, const String& prompt, const String& name);

    /// Runs the dialog the first time; answers the entered name, or the
    /// initial one when the user cancelled.
    const String& getName();
    /// Answers whether the dialog was run and not accepted.
    bool cancelled() const { return wasCancelled; }

private:
    friend class RequestDialog;

    Filter* filter;
    String title;
    String prompt;
    String name;
    bool asked = false;
    bool wasCancelled = false;
};

}  // namespace orvanta
