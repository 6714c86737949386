/*
 * Answers the game's queue for the Zamrok table: it shows a state at once, animates the step to
 * the next one, and says whether the table already agrees with a state. Drawing goes to the
 * painter and single moves to the animator, while this code decides what must be cleared before
 * either. It also runs the end of a round, with the scores and the celebration of a fifty, and
 * passes scores and outcome on from the match.
 */
#include "games/zamrok/table/zamrok_graphics.h"

#include <QScopeGuard>

#include "core/banners.h"
#include "games/common/cards/table_cards.h"
#include "games/zamrok/rules/zamrok_match.h"
#include "games/zamrok/table/results.h"
#include "games/zamrok/table/zamrok_card.h"
#include "platform/engine/stage.h"
#include "rooms/seat_map.h"
#include "rooms/table_state.h"
#include "ui/audio/audio_manager.h"

namespace tavlo::zamrok {
namespace {

constexpr double dealDelay = 3;
constexpr double offenceDelay = 1.25;
constexpr double moveDelay = 0.75;

constexpr double scoresTime = 3;
constexpr double badgeDelay = 0.2;
constexpr double pauseAfterScores = 0.5;

}  // namespace

ZamrokGraphics::ZamrokGraphics(const TableContext& context)
    : GameTable(context, {.graphics = "Tavlo/Games/Zamrok/ZamrokTable.qml",
                          .properties = {{"tagged", !context.state.Offline()}}}) {}

void ZamrokGraphics::InitializeGraphics() {
    graphics.Set("moves", QVariant::fromValue(&moves));
    graphics.Set("selection", QVariant::fromValue(&selection));
    graphics.Set("ownHand", QVariant::fromValue(&ownHand));
    graphics.Find("meldOptions").Set("classic", ClassicFace(context));
    connect(&pieces, &TablePieces::MeldTapped, &moves, &PlayerMoves::MeldClicked);
    // Connected before the first card is drawn, because a card needs its controller to answer any
    // input.
    connect(&pieces, &TablePieces::CardMade, this,
            [this](const Node& card) { card.Component<ZamrokCard>()->Attach(*this); });
    pieces.StockForDeal();
}

void ZamrokGraphics::ResetGraphics(const Match& clone, bool forceClear) {
    const ZamrokMatch& match = AsZamrok(clone);
    // The pile goes only when forced or when a new deal starts. Otherwise it stays, and the
    // painter adds the top card if it is not there yet.
    ClearGraphics(false, forceClear || match.action == Event::deal);
    painter.Draw(match);
}

Routine ZamrokGraphics::AnimateAction(ShownMatch clone) {
    // The cast shares ownership of the state, which the animation is then given to work from.
    const auto match = std::static_pointer_cast<const ZamrokMatch>(clone);
    if (match->action == Event::deal) {
        // A deal starts from an empty table, so the cards of the last hand and its pile go before
        // anything is animated.
        ClearGraphics(false, true);
        // The deck moves to the middle first, while the first cards are made.
        pieces.StockForDeal();
    }
    return animator.Animate(match);
}

bool ZamrokGraphics::Displays(const Match& clone) const { return painter.Displays(AsZamrok(clone)); }

double ZamrokGraphics::GetDelay(const QString& act) const {
    // A deal gets 3 seconds, an invalid discard 1.25 and any other action 0.75.
    if (act == EventName(Event::deal)) return dealDelay;
    return act == EventName(Event::invalidDiscard) ? offenceDelay : moveDelay;
}

Routine ZamrokGraphics::RoundEndAnimation() {
    // Held here by its own pointer, so the state outlives the queue moving on while the
    // celebration is set up.
    const ShownMatch ended = queue.curAnimMatch();
    // Without a fifty this is an empty celebration, and the clean-up below runs on it all the
    // same.
    const Celebration fifty = AsZamrok(*ended).fifty ? CelebrateFifty(AsZamrok(*ended)) : Celebration();
    // Also when the routine is stopped: a badge that came after the scores had gone would stay on them.
    const auto sweepUp = qScopeGuard([fifty] {
        fifty.badge.Stop();
        fifty.confetti.Destroy();
    });
    co_await scoreboard.ShowFor(scoresTime, true);
    // The guard fires when the routine ends, so the confetti stays through this half second as
    // well.
    co_await WaitSeconds(pauseAfterScores);
}

// Starts the sound and the confetti at once and the badge 0.2 seconds later. The caller owns what
// is returned and has to stop the badge and destroy the confetti.
ZamrokGraphics::Celebration ZamrokGraphics::CelebrateFifty(const ZamrokMatch& ended) {
    context.audio.PlaySound("Fifty");
    return {
        .confetti = context.stage.GetTemplates().Instantiate(
            "Tavlo/Games/Zamrok/FiftyParticles.qml", context.sheetLayer,
            {{"joker", ended.discard == CardId::FreeJoker()}, {"classic", ClassicFace(context)}}),
        .badge = routines.Invoke(
            [this] {
                scoreboard.ShowBadge({"Fifty!", "خمسين!"});
            },
            badgeDelay),
    };
}

void ZamrokGraphics::ClearGraphics(bool anim, bool forceClear) {
    selection.ClearSelection();
    fifty.Close();
    scoreboard.Close();
    // An animated clear takes the pile along even when it is not forced.
    painter.Clear(anim, anim || forceClear);
}

void ZamrokGraphics::ClearTurnGraphics() {
    fifty.Close();
    selection.HideOptions();
    fittings.OfferVote(false);
    // Run at the change of turn, this both shows and withdraws the invitation, as the condition is
    // passed on as it is.
    fittings.InviteDraw(moves.OnTurn() && !moves.HasDrawn());
}

void ZamrokGraphics::OnSettingUpdated(const QString& setting) {
    if (setting == "sorting") ownHand.SortCardsGraphically();
}

void ZamrokGraphics::UpdateScoreboard(const Match& shown) {
    GameTable::UpdateScoreboard(shown);
    // The base class updates the scores first, for everyone; only the player who has just been put
    // out gets the banner.
    if (!JustEliminated(AsZamrok(shown), context.seats.GetRealIndex())) return;
    context.banners.ShowBanner({"You got eliminated!\nYou can enjoy watching the rest of the match",
                                "لقد حرقت!\nيمكنك الاستمرار بمشاهدة باقي المباراة"});
}

ScoreFormat ZamrokGraphics::GetScoreFormat(const Match* live) const {
    // Without a live match there are no rules to read a format from, so the default one is used.
    return live ? FormatOf(AsZamrok(*live)) : ScoreFormat();
}

ScoreSheet ZamrokGraphics::GetScoreSheet(const Match& shown) const { return SheetOf(AsZamrok(shown)); }

MatchOutcome ZamrokGraphics::GetOutcome(const Match& finished) const { return OutcomeOf(AsZamrok(finished)); }

}  // namespace tavlo::zamrok
