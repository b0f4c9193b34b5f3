/*
 * Provides ShellExecuteA on a POSIX host. Each accepted request is recorded in one process-wide
 * list, which OpenedDocuments reads and ClearOpenedDocuments empties. When the environment names
 * an open command, that command is run on the file and waited for. Results follow ShellExecute's
 * convention: a value above 32 is success and smaller values are SE_ERR codes.
 */
#include "host/windows/Shell.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace Win {

namespace {

std::vector<std::string>& openedDocuments()
{
    // A function-local static, so the list is made on first use and every call shares it.
    static std::vector<std::string> opened;
    return opened;
}

}  // namespace

const std::vector<std::string>& OpenedDocuments()
{
    return openedDocuments();
}

void ClearOpenedDocuments()
{
    openedDocuments().clear();
}

HINSTANCE ShellExecuteA(HWND, const char* verb, const char* file, const char* parameters, const char* folder, int)
{
    // A null verb counts as "open"; any other verb is refused before anything is recorded.
    if (verb != nullptr && std::strcmp(verb, "open") != 0)
        return SE_ERR_NOASSOC;
    if (file == nullptr || *file == '\0')
        return SE_ERR_FNF;
    std::string request = file;
    if (parameters != nullptr && *parameters != '\0')
        request += std::string(" ") + parameters;
    // The request is recorded before the command is looked up, so it counts as opened even when
    // the spawn later fails.
    openedDocuments().push_back(request);
    const char* command = std::getenv("ORVANTA_OPEN_COMMAND");
    if (command == nullptr || *command == '\0')
        return 33;
    std::vector<std::string> arguments{command, file};
    if (parameters != nullptr) {
        std::string word;
        // Splits parameters on spaces with no quoting, and runs of spaces give no empty words, so
        // "a  b" adds "a" and "b".
        for (const char* c = parameters;; ++c) {
            if (*c == ' ' || *c == '\0') {
                if (!word.empty())
                    arguments.push_back(word);
                word.clear();
                if (*c == '\0')
                    break;
            } else {
                word += *c;
            }
        }
    }
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (folder != nullptr && *folder != '\0')
        posix_spawn_file_actions_addchdir_np(&actions, folder);
    pid_t child = 0;
    const int spawned = ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return spawned == EACCES ? SE_ERR_ACCESSDENIED : SE_ERR_FNF;
    int status = 0;
    // Retries the wait when a signal interrupts it; any other wait failure reports no association.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return SE_ERR_NOASSOC;
    }
    // Exit status 127 is the usual status of a command that could not be run, so it reads as file
    // not found.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
        return SE_ERR_FNF;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 33 : SE_ERR_NOASSOC;
}

}  // namespace Win
