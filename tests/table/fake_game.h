/*
 * Puts a table without cards on a real client, so that tests can see what the countdown, the
 * animation queue and the end of a match ask for. OpenFakeTable registers FakeScreen as the "Game"
 * scene, loads it and waits for it. The screen owns the logic and the table and acts as the
 * table's host. Logic, table and screen keep timed or cloned records of their calls, and tests
 * steer them through public fields such as writes, failsNext, teams and outcome.
 */
#pragma once

#include <gmock/gmock.h>

#include <QQmlComponent>

#include "app/client.h"
#include "games/common/game_table.h"
#include "journeys/harness/world.h"
#include "rooms/logic_controller.h"
#include "table/table_host.h"
#include "ui/navigation/navigator.h"

namespace tavlo {

// Notes each turn that the countdown hands it.
struct FakeLogic : LogicController {
    struct Call {
        Duration at;
        Seat seat;
        bool penalty;
    };

    using LogicController::LogicController;
    void CalculateMatchEndAchivs(const Match&) override {}
    // Recorded before playing, so the seat is the one to move at the time of the call even if Play
    // moves the match on. With writes off the turn stays where it is.
    void RobotTurn(bool penalty, int diffOverride) override {
        calls.push_back({context.clock.Now(), state.match->turn, penalty});
        if (writes) Play(penalty, diffOverride);
    }
    // Goes straight to the base class, so the move is neither recorded nor held back by writes.
    // Without the qualifier this would call the override above and recurse.
    void Play(bool penalty = false, int diffOverride = -1) { LogicController::RobotTurn(penalty, diffOverride); }

    std::vector<Call> calls;
    bool writes = true;
};

// A table that draws no cards, and keeps a diary of what it is asked to show.
struct FakeTable : GameTable {
    // These three are in seconds. The countdown tests build their expected times from the first
    // two.
    static constexpr double dealDelay = 2;
    static constexpr double moveDelay = 0.5;
    static constexpr double scoresTime = 3;

    struct Entry {
        Duration at;
        ShownMatch state;
    };

    explicit FakeTable(const TableContext& context) : GameTable(context, {"Tavlo/Table/TableAreas.qml"}) {
        connect(&queue, &AnimationQueue::Drifted, this, [this] { ++drifts; });
    }

    void InitializeGraphics() override {}
    void ResetGraphics(const Match& clone, bool) override {
        // Cloned because the match comes by reference and the record must outlast the call.
        redrawn.push_back({context.clock.Now(), clone.Clone()});
        // A redraw is what brings the display back into step after a failed animation.
        inStep = true;
    }
    // The state is taken by value, so the coroutine holds its own across the wait.
    Routine AnimateAction(ShownMatch clone) override {
        animated.push_back({context.clock.Now(), clone});
        // The exchange clears the flag as it reads it, so one setting fails one animation.
        // Displays then answers false until ResetGraphics runs.
        if (std::exchange(failsNext, false)) {
            inStep = false;
            throw std::runtime_error("The card is missing");
        }
        // 0.25 s, half of what GetDelay allows for an ordinary move, so the animation ends within
        // its delay.
        co_await WaitSeconds(moveDelay / 2);
    }
    bool Displays(const Match&) const override { return inStep; }
    double GetDelay(const QString& act) const override { return act == "deal" ? dealDelay : moveDelay; }
    Routine RoundEndAnimation() override { return scoreboard.ShowFor(scoresTime, true); }
    void ClearGraphics(bool, bool) override { scoreboard.Close(); }

