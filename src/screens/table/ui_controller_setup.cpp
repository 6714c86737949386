/*
 * Builds the scene, connects its parts and starts it. The constructor lays out the layers and
 * makes the logic and the table, then connects the panels with each other and finally the room's
 * signals with their handlers. Start comes later, as a separate step, and brings the display up to
 * the state that already exists. Most panels are only registered here, with a callback that makes
 * them when they are needed. The shared table state is what the signals report on, and the
 * destructor clears its seats.
 */
#include "screens/table/ui_controller.h"

#include <QQmlComponent>

#include "core/options.h"
#include "rooms/logic_controller.h"
#include "rooms/room_controller.h"
#include "table/game.h"
#include "table/graphics_controller.h"
#include "ui/audio/audio_manager.h"
#include "ui/options/option_binding.h"

namespace tavlo {
namespace {

constexpr double musicDelay = 0.1;

// The argument is the bare file name: "Hud" becomes Tavlo/Screens/Table/Hud.qml.
QString File(const char* name) { return QString("Tavlo/Screens/Table/%1.qml").arg(name); }

// Each panel of TablePanels.qml by its name, and the property that holds its component there.
constexpr std::pair<const char*, const char*> panelComponents[] = {
    {"Pause", "pausePanel"},           {"Options", "optionsPanel"},
    {"Requests", "requestsPanel"},     {"Spectators", "spectatorsPanel"},
    {"Report", "reportPanel"},         {"Rate", "ratePanel"},
    {"PlayerProfile", "profilePanel"}, {"Share", "invitePanel"},
    {"QR Panel", "qrPanel"},           {"Connection Lost", "connectionLostPanel"},
};

}  // namespace

// The modes are read from the services once and stay fixed. If there is no room at this moment,
// online alone decides whether friends can be invited.
UIController::UIController(const ScreenServices& services, const Node& canvas)
    : canvas(canvas),
      context{services, navigation, dialogs},
      online(services.state.online),
      watching(services.state.isWatching),
      invites(online && !(services.state.room && services.state.room->IsTournament())) {
    Build();
    ConnectPanels();
    ConnectRoom();
}

// The body runs before any member is destroyed, so the context can still be used here.
UIController::~UIController() { context.state.ForgetSeats(); }

void UIController::Start() {
    // Connected here and not in the constructor's helpers, with the table as receiver, so the
    // connection ends when the table is destroyed.
    connect(&context.options, &Options::SettingChanged, table.get(), &GraphicsController::OnSettingUpdated);
    mic.chat.Start(online);
    table->Start();
    if (context.state.room) {
        // What happened before the scene was there is no news.
        context.state.oldRoom.reset();
        // OnRoomUpdated returns early for a watcher, so the tags have to be drawn before it.
        if (watching) tags.SetupTags();
        OnRoomUpdated();
        // With oldRoom cleared, OnRoomUpdated returns before it reaches its own call to Note, so
        // the seats at the start are noted here.
        seatHistory.Note();
        // The signal CommUpdated brings only later changes to the chat. What the state already
        // holds has to be handed over once.
        if (online && !context.state.comm.IsNull()) chat.OnCommUpdated(context.state.comm);
    }
    routines.Invoke([this] { context.audio.PlaySound("Music", true); }, musicDelay);
}

// From the bottom up.
void UIController::Build() {
    Templates& templates = context.stage.GetTemplates();
    const QVariantMap self{{"screen", QVariant::fromValue(this)}};
    // The order of these calls sets what covers what: the table's layer lies under Multi and Hud,
    // its sheet layer lies over both, and the panels come on top.
    const Node tableLayer = AddLayer(canvas, {});
    templates.Instantiate(File("Multi"), canvas, self);
    templates.Instantiate(File("Hud"), canvas, self);
    const Node sheetLayer = AddLayer(canvas, {});
    const Node panels = templates.Instantiate(File("TablePanels"), canvas, self);
    for (const auto& [name, property] : panelComponents) {
        // The callback keeps its own copy of the node and a pointer into the constant table above,
        // so it can run long after Build has returned.
        navigation.AddPanel(name, [this, panels, property] {
            auto* component = panels.Get(property).value<QQmlComponent*>();
            // A property without a component gives an empty node, and the test below then leaves
            // it alone.
            const Node panel = component ? Instantiate(*component, panels) : Node();
            if (panel && panel.Name() == "Options") PrepareOptions(panel);
        });
    }
    // HUD is the base that BigBack stops at and that ReturnToMatch goes back to.
    navigation.navigator.ShowPanel("HUD", true);

    // The logic must exist first, because the table is made with it. While makeTable runs, the
    // member table is still null, so a host call made during that time must not reach code that
    // goes through it.
    logic = context.game.makeLogic(context.rooms, context.users);
    table = context.game.makeTable({
        .clock = context.clock,
        .random = context.random,
        .prefs = context.prefs,
        .device = context.device,
        .stage = context.stage,
        .translations = context.translations,
        .banners = context.banners,
        .account = context.account,
        .audio = context.audio,
        .rooms = context.rooms,
        .state = context.state,
        .seats = context.rooms.seats,
        .users = context.users,
        .logic = *logic,
        .host = *this,
        .tableLayer = tableLayer,
        .sheetLayer = sheetLayer,
    });
    // Holds the bare pointer, so it has to be set again if the table is ever replaced. The chat
    // outlives the table when the scene is destroyed and must not ask by then.
    chat.canCommunicate = [table = table.get()] { return table->CanCommunicate(); };
}

void UIController::ConnectPanels() {
    connect(&context.stage, &Stage::BackPressed, this, &UIController::BigBack);
    // A real question ends the special state at the start of the scene. From then on BigBack goes
    // by whether the dialog is open.
    connect(&dialogs.confirmation, &ConfirmationDialog::asked, this, [this] { confirmationShown = false; });
    connect(&tags, &PlayerTags::Redrawn, this, &UIController::OnTagsRedrawn);
    connect(&endMenu, &EndMenu::continueTapped, this, &UIController::ReturnToMatch);

    connect(&endMenu, &EndMenu::profileTapped, &profile, &TableProfile::Open);
    connect(&endMenu.rating, &RatingDialog::profileTapped, &profile, &TableProfile::Open);
    connect(&requests, &JoinRequests::profileTapped, &profile, &TableProfile::Open);
    // A new perspective changes who sits where on the screen, so the tags are set up again and the
    // table's queue is told as well.
    connect(&seats, &SeatActions::perspectiveChanged, this, [this] {
        tags.SetupTags(nullptr, true);
        table->queue.OnMatchUpdated(true);
    });
    connect(&seats, &SeatActions::stoodUp, &pause, &PauseMenu::Resume);
    connect(&suggestions, &SeatSuggestions::playerSeated, &invitations, &TableInvitations::SeatChosen);
    profile.onSubmitReport = [this](const User& user) { report.OnSubmitReport(user); };

    // Four ways of leaving end the voice through CommRights. The microphone is not told here: it
    // closes on VoiceLeft, connected below.
    const auto leaveVoice = [this] { comm.LeaveVoice(true); };
    connect(&pause, &PauseMenu::LeftRoom, this, leaveVoice);
    connect(&seats, &SeatActions::stoodUp, this, leaveVoice);
    connect(&endMenu, &EndMenu::LeftRoom, this, leaveVoice);
    connect(&connection, &ConnectionWatch::StillLost, this, leaveVoice);
    connect(&comm, &CommRights::VoiceLeft, &mic, &TableMicrophone::LeaveAudioFinal);
}

void UIController::ConnectRoom() {
    const TableState* state = &context.state;
    connect(state, &TableState::RoomUpdated, this, &UIController::OnRoomUpdated);
    connect(state, &TableState::MatchUpdated, this, &UIController::OnMatchUpdated);
    connect(state, &TableState::ConnectionLost, &connection, &ConnectionWatch::ShowConnectionLost);
    // The microphone closes at once, rather than when the rejoin is given up.
    connect(state, &TableState::ConnectionLost, &mic, &TableMicrophone::LeaveAudioFinal);
    // Connected after OnRoomUpdated. Qt calls directly connected slots in the order of connection,
    // so the speakers are placed once that handler has dealt with the viewer's perspective.
    connect(state, &TableState::RoomUpdated, &mic.chat, &VoiceChat::RepositionSpeakers);
    connect(state, &TableState::CommUpdated, &chat, &TableChat::OnCommUpdated);
    connect(state, &TableState::RoomUnreadable, this, [this] { dialogs.blocker.SetActive(false); });
}

// The panel "Options", just made.
void UIController::PrepareOptions(const Node& panel) {
    Templates& templates = context.stage.GetTemplates();
    const QString gameOptions = "GameOptions/" + context.game.s->title.projectName();
    // A title without a registered template simply adds nothing. The title's options go in before
    // the recursive pass, so that it starts from a panel which already holds them.
    if (templates.IsRegistered(gameOptions)) templates.Instantiate(gameOptions, panel.FindDescendant("own"));
    PrepareOptionsRecursive(panel);
}

void UIController::FurnishEndPanel(const EndPanelSlots& places) {
    Templates& templates = context.stage.GetTemplates();
    const QVariant menu = QVariant::fromValue(&endMenu);
    // Each seat gets its own item, but all of them share the one endMenu and are told apart by the
    // seat's index.
    for (const Seat seat : allSeats)
        templates.Instantiate(File("EndPlayer"), places.players[seat], {{"menu", menu}, {"seat", seat.Index()}});
    templates.Instantiate(
        File("EndButtons"), places.buttons,
        {{"menu", menu}, {"pause", QVariant::fromValue(&pause)}, {"online", online}, {"watching", watching}});
}

}  // namespace tavlo
