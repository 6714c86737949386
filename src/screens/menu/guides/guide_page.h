#pragma once

#include "screens/menu/shell/menu_page.h"

namespace tavlo {

// A paged guide in tabs: "HowTo", which teaches the title's game, or "RatedGuide", on stars and ranks. Each page has a
// title and a text, and a page of "HowTo" may list sections under them. The first and the last page of a tab lead into
// the neighbouring tabs. The words are the text table's.
class GuidePage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(QString headingId READ HeadingId CONSTANT)
    Q_PROPERTY(QStringList tabs READ Tabs CONSTANT)
    Q_PROPERTY(int tab READ Tab NOTIFY changed)
    Q_PROPERTY(int page READ CurrentPage NOTIFY changed)
    Q_PROPERTY(int pageCount READ PageCount NOTIFY changed)
    Q_PROPERTY(QString titleId READ TitleId NOTIFY changed)
    Q_PROPERTY(QString textId READ TextId NOTIFY changed)
    // Each {titleId, descriptionId}.
    Q_PROPERTY(QVariantList sections READ Sections NOTIFY changed)
    // Text ids of the neighbouring tabs that this page leads to; empty where it leads nowhere.
    Q_PROPERTY(QString prevTab READ PrevTab NOTIFY changed)
    Q_PROPERTY(QString nextTab READ NextTab NOTIFY changed)
    // On the page about ranks: each {letter, stars, multiplier, loss}.
    Q_PROPERTY(QVariantList ranks READ Ranks CONSTANT)
    Q_PROPERTY(bool showsRanks READ ShowsRanks NOTIFY changed)

public:
    enum class Kind { HowTo, Rated };

    GuidePage(MenuShell& shell, Kind kind);

    void OnOpened() override { OnPageChanged(page); }

    Q_INVOKABLE void NavigateTab(int tab);
    Q_INVOKABLE void OnPageChanged(int page);
    Q_INVOKABLE void GoToPrevTab();
    Q_INVOKABLE void GoToNextTab();

signals:
    void changed();

private:
    QString HeadingId() const { return kind == Kind::HowTo ? "how_to_play" : "rated_guide"; }
    bool ShowsRanks() const { return kind == Kind::Rated && tab == tabNames.size() - 1 && page == PageCount() - 1; }
    QStringList Tabs() const { return tabNames; }
    int Tab() const { return tab; }
    int CurrentPage() const { return page; }
    int PageCount() const { return lengths.value(tab); }
    QString TitleId() const;
    QString TextId() const;
    QVariantList Sections() const;
    QString PrevTab() const;
    QString NextTab() const;
    QVariantList Ranks() const;

    // The number of text keys that begin so.
    int KeysStarting(const QString& prefix) const;
    // The page counted across the tabs.
    int PageAcrossTabs() const;

    const Kind kind;
    QStringList tabNames;
    QList<int> lengths;
    int tab = 0;
    int page = 0;
};

}  // namespace tavlo
