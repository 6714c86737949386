#pragma once

#include <optional>

#include "core/texts/text.h"

// Whether what a player typed may be used. All but e-mail addresses and passwords are judged trimmed.
namespace tavlo {

// Replaces each bad word, in either language, by as many stars. A bad word inside a longer word stays.
QString CleanBadWords(QString input);

// Nothing for a valid handle, else the reason for refusing it.
std::optional<Text> HandleValid(const QString& text);

bool NameValid(const QString& text);
bool BioValid(const QString& text);
bool RecordingNameValid(const QString& text);
bool EmailValid(const QString& text);
bool PasswordValid(const QString& text);

}  // namespace tavlo
