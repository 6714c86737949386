#pragma once

#include "screens/menu/shell/menu_page.h"

namespace tavlo {

// A paged guide in tabs: "HowTo", which teaches the title's game, or "RatedGuide", on stars and ranks. Each page has a
// title and a text, and a page of "HowTo" may list sections under them and has a picture, from the title's template
// "Tutorials/", in the state named after its tab and page. The first and the last page of a tab lead into the
// neighbouring tabs. The words are the text table's.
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
    // The pages of the tab shown, each {textId, sections, ranks}: a section is {titleId, descriptionId}, and `ranks`
    // marks the page that lists the ranks.
    Q_PROPERTY(QVariantList pages READ Pages NOTIFY tabChanged)
    // Text ids of the neighbouring tabs that this page leads to; empty where it leads nowhere.
    Q_PROPERTY(QString prevTab READ PrevTab NOTIFY changed)
    Q_PROPERTY(QString nextTab READ NextTab NOTIFY changed)
    // On the page about ranks: each {letter, stars, multiplier, loss}.
    Q_PROPERTY(QVariantList ranks READ Ranks CONSTANT)
    // "HowTo" has a picture beside its pages.
    Q_PROPERTY(bool illustrated READ Illustrated CONSTANT)

public:
    enum class Kind { HowTo, Rated };

    GuidePage(MenuShell& shell, Kind kind);

    void OnOpened() override { OnPageChanged(page); }

    // Shows a tab on the page that the last way into it chose: its first, unless "prev_tab" led to its last.
    Q_INVOKABLE void NavigateTab(int tab);
    Q_INVOKABLE void OnPageChanged(int page);
    Q_INVOKABLE void GoToPrevTab();
    Q_INVOKABLE void GoToNextTab();

signals:
    void changed();
    void tabChanged();

private:
    QString PanelName() const { return kind == Kind::HowTo ? "HowTo" : "RatedGuide"; }
    QString HeadingId() const { return kind == Kind::HowTo ? "how_to_play" : "rated_guide"; }
    bool Illustrated() const { return kind == Kind::HowTo; }
    QStringList Tabs() const { return tabNames; }
    int Tab() const { return tab; }
    int CurrentPage() const { return page; }
    int PageCount() const { return lengths.value(tab); }
    QString TitleId() const;
    QVariantList Pages() const;
    QVariantList Sections(int shown) const;
    QString PrevTab() const;
    QString NextTab() const;
    QVariantList Ranks() const;

    // The number of text keys that begin so.
    int KeysStarting(const QString& prefix) const;
    // The page counted across the tabs.
    int PageAcrossTabs(int shown) const;
    // Sets the picture to the page shown, making it the first time.
    void Illustrate();

    const Kind kind;
    QStringList tabNames;
    QList<int> lengths;
    QList<int> startingPages;
    Node art;
    int tab = 0;
    int page = 0;
};

}  // namespace tavlo
