#pragma once

// Windows' shell: opening a document or address with the program the desktop
// chooses. The stand-in records every request; it runs the launcher named by
// ORVANTA_OPEN_COMMAND with the document and the parameters, waits for it and
// reports its real outcome, and without that variable starts nothing and
// answers success, so tests and scenarios never open a browser.

#include "host/windows/Window.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Win {

using HINSTANCE = std::intptr_t;

constexpr int SW_SHOWNORMAL = 1;
/// Results of ShellExecuteA up to 32 are failures.
constexpr HINSTANCE SE_ERR_FNF = 2;
constexpr HINSTANCE SE_ERR_ACCESSDENIED = 5;
constexpr HINSTANCE SE_ERR_NOASSOC = 31;

/// Opens file with the verb "open" (other verbs: SE_ERR_NOASSOC); the
/// parameters are split at blanks and passed after the document, the folder
/// is the launcher's working folder. Answers 33 when the launcher ran and
/// succeeded, SE_ERR_FNF when it cannot be started, SE_ERR_NOASSOC when it failed.
HINSTANCE ShellExecuteA(HWND window, const char* verb, const char* file, const char* parameters, const char* folder,
                        int show);

/// The stand-in's record: the documents the shell was asked to open with the
/// verb "open", in order, each followed by a blank and its parameters when it has any.
const std::vector<std::string>& OpenedDocuments();
/// Empties the record.
void ClearOpenedDocuments();

}  // namespace Win
