/*
 * Vets what a player typed as an email or a password, throwing at the first broken rule, so code
 * after the call holds usable input.
 */
#include "server/auth/credentials.h"

#include <QRegularExpression>

#include "platform/wire/error.h"
#include "server/base/limits.h"

namespace tavlo::server {

QString CheckedEmail(const QString& typed) {
    // The address goes into a mail header, where a line break or a comma would add recipients.
    static const QRegularExpression address(
        QRegularExpression::anchoredPattern(R"([\p{L}\p{N}._%+'=-]+@[\p{L}\p{N}-]+(\.[\p{L}\p{N}-]+)+)"));
    const QString email = typed.trimmed().toLower();
    if (email.isEmpty()) throw Refusal(ErrorCode::MissingEmail, "Missing email");
    if (email.size() > limits::longestEmail || !address.match(email).hasMatch()) {
        throw Refusal(ErrorCode::InvalidEmail, "Invalid email");
    }
    return email;
}

void CheckPasswordGiven(const QString& password) {
    if (password.isEmpty()) throw Refusal(ErrorCode::MissingPassword, "Missing password");
}

void CheckNewPassword(const QString& password) {
    // Comes first, so that an empty password is reported as missing, not as weak.
    CheckPasswordGiven(password);
    if (password.size() < limits::shortestPassword) throw Refusal(ErrorCode::WeakPassword, "Weak password");
}

}  // namespace tavlo::server
