/*
 * Takes pictures of a sheet of controls in English and in Arabic, and fails if a visible text is
 * cut off. A navigator turns the sheet's pages, and each stop passes through Shoot, which looks
 * for truncated texts before it saves the picture. A second test checks that a page at rest asks
 * for no redrawing.
 */
#include <gmock/gmock.h>

#include <QQmlComponent>

#include "core/texts/markup.h"
#include "support/printers.h"
#include "ui/kit/kit_stage.h"
#include "ui/navigation/navigator.h"

namespace tavlo {
namespace {

class SheetTest : public testing::TestWithParam<Language>, protected KitStage {
protected:
    // The members are built before this body runs, so the sheet already exists when the language
    // and the values arrive and has to take them up as changes.
    SheetTest() {
        SetLanguage(GetParam());
        const std::pair<const char*, int> stored[] = {{"music", 30},
                                                      {"sound", 80},
                                                      {"diff", 1},
                                                      {"min_rank", 5},
                                                      {"spectators", 1},
                                                      {"auto_start", 1},
                                                      {"seatingPermissions", 2}};
        for (const auto& [key, value] : stored) prefs.SetInt(key, value);
    }

    void Shoot(const QString& page) {
        EXPECT_THAT(CutOff(sheet.Item()), testing::IsEmpty()) << page.toStdString();
        // The language is part of the name, so the two runs do not overwrite each other's
        // pictures.
        window.SavePicture("kit/" + page + '_' + translations.GetLanguage());
    }

    // Walks the whole item tree. An item without a "truncated" property counts as not truncated,
    // since an invalid QVariant converts to false.
    static QStringList CutOff(const QQuickItem* item) {
        QStringList texts;
        if (item->isVisible() && item->property("truncated").toBool()) texts << item->property("text").toString();
        for (const QQuickItem* child : item->childItems()) texts << CutOff(child);
        return texts;
    }

    QQmlComponent component{&stage.Qml(), QUrl::fromLocalFile(TAVLO_SOURCE "/tests/ui/kit/Sheet.qml")};
    const Node sheet = Instantiate(component, stage.SceneLayer());
    Navigator navigator{time.clock, sheet, "buttons"};
};

TEST_P(SheetTest, DrawsEveryControlWholeAndMirrorsArabic) {
    window.WaitFor("buttons");
    time.Flush();
    Shoot("buttons");
    // The sign of x tells the sides apart: the button lies at a positive x in Arabic and not in
    // English.
    EXPECT_EQ(window.Find("Back").Position().x() > 0, GetParam() == Language::Arabic);

    navigator.Push("options");
    window.WaitFor("options");
    Shoot("options");
    window.Tap("min_rank/dropDown");
    Shoot("drop_down");
    // Choosing an entry closes the list before the sheet moves on to the next page.
    window.Tap("choices/5");

    navigator.Push("lists");
    window.WaitFor("lists");
    Shoot("lists");

    navigator.ShowPanel("dialog");
    banners.ShowBanner(Text{"New join request from %1", "لديك طلب انضمام جديد من %1"}.Arg(markup::Bold("Sam")));
    Shoot("dialog");
}

TEST_P(SheetTest, AStillPageDrawsNothing) {
    time.Wait(3);
    navigator.Push("options");
    time.Wait(3);
    // Drawing the page once more first lets outstanding work finish, so that the count taken next
    // is a fair start for the three idle seconds.
    window.Picture();
    const int drawn = window.RedrawRequests();
    time.Wait(3);
    EXPECT_EQ(window.RedrawRequests(), drawn);
}

INSTANTIATE_TEST_SUITE_P(Languages, SheetTest, testing::Values(Language::English, Language::Arabic));

}  // namespace
}  // namespace tavlo
