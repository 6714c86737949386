#pragma once

#include "screens/shared/profile/profile_card.h"
#include "screens/table/screen_context.h"

namespace tavlo {

// Another player's card, as the table opens it.
class TableProfile : public QObject {
public:
    explicit TableProfile(const ScreenContext& context);

    // A profile that cannot be read opens nothing.
    void Open(const QString& userId);
    // For a caller that has a full profile.
    void Show(const User& user);

    ProfileCard card;
    // Offered at a live online table only.
    ProfileHandlers::Handler onSubmitReport;

private:
    const ScreenContext& context;
};

}  // namespace tavlo
