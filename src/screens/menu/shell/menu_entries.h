#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <functional>
#include <vector>

#include "ui/lists/row_model.h"

namespace tavlo {

class MenuNavigation;
class Prefs;

enum class MenuPlace {
    Bar,     // The foot of "Main".
    Online,  // The first of these is the brass one.
    Extra,
    Links,  // The small buttons at the foot of "Extra".
};

// A button that a page puts on one of the hubs.
struct MenuEntry {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString captionId MEMBER captionId)
    Q_PROPERTY(QString hintId MEMBER hintId)
    Q_PROPERTY(QString glyph MEMBER glyph)
    Q_PROPERTY(int unread MEMBER unread)
    Q_PROPERTY(bool isNew MEMBER isNew)
    Q_PROPERTY(bool lit MEMBER lit)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(bool enabled MEMBER enabled)

public:
    MenuPlace place = MenuPlace::Extra;
    // The lower comes first.
    int order = 0;
    // The button's objectName, and the panel that it opens unless it has an action.
    QString name;
    QString captionId;
    QString hintId = {};
    // A Material icon's name.
    QString glyph;
    std::function<void()> action = {};
    // Wears a marker until its panel has been opened once on this installation.
    bool isNew = false;
    int unread = 0;
    // Stands out on the bar.
    bool lit = false;
    bool shown = true;
    // A few words on the button, such as how long it stays shut.
    QString note = {};
    bool enabled = true;
};

// The buttons of "Main", "Online" and "Extra", so that the hubs need not know the pages behind them.
class MenuEntries : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its entries")
    Q_PROPERTY(tavlo::Rows* bar READ Bar CONSTANT)
    Q_PROPERTY(tavlo::Rows* online READ Online CONSTANT)
    Q_PROPERTY(tavlo::Rows* extra READ Extra CONSTANT)
    Q_PROPERTY(tavlo::Rows* links READ Links CONSTANT)

public:
    MenuEntries(Prefs& prefs, MenuNavigation& navigation);

    void Add(MenuEntry entry);
    // entries.Change("Friends", [&](MenuEntry& entry) { entry.unread = count; });
    void Change(const QString& name, const std::function<void(MenuEntry&)>& change);

    Q_INVOKABLE void Activate(const QString& name);

private:
    Rows* Bar() { return &bar; }
    Rows* Online() { return &online; }
    Rows* Extra() { return &extra; }
    Rows* Links() { return &links; }

    void MarkViewed(const QString& panelName);
    void Publish();
    std::vector<MenuEntry> ShownAt(MenuPlace place) const;

    Prefs& prefs;
    MenuNavigation& navigation;
    std::vector<MenuEntry> entries;
    RowModel<MenuEntry> bar{&MenuEntry::name};
    RowModel<MenuEntry> online{&MenuEntry::name};
    RowModel<MenuEntry> extra{&MenuEntry::name};
    RowModel<MenuEntry> links{&MenuEntry::name};
};

}  // namespace tavlo
