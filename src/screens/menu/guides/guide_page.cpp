/*
 * Drives a guide of tabs and pages, in one of two kinds fixed at construction. HowTo finds its
 * tabs by counting keys in the text table, while Rated takes them from the constants below. The
 * current tab and page are the shared state: the navigation methods clamp them, signal the change
 * and update the art, and the getters derive text ids and neighbouring tabs from them. Stepping
 * over a tab's edge first sets its entry in startingPages, which NavigateTab then reads.
 */
#include "screens/menu/guides/guide_page.h"

#include <numeric>

#include "core/ranks.h"
#include "core/s.h"
#include "core/texts/translations.h"
#include "screens/menu/shell/menu_shell.h"

namespace tavlo {
namespace {

// Rated text ids number the pages through all tabs, here from 0 to 7, so a tab put in the middle
// shifts the ids of the pages after it.
constexpr std::array ratedTabs{"overview", "timers", "matchmaking", "elo"};
constexpr int ratedPagesPerTab = 2;

}  // namespace

GuidePage::GuidePage(MenuShell& shell, Kind kind)
    : MenuPage(shell, kind == Kind::HowTo ? "HowTo" : "RatedGuide", "GuidePanel.qml"), kind(kind) {
    if (kind == Kind::HowTo) {
        // Tabs are tried from 0 until one has no keys, so a gap in the numbers ends the guide. The
        // keys tut_page_0_0, tut_page_0_1 and tut_page_1_0 give two tabs, of 2 pages and 1. The
        // closing underscore keeps tab 1 from counting the keys of tab 10.
        for (int t = 0; KeysStarting(QString("tut_page_%1_").arg(t)) > 0; ++t) {
            tabNames << QString("tut_tab_%1").arg(t);
            lengths << KeysStarting(QString("tut_page_%1_").arg(t));
        }
    } else {
        for (const char* name : ratedTabs) {
            tabNames << name;
            lengths << ratedPagesPerTab;
        }
    }
    startingPages.fill(0, tabNames.size());
    // The tabs are counted just once, above, so the texts must be loaded before the page is built
    // for the entry to be shown.
    shell.entries.Add({.place = MenuPlace::Extra,
                       .order = kind == Kind::HowTo ? 10 : 20,
                       .name = kind == Kind::HowTo ? "HowTo" : "RatedGuide",
                       .captionId = kind == Kind::HowTo ? "how_to_play" : "rated_guide",
                       .hintId = kind == Kind::HowTo ? "how_to_play_hint" : "rated_guide_hint",
                       .glyph = kind == Kind::HowTo ? "school" : "military_tech",
                       .shown = !tabNames.isEmpty()});
}

void GuidePage::NavigateTab(int shown) {
    if (tabNames.isEmpty()) return;
    tab = std::clamp(shown, 0, static_cast<int>(tabNames.size()) - 1);
    // The tab opens on its stored starting page, which stays in force until a step into that tab
    // sets another.
    page = std::clamp(startingPages.at(tab), 0, std::max(0, PageCount() - 1));
    emit tabChanged();
    emit changed();
    Illustrate();
}

void GuidePage::OnPageChanged(int shown) {
    // In a tab of 2 pages, a request for page 5 ends on page 1; in a tab without pages the result
    // is 0.
    page = std::clamp(shown, 0, std::max(0, PageCount() - 1));
    emit changed();
    Illustrate();
}

void GuidePage::GoToPrevTab() {
    // PrevTab is empty on the first tab and past a tab's first page, so this also keeps tab - 1 in
    // range.
    if (PrevTab().isEmpty()) return;
    // Going back continues on the last page of the tab before: page 2 if it has 3.
    startingPages[tab - 1] = lengths.at(tab - 1) - 1;
    NavigateTab(tab - 1);
}

void GuidePage::GoToNextTab() {
    if (NextTab().isEmpty()) return;
    // Overwrites the last page that an earlier step back may have stored for this tab.
    startingPages[tab + 1] = 0;
    NavigateTab(tab + 1);
}

void GuidePage::Illustrate() {
    if (kind != Kind::HowTo || tabNames.isEmpty()) return;
    // The art is embedded when first needed and then reused for every page.
    if (!art) art = EmbedTitleTemplate("Tutorials/", shell.canvas.Find(PanelName() + "/guide/art"));
    art.Trigger("Default");
    // The name joins tab and page: tut_tab_1_0 is the first page of the second tab.
    art.Trigger(QString("%1_%2").arg(tabNames.at(tab)).arg(page));
}

QString GuidePage::TitleId() const {
    if (kind == Kind::Rated) return QString("elo_guide_%1").arg(PageAcrossTabs(page));
    return QString("tut_page_%1_%2").arg(tab).arg(page);
}

QVariantList GuidePage::Pages() const {
    QVariantList pages;
    for (int shown = 0; shown < PageCount(); ++shown) {
        const QString textId = kind == Kind::Rated ? QString("elo_guide_text_%1").arg(PageAcrossTabs(shown))
                                                   : QString("tut_text_%1_%2").arg(tab).arg(shown);
        // Just the very last page of the rated guide carries the table of ranks.
        const bool ranks = kind == Kind::Rated && tab == tabNames.size() - 1 && shown == PageCount() - 1;
        pages.append(QVariantMap{{"textId", textId}, {"sections", Sections(shown)}, {"ranks", ranks}});
    }
    return pages;
}

QVariantList GuidePage::Sections(int shown) const {
    QVariantList sections;
    if (kind == Kind::Rated) return sections;
    // Section keys keep the title's prefix in the text table.
    const QString title = context.s.title.projectName().toLower() + "_tut_MultiSubs_Title_";
    const QString description = context.s.title.projectName().toLower() + "_tut_MultiSubs_Description_";
    const QString place = QString("%1_%2_").arg(tab).arg(shown);
    // The titles alone are counted, and each description is expected under the number of its
    // title. Numbers must run from 0 without gaps, as the loop builds the ids from the count.
    const int count = KeysStarting(title + place);
    for (int i = 0; i < count; ++i) {
        sections.append(QVariantMap{{"titleId", title + place + QString::number(i)},
                                    {"descriptionId", description + place + QString::number(i)}});
    }
    return sections;
}

QString GuidePage::PrevTab() const { return page == 0 && tab > 0 ? tabNames.at(tab - 1) : QString(); }

QString GuidePage::NextTab() const {
    // The name is given on a tab's last page and is empty elsewhere. The comparison with >= also
    // lets the reader leave a tab that has no pages.
    return page + 1 >= PageCount() && tab + 1 < tabNames.size() ? tabNames.at(tab + 1) : QString();
}

QVariantList GuidePage::Ranks() const {
    QVariantList ranks;
    // The loop needs a reference, because the lowest rank is recognised by its address. For the
    // others starsAbove is still outside the rank: with 99 there, it begins at 100 stars.
    for (const PlayerRank& rank : allRanks) {
        // Every player starts in the lowest rank, with no stars at all.
        const qint64 from = &rank == &allRanks.front() ? 0 : rank.starsAbove + 1;
        ranks.append(QVariantMap{{"letter", rank.letter.toString()},
                                 {"from", from},
                                 {"multiplier", rank.multiplier * score_multiplier},
                                 {"loss", rank.multiplier * rank.lossFactor}});
    }
    return ranks;
}

int GuidePage::KeysStarting(const QString& prefix) const {
    const TextTable& fields = context.translations.Fields();
    return static_cast<int>(std::ranges::count_if(fields.keyBegin(), fields.keyEnd(),
                                                  [&](const QString& key) { return key.startsWith(prefix); }));
}

int GuidePage::PageAcrossTabs(int shown) const {
    // Adds up the lengths of the tabs before the current one. With 2 pages in each, page 1 of tab
    // 2 is 2 + 2 + 1 = 5.
    return std::accumulate(lengths.begin(), lengths.begin() + tab, 0) + shown;
}

}  // namespace tavlo
