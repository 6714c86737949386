#pragma once

#include <QObject>
#include <QVariant>

#include "platform/engine/services.h"

namespace tavlo {

class Translations;

// What the kit's labels need of C++. Panels go through Tr, whose answers follow the language.
class Words : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int language READ LanguageCode NOTIFY languageChanged)
    Q_PROPERTY(bool rtl READ IsRtl NOTIFY languageChanged)

public:
    explicit Words(const Translations& translations);
    static Words* create(QQmlEngine* engine, QJSEngine*) { return Provided<Words>(engine); }

    Q_INVOKABLE QString GetText(const QString& id) const;
    // These two take a bilingual Text or a string.
    Q_INVOKABLE QString Pick(const QVariant& pair) const;
    Q_INVOKABLE QString GetChoice(const QVariant& entry) const;

    Q_INVOKABLE QString Capitalize(const QString& text, bool capAll, bool capFirstWord, bool capStarts) const;
    Q_INVOKABLE QString Grouped(int number) const;
    // A figure in the order that English gives it, in either language (figures.h).
    Q_INVOKABLE QString Figure(const QString& figure) const;
    Q_INVOKABLE bool HasRightToLeft(const QString& text) const;
    Q_INVOKABLE QString Render(const QString& markup, bool rtl) const;
    Q_INVOKABLE QString RenderSprite(const QString& name) const;

signals:
    void languageChanged();

private:
    int LanguageCode() const;
    bool IsRtl() const;

    const Translations& translations;
};

}  // namespace tavlo
