/*
 * Tests the row model together with the list that shows it, then two other scrolling controls:
 * linked flickables and a page scroller. The fixture owns one model, hands its address to a
 * RowList, and names each row after its key, so that a test can find key 2 as "2". Model changes
 * go in through SetRows or Put, and the results are read from the window after the test clock has
 * moved on.
 */
#include <gmock/gmock.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "support/printers.h"
#include "ui/kit/kit_stage.h"

namespace tavlo {
namespace {

class ListsTest : public testing::Test, protected KitStage {
protected:
    // The base class clears the stage too, but only after this class's members are destroyed.
    // Clearing here takes the list away while the model it points to still exists.
    ~ListsTest() override { stage.Clear(); }

    Node ShowList() {
        return Show(R"(RowList {
            width: 800; height: 400; canRetry: true
            delegate: ListRow {
                id: row
                required property var message
                objectName: message.english
                Label { pair: row.message }
            }
        })",
                    {{"model", QVariant::fromValue<Rows*>(&model)}});
    }

    // The English text is the key itself and serves as the row's object name. The Arabic text is
    // free to change without changing which row it is.
    static BannerRow Row(int key, const QString& arabic = {}) { return {key, {QString::number(key), arabic}}; }

    RowModel<BannerRow> model{&BannerRow::serial};
};

TEST_F(ListsTest, AnyNewListKeepsTheRowsThatItSharesWithTheOld) {
    // Watches the signals and indexes of the model during all the rounds and reports a breach of
    // Qt's model contract as a warning.
    const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    for (int round = 0; round < 300; ++round) {
        // A persistent index follows its row when rows move and gives row -1 once its row is
        // removed. For a repeated key, emplace keeps the first index.
        std::map<qint64, QPersistentModelIndex> before;
        for (int i = 0; i < model.Count(); ++i) before.emplace(model.All()[i].serial, model.index(i));
        // So few keys that some repeat.
        std::vector<BannerRow> next(random.Range(0, 9));
        for (BannerRow& row : next) row = Row(random.Range(0, 12), QString::number(random.Range(0, 3)));

        model.SetRows(next);
        ASSERT_TRUE(std::ranges::equal(model.All(), next, {}, &BannerRow::message, &BannerRow::message));
        // Covers kept and dropped keys alike: for a key that is gone the index gives -1, and
        // IndexOf must agree.
        for (const auto& [key, index] : before) ASSERT_EQ(index.row(), model.IndexOf(key));
    }
}

TEST_F(ListsTest, ShowsItsStatesAndUpdatesARowInPlace) {
    model.SetLoading();
    ShowList();
    EXPECT_TRUE(window.Sees("loading"));
    model.SetFailed();
    time.Wait(0.1);
    EXPECT_TRUE(window.CanTap("failed/retry"));
    model.Clear();
    EXPECT_EQ(window.Text(), "Nothing here yet");

    model.SetRows({Row(1, "أ"), Row(2, "ب")});
    const Node second = window.WaitFor("2");
    // Key 1 leaves, key 3 arrives and key 2 stays with a new Arabic text. The node found earlier
    // must still be the one shown, so the row has to be updated and not rebuilt.
    model.SetRows({Row(2, "ج"), Row(3, "د")});
    SetLanguage(Language::Arabic);
    time.Wait(0.1);
    EXPECT_EQ(window.Find("2"), second);
    EXPECT_EQ(window.Text("2"), "ج");
    EXPECT_FALSE(window.Sees("empty"));
}

TEST_F(ListsTest, ScrollsARowToTheMiddle) {
    for (int key = 0; key < 200; ++key) model.Put(Row(key));
    const Node list = ShowList();
    QMetaObject::invokeMethod(list.Item(), "scrollTo", Q_ARG(QVariant, 150), Q_ARG(QVariant, 0.5));
    time.Wait(0.05);
    // The scroll is gradual: after 0.05 s the row is not in sight yet, and half a second later it
    // has arrived.
    EXPECT_FALSE(window.Sees("150"));
    time.Wait(0.5);
    EXPECT_NEAR(window.WaitFor("150", 0).Position().y(), list.Position().y(), 1);
}

TEST_F(ListsTest, TwoViewsScrollTogether) {
    const Node root = Show(R"(Item {
        Flickable { id: a; objectName: "a"; height: 100; contentHeight: 300 }
        Flickable { id: b; objectName: "b"; height: 100; contentHeight: 500 }
        SyncScroll { scroll: a; otherScroll: b }
        SyncScroll { scroll: b; otherScroll: a }
    })");
    // Positions are matched by share of the way. The first can scroll 300 - 100 = 200 and the
    // second 500 - 100 = 400, so 100 of 200 becomes 200 of 400. The two links point at each other
    // and must settle without driving each other on.
    root.Find("a").Set("contentY", 100);
    EXPECT_EQ(root.Find("b").Get("contentY"), 200);
    root.Find("b").Set("contentY", 400);
    EXPECT_EQ(root.Find("a").Get("contentY"), 200);
}

TEST_F(ListsTest, PagesTurnOneAtATimeAndArabicReadsThemFromTheRight) {
    for (const Language language : {Language::English, Language::Arabic}) {
        SetLanguage(language);
        const Node root = Show(R"(Item {
            anchors.fill: parent
            LayoutMirroring.enabled: Tr.rtl
            LayoutMirroring.childrenInherit: true
            PageScroller {
                objectName: "guide"; anchors.centerIn: parent; width: 600; height: 300; page: 1
                Label { objectName: "0"; text: "One" }
                Label { objectName: "1"; text: "Two" }
                Label { objectName: "2"; text: "Three" }
            }
        })");
        const Node guide = root.Find("guide");
        const QSignalSpy turned(guide.Item(), SIGNAL(turned(int)));
        const auto centred = [&](const char* page) {
            return std::abs(guide.Find(page).Position().x() - guide.Position().x()) < 1;
        };
        // In Arabic the next page lies to the left, so the sign turns both the expected order of
        // the pages and the direction of the swipe: 400 to the left in English, 400 to the right
        // in Arabic.
        const double forward = language == Language::Arabic ? -1 : 1;
        EXPECT_TRUE(centred("1")) << "It starts on its page";
        EXPECT_GT(forward * (guide.Find("2").Position().x() - guide.Find("1").Position().x()), 0);

        // A finger swipes the Arabic pages.
        window.Use(language == Language::Arabic ? TestWindow::Pointer::Finger : TestWindow::Pointer::Mouse);
        window.Press(guide.Find("1"));
        window.DragTo(guide.Position() - QPointF(forward * 400, 0));
        window.Release();
        time.Wait(1);
        EXPECT_TRUE(centred("2"));
        ASSERT_EQ(turned.size(), 1);
        EXPECT_EQ(turned[0][0], 2);

        guide.Set("page", 0);
        time.Wait(1);
        EXPECT_TRUE(centred("0"));
        EXPECT_EQ(turned.size(), 1) << "What it is told to show it does not report";
        // The next language builds a scroller with the same object names, so this one has to go
        // first.
        root.Destroy();
    }
}

}  // namespace
}  // namespace tavlo
