#include "server/service/hostile.h"

namespace tavlo::server {
namespace {

using namespace wire;

const QString ownersEmail = QStringLiteral("owner@example.org");
const QString ownersPassword = QStringLiteral("open sesame");

// The stranger's guess, with the proof that his own device holds of his own account.
Reply Guess(Hostile& rig) { return rig.hostile.Ask(SignInWithEmail{ownersEmail, "guess", rig.hostile.device}); }

// The victim owns an account that he made on his device, which so holds its proof, and gave it an address; "hostile"
// knows the address and has guessed until the account waits some seconds after each wrong password.
void Guessed(Hostile& rig) {
    rig.victim.Do(LinkEmail{ownersEmail, ownersPassword});
    for (int wrong = 0; wrong < 6;) {
        const Reply told = Guess(rig);
        if (told.error.code == ErrorCode::TooManyRequests) rig.Wait(std::chrono::seconds(told.value.AsInteger()));
        wrong += told.error.code == ErrorCode::WrongPassword;
    }
}

// The stranger goes on: he sleeps through the account's wait and guesses at its very end, which starts the next one.
void GuessesOn(Hostile& rig) {
    const Reply told = Guess(rig);
    if (told.error.code != ErrorCode::TooManyRequests) return;
    rig.Wait(std::chrono::seconds(told.value.AsInteger()));
    ASSERT_EQ(Guess(rig).error.code, ErrorCode::WrongPassword);
}

// Right after, a device signs in with the owner's password, as the game does, and writes into the owner's profile.
void SignsInAndWrites(Hostile& rig, const QString& device) {
    GuessesOn(rig);
    RawClient& client = rig.Visitor();
    client.Try(SignInWithEmail{ownersEmail, ownersPassword, device});
    client.Try(Update(rig.victim.document(), {{"bio", "mine"}}));
}

// The owner's device has signed in once more since, but its answer was lost: the device holds the proof that it gave.
void GuessedAfterALostAnswer(Hostile& rig) {
    Guessed(rig);
    ASSERT_EQ(rig.Visitor().Try(SignInWithEmail{ownersEmail, ownersPassword, rig.victim.device}), ErrorCode::None);
}

}  // namespace

std::vector<Hole> SignInHoles() {
    const auto bio = [](Hostile& r) { return OwnField(r.victim, "bio"); };
    return {
        // A stranger who knows the address, and the waits that his wrong passwords make.
        {"the owner's sign in taken by a stranger's guesses, from a new device", Guessed, bio,
         [](Hostile& r) { SignsInAndWrites(r, {}); }, [](Hostile& r) { SignsInAndWrites(r, r.victim.device); }},
        {"the owner's sign in taken by a stranger's guesses, with the proof of another account", Guessed, bio,
         [](Hostile& r) { SignsInAndWrites(r, r.hostile.device); },
         [](Hostile& r) { SignsInAndWrites(r, r.victim.device); }},
        {"the owner's sign in taken by a stranger's guesses, after the answer to his last was lost",
         GuessedAfterALostAnswer, bio, [](Hostile& r) { SignsInAndWrites(r, {}); },
         [](Hostile& r) { SignsInAndWrites(r, r.victim.device); }},
    };
}

}  // namespace tavlo::server
