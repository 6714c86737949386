#pragma once

#include <vector>

#include "core/catalogue.h"
#include "core/texts/text.h"

namespace tavlo {

// A family of achievements for doing one thing more and more often. The same ladder lists them and says which are due.
struct Ladder {
    struct Rung {
        int count;
        int coins;
        int trophyType;
        // Where the count's grammar needs other words than the ladder's.
        QString arabic = {};
        QString english = {};
    };

    // In the code and in all words, "#" stands for the rung's count.
    QString code;
    QString counter;  // What the achievements page shows as progress.
    Text words;
    std::vector<Rung> rungs;
    bool hidden = false;

    QString CodeOf(const Rung& rung) const;
};

// A title's achievements, put together in the order in which they are listed.
class AchievementList {
public:
    AchievementList& operator<<(Achievement achievement);
    AchievementList& operator<<(const Ladder& ladder);
    template <typename Item>
    AchievementList& operator<<(const std::vector<Item>& items) {
        for (const Item& item : items) *this << item;
        return *this;
    }

    operator std::vector<Achievement>() const { return rows; }

private:
    std::vector<Achievement> rows;
};

}  // namespace tavlo
