/*
 * Builds the list of items for sale in a category, then adapts it to one title. Each category has
 * a function that returns its shared rows, SharedItems picks among them, and MarketItems applies
 * the title's patches to the result. Nothing is cached or shared between calls: each call builds a
 * new vector, so one title's patches cannot reach another's list. Nothing is sorted either, so the
 * order of the rows below is the order the caller receives.
 */
#include "games/common/market/market_catalogue.h"

#include <algorithm>

namespace tavlo {
namespace {

// The columns: English and Arabic title, code, price, number; and for a locked item its condition in both languages.

std::vector<Mart> Themes() {
    // The first five rows stand ahead of the rest whatever their price; from "Wooden" on, prices
    // rise from 0 to 2500. The code is an identifier and not a label: "Summer" is thmgrass and
    // "Autumn" is thmlake. Take care with near twins, as thmclouds is "Moving clouds" at 2500
    // while thmclouds2 is "Clouds" at 200. Numbers follow neither the order nor the price, and
    // they have gaps, so a new row cannot take its number from its position.
    return {
        {"Zamrok", "زمروك", "thmred_flames", 500, 27},
        {"Pattern", "نمط", "thmpattern", 100, 28},
        {"Blue flames", "نيران زرقاء", "thmblue_flames", 1500, 29},
        {"Moving clouds", "سحاب متحرك", "thmclouds", 2500, 30},
        {"Galaxy", "مجرة", "thmgalaxy", 3000, 31},
        {"Wooden", "خشب", "thmwood", 0, 1},
        {"Halo", "فضائي", "thmhalo", 0, 2},
        {"Grey", "رمادي", "thmgrey", 0, 3},
        {"Garden", "بستان", "thmgarden", 0, 4},
        {"Sketchy", "لوح", "thmskch", 100, 5},
        {"Ocean", "محيط", "thmoce", 150, 8},
        {"Clouds", "سحب", "thmclouds2", 200, 11},
        {"Waves", "الأمواج", "thmwaves", 200, 13},
        {"Night", "المساء", "thmnight", 250, 12},
        {"Forest", "غابة", "thmforrest", 500, 10},
        {"Virtual", "افتراضي", "thmvirtual", 500, 14},
        {"Palms", "نخيل", "thmpalms", 500, 15},
        {"Leaves", "ورق شجر", "thmleaves", 500, 16},
        {"Eclipse", "الكسوف", "thmrednight", 750, 17},
        {"Dawn", "الفجر", "thmdawn", 750, 18},
        {"Summer", "صيف", "thmgrass", 1250, 25},
        {"Autumn", "خريف", "thmlake", 1250, 22},
        {"Winter", "شتاء", "thmwinter", 1250, 26},
        {"Spring", "ربيع", "thmspring", 1250, 19},
        {"Samurai", "ساموراي", "thmsamurai", 2500, 23},
        {"Valley", "الوادي", "thmvalley", 2500, 24},
    };
}

std::vector<Mart> CardFaces() {
    // Numbers are counted separately in each category: 1 is "Simple" here, "Wooden" among the
    // themes and "Casino" among the tables. "Classic" has to keep number 0, the value that
    // ClassicFace compares the account's card style with.
    return {
        {"Classic", "كلاسيكي", "cards_classic", 0, 0},
        {"Simple", "مبسط", "cards_simple", 0, 1},
    };
}

std::vector<Mart> Tables() {
    // Rows go from cheapest to dearest, but rows of equal price are not ordered by number: "Blue
    // wood", 22, stands before "Woven mat", 21. GameTable uses a table's number to choose the
    // built-in picture and to name the full image, so number 14 asks for "tables_14". It also
    // falls back to 0, "Classic", when there is no account. Codes can mislead here as well: tabgar
    // is "Light wood", not one of the garden tables.
    return {
        {"Classic", "كلاسيكي", "tabclsc", 0, 0},
        {"Casino", "كازينو", "tabcaz", 0, 1},
        {"Garden table", "طاولة بستان", "tablgwood", 0, 9},
        {"Comfy", "مريح", "tabcon", 100, 2},
        {"Black", "بساط أسود", "tabblk", 100, 4},
        {"Purple", "بنفسجي", "tabpur", 100, 11},
        {"Layered wood", "خشب مقسم", "tablrwood", 150, 8},
        {"Dark", "مظلم", "tabdark", 150, 10},
        {"Dark Wood", "خشب غامق", "tabdwd", 200, 3},
        {"Burned wood", "خشب محروق", "tabbur", 250, 7},
        {"Light wood", "خشب فاتح", "tabgar", 350, 12},
        {"Halo", "فضائي", "tabhalo", 350, 13},
        {"Persian carpet", "سجادة فاخرة", "tabelrug", 350, 14},
        {"Light sand", "رمال فاتحة", "tabbrsn", 500, 17},
        {"Old wood", "خشب قديم", "taboldwd", 750, 19},
        {"Red cloth", "قماش احمر", "tabrdclth", 750, 18},
        {"Blue wood", "خشب أزرق", "tabblwd", 1000, 22},
        {"Woven mat", "بساط منسوج", "tabstrw", 1000, 21},
        {"Bright garden", "طاولة حديقة", "tabbrgr", 1250, 23},
        {"Dark sand", "رمال داكنة", "tabdrsn", 1500, 16},
        {"Blue leather", "جلد أزرق", "tabblulthr", 1500, 15},
        {"Dark garden", "نبات و خشب", "tabdrgr", 1500, 24},
    };
}

std::vector<Mart> Avatars() {
    // Titles repeat, so only the code or the number tells two items apart: "Atom" is both avratom,
    // number 34 at 300, and avratom_color, number 48 at 500. A price of 0 does not by itself mean
    // locked: "Coffee" is simply free, whereas "Wave" to "Galaxy", 67 to 74, also carry the locked
    // flag and their condition in both languages. "Phoenix" comes last and has a price but no
    // condition. Numbers 13, 76 and 79 are not used in this list.
    return {
        {"Classic", "كلاسيكي", "avrclsc", 0, 0},
        {"Hat", "قبعة", "avrhat", 100, 1},
        {"Heart", "قلب", "avrheart", 100, 2},
        {"Spade", "أسود", "avrspride", 100, 3},
        {"Club", "شيريا", "avrblack", 100, 4},
        {"Diamond", "ديناري", "avrdiamond", 100, 5},
        {"Dollar", "دولار", "avrdollar", 100, 6},
        {"Flower", "زهرة", "avrflower", 150, 7},
        {"Bird", "طائر", "avrbird", 150, 8},
        {"Sun Glasses", "نظارة شمسية", "avrsunglasses", 150, 9},
        {"Horseshoe", "حدوة حصان", "avrhorse", 150, 11},
        {"Droplet", "قطرة", "avrdroplet", 150, 16},
        {"Bulb", "مصباح", "avrbulb", 150, 14},
        {"Star", "نجمة", "avrstar", 150, 32},
        {"Shield", "درع", "avrshield", 150, 42},
        {"Candle", "شمعة", "avrcandle", 200, 15},
        {"Fish", "سمك", "avrfish", 200, 17},
        {"Flame", "لهب", "avrflame", 200, 18},
        {"Cat", "قطة", "avrcat", 200, 10},
        {"Pearl", "لؤلؤة", "avrpearl", 200, 23},
        {"Spark", "شرارة", "avrspark", 200, 28},
        {"Headphones", "سماعات", "avrheadpnones", 200, 36},
        {"Swords", "سيوف", "avrsword", 200, 44},
        {"Sea Horse", "حصان البحر", "avrseahorse", 250, 19},
        {"Microscope", "مجهر", "avrmicro", 250, 20},
        {"Moon", "قمر", "avrmoon", 250, 21},
        {"Octo", "أوكتو", "avrocto", 250, 22},
        {"Pumpkin", "يقطينة", "avrpumpkin", 250, 24},
        {"Rocket", "صاروخ", "avrrocket", 250, 25},
        {"Agent", "عميل سري", "avragent", 250, 26},
        {"Snake", "ثعبان", "avrsnake", 250, 27},
        {"Spider", "عنكبوت", "avrspider", 250, 29},
        {"Octopus", "أخطبوط", "avrsquid", 250, 30},
        {"Witch", "ساحرة", "avrwitch", 250, 46},
        {"Squirrel", "سنجاب", "avrsquirrel", 300, 31},
        {"Turtle", "سلحفاة", "avrturtle", 300, 33},
        {"Atom", "ذرة", "avratom", 300, 34},
        {"Castle", "قلعة", "avrcastle", 300, 35},
        {"Kunai", "خنجر", "avrkunai", 300, 37},
        {"Owl", "بومة", "avrowl", 300, 39},
        {"Pistol", "مسدس", "avrgun", 300, 40},
        {"Shark", "قرش", "avrshark", 300, 41},
        {"Skull", "جمجمة", "avrskull", 300, 43},
        {"Tree", "شجرة", "avrtree", 300, 45},
        {"Mask", "قناع", "avrmask", 500, 38},
        {"Wolf", "ذئب", "avrwolf", 500, 47},
        {"Dragon", "تنين", "avrdragon", 500, 12},
        {"Atom", "ذرة", "avratom_color", 500, 48},
        {"Sword", "سيف", "avrsword_color", 500, 61},
        {"Shield", "درع", "avrshield_color", 500, 59},
        {"Thunder", "رعد", "avrthunder_color", 500, 62},
        {"Feather", "ريشة", "avrfeather_color", 500, 51},
        {"Flames", "نار", "avrflames_color", 500, 52},
        {"Flower", "زهرة", "avrflower_color", 500, 53},
        {"Apple", "تفاحة", "avrapple_color", 500, 78},
        {"Moon", "قمر", "avrmoon_color", 500, 66},
        {"Cat", "قطة", "avrcat_color", 500, 77},
        {"Leaf", "ورقة شجر", "avrleaf_color", 650, 55},
        {"Joker", "جوكر", "avrjoker_color", 650, 54},
        {"Witch", "ساحرة", "avrwitch_color", 650, 63},
        {"Snow", "ثلج", "avrsnow_color", 650, 60},
        {"Fish", "سمكة", "avrfish_color", 650, 65},
        {"Comet", "مذنب", "avrcomet_color", 650, 80},
        {"Plane", "طائرة", "avrplane_color", 650, 56},
        {"Crab", "سلطعون", "avrcrab_color", 650, 50},
        {"Castle", "قلعة", "avrcastle_color", 650, 49},
        {"Football", "كرة قدم", "avrfootball_color", 850, 88},
        {"Rocket", "صاروخ", "avrrocket_color", 850, 57},
        {"Shark", "قرش", "avrshark_color", 850, 58},
        {"F1", "فورميلا", "avrf1_color", 850, 84},
        {"Pizza", "بيتزا", "avrpizza_color", 850, 64},
        {"Panda", "باندا", "avrpanda_color", 850, 83},
        {"Rose", "وردة", "avrrose_color", 850, 86},
        {"Piano", "بيانو", "avrpiano_color", 1000, 81},
        {"Hacker", "مخترق", "avrhacker_color", 1000, 82},
        {"Ramen", "رامن", "avrramen_color", 1000, 85},
        {"Coffee", "قهوة", "avrcoffee_color", 0, 87},
        {"Wave", "امواج", "avrwave_color", 0, 67, true,
         "Winning a last trick by playing the 7 of diamonds. Diamonds may not be trump",
         "فوز يد بحيث يكون آخر كرت لعبته 7 ديناري، ويكون الأتو بهية اخرى"},
        {"Bird", "طائر", "avrbird_color", 0, 68, true, "Finding and entering the secret passcode",
         "إيجاد و ادخال الكلمة السرية المخفية"},
        {"Palm", "نخيل", "avrpalm_color", 0, 69, true, "Buying an item from our digital store (coming soon)",
         "شراء منتج من متجرنا الالكتروني (قادم قريبا)"},
        {"Wolf", "ذئب", "avrwolf_color", 0, 70, true, "Ranking top 8 in a minor tournament",
         "الحصول على تقييم ضمن الثمانية الأوائل في دوري مصغر"},
        {"Lion", "أسد", "avrlion_color", 0, 71, true, "Ranking top 8 in the major tournament",
         "الحصول على تقييم ضمن الثمانية الأوائل في الدوري الكبير"},
        {"Dragon", "تنين", "avrdragon_color", 0, 72, true, "Visiting the Quenvara domain", "زيارة مجال كوينفارا"},
        {"Diamond", "ألماسة", "avrdiamond_color", 0, 73, true, "Winning the diamond in the reward wheel",
         "الفوز بالألماسة في عجلة الحظ"},
        {"Galaxy", "مجرة", "avrgalaxy_color", 0, 74, true, "Ranking top in the world",
         "الحصول على الرتبة رقم واحد في العالم"},
        {"Phoenix", "العنقاء", "avrphoenix_color", 50000, 75},
    };
}

std::vector<Mart> Emoji() {
    // Each number is the code's suffix plus 100, so emos0 is 100 and emos23 is 123; a new row
    // should keep the two in step. Every price is 100 as well, which makes the first row read 100
    // twice: first the price, then the number.
    return {
        {"Mock", "مستفز", "emos0", 100, 100},
        {"Heart Eyes", "سعيد", "emos1", 100, 101},
        {"Sunglasses", "نظارات شمسية", "emos2", 100, 102},
        {"Blushed", "متفاجئ", "emos3", 100, 103},
        {"Fed up", "متنرفز", "emos4", 100, 104},
        {"Screaming", "صارخ", "emos5", 100, 105},
        {"Unamused", "غير مهتم", "emos6", 100, 106},
        {"Sleepy", "ناعس", "emos7", 100, 107},
        {"Angry", "غاضب", "emos8", 100, 108},
        {"Crazy", "مجنوون", "emos9", 100, 109},
        {"Broken Heart", "قلب محطم", "emos10", 100, 110},
        {"Rose", "زهرة", "emos11", 100, 111},
        {"Peaceful", "مسالم", "emos12", 100, 112},
        {"Smiley", "مبتسم", "emos13", 100, 113},
        {"Thinking", "تفكير", "emos14", 100, 114},
        {"Shocked", "مصدوم", "emos15", 100, 115},
        {"Confounded", "غثيان", "emos16", 100, 116},
        {"Moyai", "موياي", "emos17", 100, 117},
        {"Flame", "نار", "emos18", 100, 118},
        {"Clock", "ساعة", "emos19", 100, 119},
        {"Sparkle", "لمعان", "emos20", 100, 120},
        {"Grateful", "شاكر", "emos21", 100, 121},
        {"Biceps", "عضل", "emos22", 100, 122},
        {"Clap", "تصفيق", "emos23", 100, 123},
    };
}

std::vector<Mart> SharedItems(MartCategory category) {
    // There is no default case, so a compiler that checks switches over enums can point out a
    // category added later. Music has no shared rows and leaves the switch for the empty list
    // below.
    switch (category) {
        case MartCategory::Theme: return Themes();
        case MartCategory::Cards: return CardFaces();
        case MartCategory::Table: return Tables();
        case MartCategory::Avatar: return Avatars();
        case MartCategory::Emoji: return Emoji();
        case MartCategory::Music: break;
    }
    return {};
}

}  // namespace

// Patches apply in order, each to the list as the earlier ones left it. If one replaces tabcaz
// with an item whose code is different, a later patch has to use the new code to reach it. Patches
// can replace or remove but never add, so a category with no shared rows, such as Music, stays
// empty whatever is passed.
std::vector<Mart> MarketItems(MartCategory category, const std::vector<MarketPatch>& patches) {
    std::vector<Mart> items = SharedItems(category);
    for (const auto& [code, replacement] : patches) {
        // Searched afresh for each patch, because an erase invalidates iterators from the erased
        // position onwards.
        const auto item = std::ranges::find(items, code, &Mart::GetCodeName);
        // A code that is not in this category is skipped without an error. One list of patches can
        // therefore serve all categories: a patch for avrhat does nothing when tables are asked
        // for.
        if (item == items.end()) continue;
        // The replacement takes over the old item's position, even if its price would belong
        // elsewhere in the list.
        if (replacement) {
            *item = *replacement;
        } else {
            // A patch without a replacement withdraws the item, and the rows after it move up: one
            // such patch leaves 21 of the 22 tables.
            items.erase(item);
        }
    }
    return items;
}

}  // namespace tavlo
