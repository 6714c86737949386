#include "app/main/stop_signals.h"

#include <sys/eventfd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>

namespace tavlo {

void QuitOnStopSignals() {
    // A signal handler may do next to nothing, so it only wakes the event loop.
    static const int wakeUp = eventfd(0, EFD_CLOEXEC);
    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::quit();
    });

    struct sigaction action {};
    action.sa_handler = [](int) { eventfd_write(wakeUp, 1); };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int stop : {SIGINT, SIGTERM}) sigaction(stop, &action, nullptr);
}

}  // namespace tavlo
