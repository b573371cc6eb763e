// The level-order loader when reading its file fails in the middle of the
// first line: a FIFO whose writer has sent part of the line and then holds
// it open, and a signal, without SA_RESTART, that interrupts the blocked read.
#include "velmor.h"

#include "leak_check.h"
#include "process.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

void ignore_signal(int) {}

class LevelOrderRead : public LeakChecked {};

TEST_F(LevelOrderRead, FailedReadInTheFirstLineKeepsTheCallersTree)
{
    TempDir dir;
    const auto fifo = dir.path() / "ulaz2.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    struct sigaction interrupt {};
    interrupt.sa_handler = ignore_signal;
    sigemptyset(&interrupt.sa_mask);
    struct sigaction previous {};
    ASSERT_EQ(::sigaction(SIGUSR1, &interrupt, &previous), 0);

    // The writer's open returns once the loader has opened the FIFO, so no
    // signal can fail the open itself. It signals until the loader returns;
    // a loader that never gives up on the read sees the end of the file
    // after two seconds instead, and then builds a tree from the part.
    std::atomic<bool> returned{false};
    const pthread_t loader = ::pthread_self();
    std::thread writer([&] {
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        if (fd < 0) {
            return;
        }
        const char part[] = "[4, 5";
        const bool written = ::write(fd, part, sizeof part - 1) == static_cast<ssize_t>(sizeof part - 1);
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (written && !returned && std::chrono::steady_clock::now() < give_up) {
            ::pthread_kill(loader, SIGUSR1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ::close(fd);
    });

    CvorStabla *koren = novi_cvor_stabla(42);
    ASSERT_NE(koren, nullptr);
    const int result = ucitaj_nesortirano_stablo(fifo.c_str(), &koren);
    returned = true;
    writer.join();
    ::sigaction(SIGUSR1, &previous, nullptr);

    EXPECT_EQ(result, 2);
    ASSERT_NE(koren, nullptr);
    EXPECT_EQ(koren->vrednost, 42);
    EXPECT_EQ(koren->levo, nullptr);
    EXPECT_EQ(koren->desno, nullptr);
    obrisi_stablo(koren);
}

} // namespace
