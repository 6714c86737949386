#pragma once

#include <vector>

#include "core/catalogue.h"

namespace tavlo {

class S;

// What the account services take from a title's configuration.
struct TitleCatalogue {
    static TitleCatalogue Of(const S& s);

    // The market items of a profile that has chosen none.
    int defaultTheme = 0;
    int defaultTable = 0;
    int defaultCards = 0;
    std::vector<Achievement> achievements;
    QString roomsBaseLink = {};
    QString recordingsBaseLink = {};
};

}  // namespace tavlo
