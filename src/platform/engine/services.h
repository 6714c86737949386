#pragma once

#include <QQmlEngine>

// Each client has a QML engine of its own, and what its QML may reach from anywhere (the language, the sounds, the
// preferences) hangs on that engine. To make such a service a QML singleton, give the class
//
//     QML_ELEMENT
//     QML_SINGLETON
//     static Sounds* create(QQmlEngine* engine, QJSEngine*) { return Provided<Sounds>(engine); }
//
// and no default constructor, which Qt would call instead.

namespace tavlo {

// The service must outlive the engine's items. The engine never owns it.
template <typename Service>
void Provide(QQmlEngine& engine, Service& service) {
    QQmlEngine::setObjectOwnership(&service, QQmlEngine::CppOwnership);
    engine.setProperty(Service::staticMetaObject.className(), QVariant::fromValue<QObject*>(&service));
}

// Null when none was provided.
template <typename Service>
Service* Provided(const QQmlEngine* engine) {
    if (!engine) return nullptr;
    return qobject_cast<Service*>(qvariant_cast<QObject*>(engine->property(Service::staticMetaObject.className())));
}

// For a C++ type that QML creates, from classBegin or componentComplete on.
template <typename Service>
Service* ProvidedFor(const QObject* object) {
    return Provided<Service>(qmlEngine(object));
}

}  // namespace tavlo
