#pragma once

#include <QByteArray>
#include <QString>

#include "platform/base/random.h"

namespace tavlo::server {

// Must come before the others. Throws StartError.
void InitSecrets();

// Letters and digits from the system's secure source, or from `draws` for an id that is public and is to repeat.
QString RandomId(int length, Random* draws = nullptr);
QString NewToken();
// What is stored in place of a token.
QByteArray HashToken(const QString& token);

// Argon2id: slow on purpose, so both belong on a worker. The hash is empty when memory ran out.
QByteArray HashPassword(const QString& password, bool cheaply);
bool PasswordMatches(const QByteArray& hash, const QString& password);

}  // namespace tavlo::server
