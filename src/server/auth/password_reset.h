#pragma once

#include <QObject>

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
    // Stores the ticket of a link that has been mailed.
    void Issue(const QString& email, const QString& token, Completion done);
    Account AccountToReset(const QString& token) const;
    void SetPassword(const QString& token, const QByteArray& passwordHash);

    AuthContext context;
    Throttle mails;
    QObject owner;
};

}  // namespace tavlo::server
