#pragma once

#include <QString>

// These throw a Refusal that says what is wrong.
namespace tavlo::server {

// The address as it is stored: trimmed and in lower case.
QString CheckedEmail(const QString& typed);
void CheckPasswordGiven(const QString& password);
void CheckNewPassword(const QString& password);

}  // namespace tavlo::server
