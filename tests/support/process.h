// Runs a program as a child process and captures everything it shows.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct RunResult {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or 128 + signal number
};

// Where the child's standard output goes: a pipe read back into `out`,
// /dev/full, /dev/null opened read-only, nowhere (fd 1 closed), or a pipe
// whose reader has gone.
enum class Stdout { captured, full_disk, read_only, closed, broken_pipe };

struct RunOptions {
    std::filesystem::path cwd;                            // empty: the current folder
    std::vector<std::pair<std::string, std::string>> env; // added to the environment
    long stack_limit_bytes = 0;                           // 0: inherited
    Stdout stdout_to = Stdout::captured;
    std::vector<std::string> prefix;                      // a command that runs the program, e.g. stdbuf -o0
    bool sigpipe_ignored = false;                         // else SIGPIPE has its default action
};

// True when programs run through an emulator (a cross build under qemu).
bool runs_emulated();

RunResult run_program(const std::filesystem::path &program, const RunOptions &options = {});

// A fresh empty folder under the system's temporary folder, removed again
// when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::filesystem::path &path() const { return path_; }
    std::filesystem::path write(const std::string &name, const std::string &contents) const;

private:
    std::filesystem::path path_;
};

std::string read_file(const std::filesystem::path &path);
