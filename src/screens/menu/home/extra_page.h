#pragma once

#include "screens/menu/home/hub_page.h"

namespace tavlo {

// The guides, recordings, links and policies.
class ExtraPage : public HubPage {
public:
    explicit ExtraPage(MenuShell& shell);

private:
    void PrivacyPolicy();
    void TermsOfUse();
    void Open(const QString& link);
};

}  // namespace tavlo
