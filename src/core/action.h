#pragma once

#include <QString>

#include <vector>

namespace tavlo {

class Value;

// One step of a hand as the room node stores it: an integer whose low bits give its kind, or the text of a deal.
class Action {
public:
    explicit Action(qint64 code) : code(code) {}
    explicit Action(QString text) : text(std::move(text)), isText(true) {}
    // Throws for a value that is neither an integer nor a text.
    static Action FromValue(const Value& value);
    Value ToValue() const;

    bool IsText() const { return isText; }
    // Each of these throws for an action of the other form.
    qint64 Code() const {
        if (isText) ThrowWrongForm();
        return code;
    }
    const QString& Text() const {
        if (!isText) ThrowWrongForm();
        return text;
    }
    // The low `bits` bits of the integer, or of a text's first byte.
    int Kind(int bits) const { return static_cast<int>((isText ? FirstByte() : code) & ((1 << bits) - 1)); }

    bool operator==(const Action&) const = default;

private:
    [[noreturn]] void ThrowWrongForm() const;
    qint64 FirstByte() const;

    qint64 code = 0;
    QString text;
    bool isText = false;
};

using Actions = std::vector<Action>;

}  // namespace tavlo
