#pragma once

#include <memory>

#include "accounts/accounts_context.h"
#include "core/user.h"
#include "platform/wire/document.h"

namespace tavlo {

struct TitleCatalogue;

using UserPtr = std::shared_ptr<const User>;

inline const QString usersCollection = QStringLiteral("Users");
inline DocumentPath UserDocument(const QString& userId) { return {usersCollection, userId}; }

// Reads "Users" documents with this title's defaults and this year's weekly maps.
class ProfileReader {
public:
    ProfileReader(const AccountsContext& context, const TitleCatalogue& title) : context(context), title(title) {}

    // Null for a document that is missing or cannot be decoded.
    UserPtr Read(const Value& fields) const;

private:
    int Year() const;

    AccountsContext context;
    const TitleCatalogue& title;
};

}  // namespace tavlo
