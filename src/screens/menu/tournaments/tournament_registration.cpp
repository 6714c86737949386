/*
 * Takes a player from the tap on a card to a paid place. Register turns away those already entered
 * and asks for confirmation; on a yes it checks the coins and requests the place. Only when that
 * succeeds does PayFee take the coins, and if the payment fails it withdraws the registration.
 * Every outcome is told by a banner.
 */
#include "screens/menu/tournaments/tournament_registration.h"

#include "accounts/tournament_entry.h"
#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "core/texts/markup.h"
#include "rooms/tournament.h"
#include "screens/menu/shell/menu_shell.h"

namespace tavlo {

TournamentRegistration::TournamentRegistration(MenuShell& shell) : shell(shell), context(shell.context) {}

void TournamentRegistration::Register(const Tournament& tournament) {
    if (tournament.IsRegistered(context.account.GetUserId())) {
        return context.banners.ShowBanner(
            {"You're already registered for this tournament", "انت مسجل بالفعل في هذا الدوري"});
    }
    const Text question = Text{"There's a %1x%2 admin fee for ths tournament\nPay and register?",
                               "توجد رسوم ادارية %1x%2 للتسجيل في هذا الدوري\n الدفع و التسجيل؟"}
                              .Arg(QString::number(tournament.fee))
                              .Arg(GetEmo("coin"));
    shell.dialogs.confirmation.ShowConfirmation(
        question, [this, id = tournament.id, c = tournament.c, price = tournament.fee] {
            const UserPtr me = context.account.myAccount();
            // Coins are counted at the answer and not at the question, as they may change in
            // between. A missing account gets the same banner.
            if (!me || me->coins < price)
                return context.banners.ShowBanner({"You don't have enough coins", "ليس لديك عملات كافية"});
            const auto registered = [this, id, c, price](const Error& error) {
                if (error) {
                    return context.banners.ShowBanner({"Failed to complete secure register", "فشل تسجيلك في الدوري"});
                }
                PayFee(id, c, price);
            };
            context.users.tournaments.RegisterForTournament(id, c, {this, registered});
        });
}

void TournamentRegistration::PayFee(const QString& id, qint64 checksum, int fee) {
    const auto paid = [this, id, checksum](const Error& error) {
        if (!error) return context.banners.ShowBanner({"Registered successfully!", "تم تسجيلك بنجاح"});
        context.banners.ShowBanner({"Failed to complete operation", "فشل اكمال العملية"});
        // The last argument turns the call into a withdrawal. Its callback is empty, so the result
        // is not reported.
        context.users.tournaments.RegisterForTournament(id, checksum, {}, true);
    };
    // The fee is sent as a change and not as a new balance: a fee of 50 adds -50 to whatever is
    // stored.
    context.users.writer.UpdateMyAccount("coins", Value::Increment(-fee), {this, paid});
}

}  // namespace tavlo
