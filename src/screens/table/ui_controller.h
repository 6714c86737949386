/*
 * Declares the scene object that holds the panels as plain members and the table behind a pointer.
 * QML reaches the panels through constant properties, while the table calls back through the
 * TableHost overrides, many of which only pass the call on to a panel. The panels share one
 * ScreenContext, and through it the same table state. The order of the members is part of the
 * design: they are constructed from top to bottom and destroyed in reverse, and several take
 * earlier ones as arguments.
 */
#pragma once

#include "platform/engine/scenes.h"
#include "platform/engine/stage.h"
#include "screens/shared/dialogs/dialogs.h"
#include "screens/table/chat/table_chat.h"
#include "screens/table/connection/connection_watch.h"
#include "screens/table/end/end_menu.h"
#include "screens/table/invite/table_invitations.h"
#include "screens/table/pause/pause_menu.h"
#include "screens/table/pause/table_settings.h"
#include "screens/table/playback/playback.h"
#include "screens/table/room/comm_rights.h"
#include "screens/table/room/join_requests.h"
#include "screens/table/room/match_start.h"
#include "screens/table/room/seat_history.h"
#include "screens/table/room/table_profile.h"
#include "screens/table/screen_context.h"
#include "screens/table/seats/report_form.h"
#include "screens/table/seats/seat_actions.h"
#include "screens/table/seats/seat_suggestions.h"
#include "screens/table/seats/spectator_list.h"
#include "screens/table/table_navigation.h"
#include "screens/table/tags/player_tags.h"
#include "screens/table/voice/table_microphone.h"
#include "table/table_host.h"

namespace tavlo {

// A declaration is enough for the two unique_ptr members as long as the constructor and the
// destructor are defined where both classes are complete, so neither may move into this header.
class GraphicsController;
class LogicController;

// The scene "Game": the title's table, and all that surrounds it. It owns the panels, and stands between them, the
// room and the table. A panel joins as a member and a property here, and an item in TablePanels.qml or Multi.qml; those
// of TablePanels.qml are made when first opened.
class UIController : public QObject, public Scene, public TableHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It is the scene")
    // A scene keeps its mode: another table is another scene.
    Q_PROPERTY(bool online MEMBER online CONSTANT)
    Q_PROPERTY(bool watching MEMBER watching CONSTANT)
    // Friends are invited to any online table but a tournament's.
    Q_PROPERTY(bool invites MEMBER invites CONSTANT)
    Q_PROPERTY(bool canRefresh MEMBER canRefresh NOTIFY canRefreshChanged)
    Q_PROPERTY(tavlo::TableNavigation* navigation READ GetNavigation CONSTANT)
    Q_PROPERTY(tavlo::PlayerTags* tags READ GetTags CONSTANT)
    Q_PROPERTY(tavlo::PauseMenu* pause READ GetPause CONSTANT)
    Q_PROPERTY(tavlo::TableSettings* settings READ GetSettings CONSTANT)
    Q_PROPERTY(tavlo::CommRights* comm READ GetComm CONSTANT)
    Q_PROPERTY(tavlo::TableChat* chat READ GetChat CONSTANT)
    Q_PROPERTY(tavlo::SeatActions* seats READ GetSeats CONSTANT)
    Q_PROPERTY(tavlo::SeatSuggestions* suggestions READ GetSuggestions CONSTANT)
    Q_PROPERTY(tavlo::SpectatorList* spectators READ GetSpectators CONSTANT)
    Q_PROPERTY(tavlo::ReportForm* report READ GetReport CONSTANT)
    Q_PROPERTY(tavlo::JoinRequests* requests READ GetRequests CONSTANT)
    Q_PROPERTY(tavlo::MatchStart* matchStart READ GetMatchStart CONSTANT)
    Q_PROPERTY(tavlo::ConnectionWatch* connection READ GetConnection CONSTANT)
    Q_PROPERTY(tavlo::RatingDialog* rating READ GetRating CONSTANT)
    Q_PROPERTY(tavlo::ProfileCard* card READ GetCard CONSTANT)
    Q_PROPERTY(tavlo::StarCounter* stars READ GetStars CONSTANT)
    Q_PROPERTY(tavlo::TableMicrophone* mic READ GetMic CONSTANT)
    Q_PROPERTY(tavlo::TableInvitations* invitations READ GetInvitations CONSTANT)
    Q_PROPERTY(tavlo::Playback* playback READ GetPlayback CONSTANT)

public:
    UIController(const ScreenServices& services, const Node& canvas);
    ~UIController() override;

    void Start() override;
    // Brings the display back in line with the room.
    Q_INVOKABLE void Refresh();

