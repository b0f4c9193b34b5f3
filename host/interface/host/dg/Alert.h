#pragma once

// The host dialog library's modal alert. The stand-in shows nothing: each
// alert takes its answer from a script (1, the first button, when the script
// is empty) and is recorded so that tests and scenarios can read it back.

#include "host/gsroot/UniString.h"

#include <cstdint>
#include <string>
#include <vector>

/// Alert types: error, warning, notification.
constexpr std::int16_t DG_ERROR = -1;
constexpr std::int16_t DG_WARNING = -2;
constexpr std::int16_t DG_INFORMATION = -3;

/// Shows a modal alert of type with a title, a text, a second text and up to
/// three buttons (an empty text: no such button); answers the number of the
/// button pressed, 1 to 3.
std::int16_t DGAlert(std::int16_t type, const GS::UniString& title, const GS::UniString& text,
                     const GS::UniString& secondText, const GS::UniString& button1, const GS::UniString& button2,
                     const GS::UniString& button3);

namespace DG {

/// One alert as it was shown, texts in UTF-8.
struct AlertRecord {
    std::int16_t type = 0;
    std::string title;
    std::string text;
    std::string secondText;
    std::string buttons[3];
    std::int16_t answer = 0;
};

/// The script and record of alerts, for tests and scenarios.
class AlertScript {
public:
    /// Queues the answer of a coming alert (answers are used in order).
    static void PushAnswer(std::int16_t answer);
    /// Answers every alert shown since the last Clear, oldest first.
    static const std::vector<AlertRecord>& GetRecords();
    /// Forgets the recorded alerts and the queued answers.
    static void Clear();
    /// Also writes every alert to standard output when on.
    static void SetEcho(bool on);
};

}  // namespace DG
