/*
 * Runs a program in a forked child with redirected streams, gathers its output through two pipes
 * until both close, then reaps it and turns its wait status into one number. The parent closes its
 * copies of the write ends, since end of file cannot arrive while they are open. Polling both
 * pipes together keeps the child from blocking on one while the parent waits on the other.
 * Temporary folders and whole-file reads support the tests that need files.
 */
#include "process.h"

#include "emulator.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

// Makes one successful read per call, because a second could block once the pipe is empty; longer
// output takes further poll rounds. End of file and a read error both clear open.
void drain(int fd, std::string &into, bool &open)
{
    std::array<char, 4096> buffer{};
    ssize_t n = 0;
    do {
        n = ::read(fd, buffer.data(), buffer.size());
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
        open = false;
        return;
    }
    into.append(buffer.data(), static_cast<size_t>(n));
}

// Opens the file as the descriptor `target` and leaves no other descriptor
// open for it.
void open_as(const char *path, int flags, int target)
{
    const int fd = ::open(path, flags);
    // If the target descriptor was free, open may return it directly, and closing it would then
    // undo the redirection.
    if (fd >= 0 && fd != target) {
        ::dup2(fd, target);
        ::close(fd);
    }
}

} // namespace

// The last array entry is not a command word, as run_program drops it too, so a size of 1 means no
// emulator.
bool runs_emulated() { return std::size(kEmulator) > 1; }

RunResult run_program(const std::filesystem::path &program, const RunOptions &options)
{
    // Everything the child needs is made before the fork.
    std::vector<const char *> argv(std::begin(kEmulator), std::end(kEmulator) - 1);
    // The order is emulator words, prefix, program, null. The pointers borrow from options and
    // program, which must stay unchanged until the exec.
    for (const std::string &word : options.prefix) {
        argv.push_back(word.c_str());
    }
    argv.push_back(program.c_str());
    argv.push_back(nullptr);
    const std::string stack_size = std::to_string(options.stack_limit_bytes);
    int out_pipe[2];
    int err_pipe[2];
    if (::pipe(out_pipe) != 0 || ::pipe(err_pipe) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        // Standard input comes first, so that no later open can take fd 1
        // once a closed standard output has freed it.
        open_as("/dev/null", O_RDONLY, STDIN_FILENO);
        switch (options.stdout_to) {
        case Stdout::captured:
            ::dup2(out_pipe[1], STDOUT_FILENO);
            break;
        case Stdout::full_disk:
            open_as("/dev/full", O_WRONLY, STDOUT_FILENO);
            break;
        case Stdout::read_only:
            open_as("/dev/null", O_RDONLY, STDOUT_FILENO);
            break;
        case Stdout::closed:
            ::close(STDOUT_FILENO);
            break;
        case Stdout::broken_pipe: {
            int gone[2];
            // With the read end closed before the program starts, its first write raises SIGPIPE,
            // or fails with EPIPE if the signal is ignored.
            if (::pipe(gone) == 0) {
                ::close(gone[0]);
                ::dup2(gone[1], STDOUT_FILENO);
                ::close(gone[1]);
            }
            break;
        }
        }
        ::signal(SIGPIPE, options.sigpipe_ignored ? SIG_IGN : SIG_DFL);
        ::dup2(err_pipe[1], STDERR_FILENO);
        ::close(out_pipe[0]);
        ::close(out_pipe[1]);
        ::close(err_pipe[0]);
        ::close(err_pipe[1]);
        // The folder changes before the exec, so a relative program path containing a slash is
        // resolved from the new one. Status 126 marks a failed chdir and 127 a failed exec.
        if (!options.cwd.empty() && ::chdir(options.cwd.c_str()) != 0) {
            ::_exit(126);
        }
        for (const auto &[name, value] : options.env) {
            ::setenv(name.c_str(), value.c_str(), 1);
        }
        if (options.stack_limit_bytes > 0) {
            // The hard limit is lowered as well, so an unprivileged program cannot raise its stack
            // limit again.
            const rlimit limit{static_cast<rlim_t>(options.stack_limit_bytes),
                               static_cast<rlim_t>(options.stack_limit_bytes)};
            ::setrlimit(RLIMIT_STACK, &limit);
            // qemu gives the guest a stack of its own size, whatever the limit.
            ::setenv("QEMU_STACK_SIZE", stack_size.c_str(), 1);
        }
        ::execvp(argv[0], const_cast<char *const *>(argv.data()));
        ::_exit(127);
    }
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);

    RunResult result;
    bool out_open = true;
    bool err_open = true;
    while (out_open || err_open) {
        // poll skips negative descriptors; a finished pipe left in the set would be reported ready
        // every time and make the loop spin.
        std::array<pollfd, 2> fds{pollfd{out_open ? out_pipe[0] : -1, POLLIN, 0},
                                  pollfd{err_open ? err_pipe[0] : -1, POLLIN, 0}};
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        // Any event leads to a read, since a hang-up can arrive without POLLIN; the read then
        // returns 0 and ends the stream.
        if (out_open && fds[0].revents != 0) {
            drain(out_pipe[0], result.out, out_open);
        }
        if (err_open && fds[1].revents != 0) {
            drain(err_pipe[0], result.err, err_open);
        }
    }
    ::close(out_pipe[0]);
    ::close(err_pipe[0]);

    int wstatus = 0;
    // Waiting before the pipes are drained could deadlock with a child blocked on a full pipe.
    while (::waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(wstatus)) {
        result.status = WEXITSTATUS(wstatus);
    } else if (WIFSIGNALED(wstatus)) {
        // A child killed by signal 11 gives 139.
        result.status = 128 + WTERMSIG(wstatus);
    }
    return result;
}

TempDir::TempDir()
{
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "strukture-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::write(const std::string &name, const std::string &contents) const
{
    const auto file = path_ / name;
    // The temporary stream closes at the end of this statement, so the contents are flushed before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << contents;
    return file;
}

std::string read_file(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    // An empty file and one that did not open both give an empty string.
    contents << in.rdbuf();
    return contents.str();
}
