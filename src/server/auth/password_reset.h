#pragma once

#include <QObject>

#include <cstdint>
#include <map>

#include "server/auth/accounts.h"
#include "server/auth/reset_page.h"

namespace tavlo::server {

// A forgotten password: the mail with its one-time link, and the page behind that link.
class PasswordReset {
public:
    explicit PasswordReset(const AuthContext& context);

    void Request(const QString& typedEmail, Completion done);
    Page Show(const QString& token);
    void Submit(const QString& token, const QString& password, std::function<void(Page)> answer);

private:
    void Mail(const QString& email, const QString& token, Completion done);
    // Stores the ticket of a link that has been mailed, for the reset asked for `turn`-th.
    void Issue(const QString& email, const QString& token, std::uint64_t turn, Completion done);
    // Of the resets asked for, the last whose link has stood for the account, as stored or used; for use inside a
    // change of the GroupCommit, which gives the earlier one back should the change be undone.
    std::uint64_t Standing(const QString& userId) const;
    void Stand(const QString& userId, std::uint64_t turn);
    Account AccountToReset(const QString& token) const;
    void SetPassword(const QString& token, const QByteArray& passwordHash);

    AuthContext context;
    Throttle mails;
    std::uint64_t asked = 0;
    std::map<QString, std::uint64_t> standing;
    QObject owner;
};

}  // namespace tavlo::server
