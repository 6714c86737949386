#pragma once

#include <QObject>

#include "accounts/accounts_context.h"
#include "core/texts/text.h"
#include "platform/cloud/callback.h"

namespace tavlo {

// What the player is told of a failed registration, login or reset.
Text GetErrorMessage(ErrorCode code);

// Carries an account to other devices, by an e-mail address and a password.
class EmailSignIn : public QObject {
public:
    // After an error, the text is the banner's.
    using Answer = Callback<Text>;

    explicit EmailSignIn(const AccountsContext& context) : context(context) {}

    // Empty for an account that has none.
    QString GetUserEmail() const;
    // The account keeps its id and its document.
    void RegisterEmail(const QString& email, const QString& password, Answer answer);
    // The session follows the other account from then on.
    void LoginEmail(const QString& email, const QString& password, Answer answer);
    void ResetPassword(const QString& email, Answer answer);

private:
    Done Explaining(Answer answer) const;

    AccountsContext context;
};

}  // namespace tavlo
