#include "bench/frame/machine.h"

#include <condition_variable>
#include <ctime>
#include <mutex>
#include <thread>

namespace bench {
namespace {

double ProcessorMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

}  // namespace

// Two threads hand a turn to and fro, each waking the other, as the program's threads do; the
// scheduler is free to put them where it would put those.
double MicrosecondsPerWakeUp(const TResults&) {
    constexpr int kRounds = 5000;
    std::mutex mutex;
    std::condition_variable turned;
    bool othersTurn = false;
    const double before = ProcessorMicroseconds();
    std::jthread other([&] {
        for (int round = 0; round < kRounds; ++round) {
            std::unique_lock lock(mutex);
            turned.wait(lock, [&] { return othersTurn; });
            othersTurn = false;
            lock.unlock();
            turned.notify_one();
        }
    });
    for (int round = 0; round < kRounds; ++round) {
        std::unique_lock lock(mutex);
        othersTurn = true;
        lock.unlock();
        turned.notify_one();
        lock.lock();
        turned.wait(lock, [&] { return !othersTurn; });
    }
    other.join();
    return (ProcessorMicroseconds() - before) / (2 * kRounds);
}

TFigure WakeUpPrice() {
    return {.Name = "a thread's wake-up by another",
            .Unit = " us of a core",
            .Measure = MicrosecondsPerWakeUp,
            .Reference = true};
}

}  // namespace bench