    ScoreFormat GetScoreFormat(const Match* live) const override {
        if (teams) return {TeamSides(), {"Score limit: 25", "حد النقاط: 25"}};
        // Without a live match there are no seats to name, so the list of columns is empty.
        return {live ? SeatSides(*live) : std::vector<Side>(), {"Max score: 51", "حد الاسكور: 51"}};
    }
    ScoreSheet GetScoreSheet(const Match& shown) const override {
        // One row per hand, counted from the first entry of rounds, which must exist. Three hands
        // with four seats give four totals and three rows of four cells, and with teams on each
        // row has a cell per team.
        ScoreSheet sheet{.totals = {}, .rows = std::vector<QStringList>(shown.rounds[0].size())};
        for (const Side& side : GetScoreFormat(&shown).columns) {
            sheet.totals.push_back(side.Sum(shown.scores));
            for (std::size_t hand = 0; hand < sheet.rows.size(); ++hand)
                sheet.rows[hand].append(QString::number(side.PointsIn(shown, hand)));
        }
        return sheet;
    }
    // The match is ignored: the result is whatever the test has put in outcome.
    MatchOutcome GetOutcome(const Match&) const override { return outcome; }

    using GameTable::graphics;
    using GameTable::scoreboard;
    std::vector<Entry> animated;
    std::vector<Entry> redrawn;
    int drifts = 0;
    bool failsNext = false;
    bool inStep = true;
    bool teams = false;
    MatchOutcome outcome;
};

// The least that a table needs round it.
struct FakeScreen : Scene, TableHost {
    // Members are initialised in the order of their declaration, not of this list. The table takes
    // logic and the screen itself, so it has to stay declared after logic, bars and navigator.
    FakeScreen(Client& client, const Node& root)
        : client(client),
          root(root),
          bars(AddLayer(root, "bars")),
          logic(client.rooms),
          navigator(client.given.clock, root, "HUD"),
          table({client.given.clock, client.given.random, client.given.prefs, client.given.device, client.stage,
                 client.translations, client.banners, client.account, client.audio, client.rooms, client.rooms.state,
                 client.rooms.seats, client.users, logic, *this, AddLayer(root, {}), AddLayer(root, {})}) {
        // TimeBar finds a bar by its child index, so the bars are made in order of position and
        // nothing else may go into this layer.
        for (int position = 0; position < seatCount; ++position) Make("Rectangle { property real fill }", bars);
    }

    Node Make(const QString& qml, const Node& parent) const {
        QQmlComponent component(&client.stage.Qml());
        // The two import lines go in front, so a line number in a QML error is two higher than in
        // the given text.
        component.setData(("import QtQuick\nimport Tavlo.Table\n" + qml).toUtf8(), {});
        return Instantiate(component, parent);
    }

    void Start() override { table.Start(); }
    QString TopPanel() const override { return navigator.Top(); }
    void NavigateTo(const QString& destination) override { navigator.Push(destination, destination == "HUD"); }
    void NavigateToSilent(const QString& destination) override { NavigateTo(destination); }
    void NavigateBack() override { navigator.Pop(); }
    void SetupTags(const Match&) override {
        TableState& state = client.rooms.state;
        // Once the room is no longer running, the seats cached last stay in use.
        if (state.room->Running()) state.cachedSeats = state.room->seats;
        table.FormatScoreboard();
    }
    void SetupTagsMini() override {}
    Node TimeBar(int position) const override { return bars.Child(position); }
    void SetRefreshEnabled(bool enabled) override { canRefresh = enabled; }
    void FurnishEndPanel(const EndPanelSlots&) override {}
    void DisplayEndMenu(const Match& finished) override { ends.push_back(finished.Clone()); }
    void StartPlayback() override {}

    Client& client;
    Node root;
    Node bars;
    FakeLogic logic;
    Navigator navigator;
    FakeTable table;
    bool canRefresh = true;
    std::vector<MatchPtr> ends;
};

// Takes the player to a fake table: the online one that they have joined, else a new one against robots.
inline FakeScreen& OpenFakeTable(Player& player) {
    Client& client = player.Game();
    // The factory keeps a reference to the client, which must outlive the registration.
    client.scenes.Register("Game", [&client](const Node& root) { return std::make_unique<FakeScreen>(client, root); });
    client.scenes.LoadScene("Game");
    // The scene has to be active before the next line, which dereferences it.
    player.WaitForScene("Game");
    return *client.scenes.Active<FakeScreen>();
}

}  // namespace tavlo
