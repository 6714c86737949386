#include "platform/device/sleep_inhibitor.h"

#include <QCoreApplication>
#include <QDBusMessage>

namespace tavlo {

SleepInhibitor::SleepInhibitor() : bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "awake")) {
    const QString service = "org.freedesktop.ScreenSaver";
    auto request = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
    bus.send(request << QCoreApplication::applicationName() << "A match is being played");
}

SleepInhibitor::~SleepInhibitor() { QDBusConnection::disconnectFromBus(bus.name()); }

}  // namespace tavlo