    // The navigator's top panel is what BigBack compares with HUD to tell whether there is a panel
    // to go back from.
    QString TopPanel() const override { return navigation.navigator.Top(); }
    void NavigateTo(const QString& destination) override { navigation.NavigateTo(destination); }
    void NavigateToSilent(const QString& destination) override { navigation.NavigateToSilent(destination); }
    void NavigateBack() override { navigation.NavigateBack(); }
    // The table names the match to show, so this goes to ShowState and not to the panel's own
    // SetupTags, which the room handlers call.
    void SetupTags(const Match& shown) override { tags.ShowState(shown); }
    void SetupTagsMini() override { tags.SetupTagsMini(); }
    Node TimeBar(int position) const override;
    void SetRefreshEnabled(bool enabled) override;
    void FurnishEndPanel(const EndPanelSlots& places) override;
    void DisplayEndMenu(const Match& finished) override;
    void StartPlayback() override { playback.StartPlayback(); }

    const Node canvas;
    // Must stay ahead of the panels, which are constructed from it. It is itself given navigation
    // and dialogs before they are constructed, so nothing may use those two through it until their
    // own lines have run. Being const does not freeze what it refers to: Refresh and
    // DisplayEndMenu change the state through it.
    const ScreenContext context;
    TableNavigation navigation{context.clock, canvas, context.audio};
    Dialogs dialogs{context.stage.GetTemplates(), navigation.navigator, canvas, context.account};

    // Stays above seats and report, which are given the profile and its card. For the same reason
    // tags comes before seats, and comm before chat.
    TableProfile profile{context};
    PlayerTags tags{context};
    SeatActions seats{context, tags, profile};
    SeatSuggestions suggestions{context};
    SpectatorList spectators{context};
    ReportForm report{context, profile.card};
    PauseMenu pause{context};
    TableSettings settings{context};
    CommRights comm{context};
    TableChat chat{context, comm};
    JoinRequests requests{context};
    MatchStart matchStart{context};
    ConnectionWatch connection{context};
    EndMenu endMenu{context};
    TableMicrophone mic{context, canvas};
    TableInvitations invitations{context};
    // Receives the pointer object itself, which is constructed after this member and filled by
    // Build. Playback's constructor must therefore not look into it.
    Playback playback{context, table};

    // Made last, since the table calls on the panels.
    std::unique_ptr<LogicController> logic;
    // Declared after logic, so that it is destroyed first: Build makes the table with both the
    // logic and this object as its host. It is null until Build has assigned it.
    std::unique_ptr<GraphicsController> table;

signals:
    void canRefreshChanged();

private:
    // These pointers lead into the scene object itself, so they never change during its life and
    // end with it. That is what lets the properties be CONSTANT.
    TableNavigation* GetNavigation() { return &navigation; }
    PlayerTags* GetTags() { return &tags; }
    PauseMenu* GetPause() { return &pause; }
    TableSettings* GetSettings() { return &settings; }
    CommRights* GetComm() { return &comm; }
    TableChat* GetChat() { return &chat; }
    SeatActions* GetSeats() { return &seats; }
    SeatSuggestions* GetSuggestions() { return &suggestions; }
    SpectatorList* GetSpectators() { return &spectators; }
    ReportForm* GetReport() { return &report; }
    JoinRequests* GetRequests() { return &requests; }
    MatchStart* GetMatchStart() { return &matchStart; }
    ConnectionWatch* GetConnection() { return &connection; }
    // The rating dialog, the profile card and the star counter are parts of endMenu and profile,
    // and live exactly as long as those do.
    RatingDialog* GetRating() { return &endMenu.rating; }
    ProfileCard* GetCard() { return &profile.card; }
    StarCounter* GetStars() { return &endMenu.stars; }
    TableMicrophone* GetMic() { return &mic; }
    TableInvitations* GetInvitations() { return &invitations; }
    Playback* GetPlayback() { return &playback; }

    void Build();
    void ConnectPanels();
    void ConnectRoom();
    void PrepareOptions(const Node& panel);

    void OnRoomUpdated();
    void OnMatchUpdated();
    void OnRoomSettingsUpdated();
    void OnTagsRedrawn();
    void BigBack();
    void ReturnToMatch();

    // The three modes are constructed after the panels, so no panel's constructor may read them.
    // The value of invites is worked out from online, so it has to stay below it.
    const bool online;
    const bool watching;
    const bool invites;
    bool canRefresh = true;
    // A confirmation counts as open until the first back action, which therefore does nothing else.
    bool confirmationShown = true;
    SeatHistory seatHistory{context.state};
    // As the last member it is destroyed first, before the panels and the context that a routine's
    // callback may use.
    Routines routines{context.clock};
};

}  // namespace tavlo
