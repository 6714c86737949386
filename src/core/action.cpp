/*
 * Converts an action to and from the value stored in the room node, and reads the first byte of a
 * text action for Kind.
 */
#include "core/action.h"

#include "core/codec.h"
#include "platform/base/value.h"

#include <climits>

namespace tavlo {

Action Action::FromValue(const Value& value) {
    return value.IsText() ? Action(value.AsText()) : Action(value.AsInteger());
}

Value Action::ToValue() const { return isText ? Value(text) : Value(code); }

void Action::ThrowWrongForm() const {
    throw DecodeError(isText ? QStringLiteral("the action %1 should be a number").arg(text)
                             : QStringLiteral("the action %1 should be a text").arg(code));
}

qint64 Action::FirstByte() const {
    // A single width makes DecompressString return at most one item, however long the deal is.
    constexpr int oneByte[] = {CHAR_BIT};
    const std::vector<int> bytes = DecompressString(text, 0, oneByte);
    if (bytes.empty()) throw DecodeError(QStringLiteral("an action is empty"));
    return bytes.front();
}

}  // namespace tavlo
