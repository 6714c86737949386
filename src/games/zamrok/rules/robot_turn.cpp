/*
 * Plays a whole turn for a seat, either as a robot or in place of a player. TurnBuilder applies
 * each action to the turn and reads the resulting state through `match` before it chooses the
 * next. A robot draws, lays melds, adds single cards to the table and discards; a substitute only
 * draws if needed and discards. While voting is open, either of them just votes. Both first take
 * back an uncommitted opening, and put back an unused taken discard before the final one.
 */
#include "games/zamrok/rules/robot_turn.h"

#include "games/zamrok/rules/actions.h"
#include "games/zamrok/rules/arrangements.h"
#include "games/zamrok/rules/legality.h"
#include "games/zamrok/rules/zamrok_match.h"
#include "platform/base/log.h"

namespace tavlo::zamrok {
namespace {

// Builds a turn action by action, each decided on the state that the last one left.
class TurnBuilder {
public:
    // `match` refers to the state inside `turn`, so every Apply shows through it at once. `turn`
    // must stay declared before `match`, as members are initialised in that order.
    TurnBuilder(const ZamrokMatch& before, Difficulty difficulty, Random& random)
        : turn(before), match(static_cast<const ZamrokMatch&>(*turn.after)), ai(difficulty, random) {}

    // Callable only on an rvalue, because Finish moves the turn out and leaves the builder spent.
    Turn AsRobot() && {
        if (!match.VotingFinished()) return Finish(RedealVote(ai.ShouldVoteRedeal(match)));
        TakeBackOpening();
        if (!match.drew) Draw();
        LayMelds();
        // A seat that has laid nothing holds its 14 dealt cards and the drawn one. A hand below 14
        // therefore means that it has melds on the table.
        if (match.Hand().size() < handSize) ShedCards();
        PutBackUnusedDiscard();
        return Finish(Discard(ai.GetDiscard(match)));
    }

    Turn AsSubstitute() && {
        // Must come before any action, since the draw below changes `drew`. A seat that had
        // already voted and drawn is not marked.
        if (!match.VotingFinished() || !match.drew) turn.inactive = match.turn;
        if (!match.VotingFinished()) return Finish(RedealVote(ai.ShouldVoteRedeal(match)));
        TakeBackOpening();
        if (!match.drew) turn.Apply(DrawFromDeck());
        PutBackUnusedDiscard();
        return Finish(Discard(ai.GetDiscard(match)));
    }

private:
    Turn Finish(Action last) {
        turn.Apply(std::move(last));
        return std::move(turn);
    }

    // An opening that a human left half laid may fall short of the minimum.
    void TakeBackOpening() {
        if (!match.melds[match.turn].empty()) return;
        // Goes from the last meld to the first, so that a removal does not shift the indices still
        // to come.
        for (int m = static_cast<int>(match.curMelds[match.turn].size()) - 1; m >= 0; --m) turn.Apply(RemoveMeld(m));
    }

    // A robot is always quick enough for a fifty.
    void Draw() {
        // Passing true satisfies the fifties rule and makes no difference elsewhere. The robot
        // weighs the card only if it may take it.
        const bool takesDiscard = CanDrawDiscard(match, true) && ai.ShouldDrawDropped(match);
        turn.Apply(takesDiscard ? DrawFromDiscards(true) : DrawFromDeck());
    }

    void LayMelds() {
        for (const Meld& group : ai.Meld(match)) {
            // Takes the first arrangement, which for a run has its jokers placed highest. It is
            // copied because the list is gone after this statement.
            const Meld arranged = GetCandidates(group).front();
            TAVLO_DEBUG() << "so this meld has " << arranged.size() << " elements (orig: " << group.size() << ')';
            turn.Apply(AddMeld(arranged));
        }
    }

    void ShedCards() {
        while (match.Hand().size() > 1) {
            // An addition may have freed a joker, so a planning robot looks for new melds before
            // each one. That can leave a single card, which is why FindAddition checks the hand
            // again.
            if (ai.Plans()) LayMelds();
            const std::optional<Action> addition = FindAddition();
            if (!addition) return;
            turn.Apply(*addition);
        }
    }

    std::optional<Action> FindAddition() const {
        if (match.Hand().size() <= 1) return std::nullopt;
        for (const CardId card : match.Hand())
            for (const Seat owner : allSeats)
                for (int m = 0; m < std::ssize(match.curMelds[owner]); ++m)
                    if (HasRoomFor(match.curMelds[owner][m], card)) return AddToMeld(owner, m, card, false);
        return std::nullopt;
    }

    static bool HasRoomFor(const Meld& meld, CardId card) {
        // Fits sets no limit on length, so a free joker needs one here. A plain card does not: a
        // run of 13 holds every rank, and the card could only replace a joker.
        return Fits(meld, card) && !(card.IsFreeJoker() && meld.size() >= maxRunLength);
    }

    // When it is the last card the draw comes first, so that the hand is never empty in mid-turn.
    void PutBackUnusedDiscard() {
        const std::optional<CardId> taken = match.TakenDiscard();
        // A taken card that has been laid needs nothing. One still in the hand would block every
        // other discard.
        if (!taken || !Holds(match.Hand(), *taken)) return;
        const bool isLast = match.Hand().size() == 1;
        if (isLast) turn.Apply(DrawFromDeck());
        turn.Apply(Discard(*taken));
        if (!isLast) turn.Apply(DrawFromDeck());
    }

    Turn turn;
    const ZamrokMatch& match;
    ZamrokAI ai;
};

}  // namespace

Turn PlayRobotTurn(const ZamrokMatch& match, Difficulty difficulty, Random& random) {
    return TurnBuilder(match, difficulty, random).AsRobot();
}

Turn PenaltyRobot(const ZamrokMatch& match, Random& random) {
    // A substitute plays at the hard level, whatever level the robots at the table have.
    return TurnBuilder(match, Difficulty::hard, random).AsSubstitute();
}

}  // namespace tavlo::zamrok
