// Preloaded into a program under test, this notes in a file of its own how late the main thread
// answered a timer, and how many players the waiting room lists. The test names the file through
// TIMER_PROBE_FILE; the program's process id is appended. Each line holds the wall-clock time in
// milliseconds, "late" or "listed", and a number. Once a file of that name followed by ".off"
// exists, the probe stops for good, so that its own timer no longer wakes the program.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

namespace {

using TClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kInterval{10};
constexpr milliseconds kNotedLateness{20};  // what the scheduler alone may cost now and then
constexpr int kTicksPerCount = 5;
constexpr auto kRoomTitle = "Network Battle Wizard";

class TProbe final : public QObject {
public:
    TProbe(const QByteArray& path, QObject* parent)
        : QObject(parent),
          File_(std::fopen(path.constData(), "a"), &std::fclose),
          Off_(path.toStdString() + ".off") {
        Timer_.setTimerType(Qt::PreciseTimer);
        connect(&Timer_, &QTimer::timeout, this, [this] { Tick(); });
        Timer_.start(kInterval);
    }

private:
    void Tick() {
        const TClock::time_point now = TClock::now();
        const auto late = std::chrono::duration_cast<milliseconds>(now - Last_ - kInterval);
        Last_ = now;
        if (late >= kNotedLateness) {
            Note("late", static_cast<int>(late.count()));
        }
        if (++Ticks_ % kTicksPerCount == 0) {
            CountListed();
            if (std::filesystem::exists(Off_)) {
                Timer_.stop();
            }
        }
    }

    // The waiting room's player boxes are captioned while they hold a player.
    void CountListed() {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
            return;
        }
        static const QRegularExpression boxName("^chkbox\\d+$");
        int listed = 0;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || window->windowTitle() != kRoomTitle) {
                continue;
            }
            for (const QCheckBox* box : window->findChildren<QCheckBox*>(boxName)) {
                listed += box->text().isEmpty() ? 0 : 1;
            }
        }
        if (listed != Listed_) {
            Listed_ = listed;
            Note("listed", listed);
        }
    }

    void Note(const char* what, int value) {
        if (File_) {
            const auto wall = std::chrono::duration_cast<milliseconds>(
                std::chrono::system_clock::now().time_since_epoch());
            std::fprintf(File_.get(), "%lld %s %d\n", static_cast<long long>(wall.count()), what,
                         value);
            std::fflush(File_.get());
        }
    }

    std::unique_ptr<std::FILE, decltype(&std::fclose)> File_;
    std::filesystem::path Off_;
    QTimer Timer_;
    TClock::time_point Last_ = TClock::now();
    int Ticks_ = 0;
    int Listed_ = 0;
};

void StartProbe() {
    const QByteArray path = qgetenv("TIMER_PROBE_FILE");
    if (!path.isEmpty()) {
        new TProbe(path + '.' + QByteArray::number(QCoreApplication::applicationPid()),
                   QCoreApplication::instance());
    }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
