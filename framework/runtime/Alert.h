#pragma once

// Modal alerts over the host's alert function. An alert has a kind (the
// host's alert type) and a title; shown with a text, it answers the number of
// the button pressed (1, 2 or 3).

#include "foundation/String.h"

#include <cstdint>

namespace orvanta {

/// The base of the alerts.
class Alert {
public:
    /// Host alert types.
    static constexpr std::int32_t ErrorKind = -1;
    static constexpr std::int32_t WarningKind = -2;
    static constexpr std::int32_t NotificationKind = -3;

    /// An alert of the host's alert type kind with title, both as given.
    Alert(std::int32_t kind, const String& title);
    virtual ~Alert();

    /// Shows text with the single button "OK"; answers the button number.
    virtual std::int16_t show(const String& text);

    /// Answers the title.
    const String& getTitle() const { return title; }
    /// Answers the host's alert type.
    std::int32_t getKind() const { return kind; }

protected:
    /// Answers text, or item of the framework's string list when it is empty.
    static String textOrDefault(const String& text, std::int32_t item);
    /// Calls the host's alert function with the texts converted to host text.
    std::int16_t showHost(const String& text, const String& secondText, const String& first, const String& second,
                          const String& third) const;

private:
    String title;
    std::int32_t kind;
};

}  // namespace orvanta
