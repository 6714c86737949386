/*
 * Turns an avatar's name into its number through one constant table, which is built on the first
 * call and handed out by reference from then on, so a lookup copies nothing.
 */
#pragma once

#include "platform/base/value.h"

namespace tavlo {

// Avatars had names before they had numbers.
inline const ValueMap& avatarTranslationDict() {
    static const ValueMap numbers{{"classic", 0}, {"joker", 54},  {"thunder", 62}, {"rocket", 57}, {"flower", 53},
                                  {"castle", 49}, {"shield", 42}, {"cat", 77},     {"flames", 52}, {"crab", 50},
                                  {"atom", 48},   {"shark", 58},  {"leaf", 55},    {"wolf", 70},   {"witch", 63},
                                  {"dragon", 72}, {"snow", 60},   {"diamond", 73}, {"sword", 61},  {"plane", 56}};
    return numbers;
}

}  // namespace tavlo
