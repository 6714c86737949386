/*
 * Writes a played match as a single line of JSON, and reads back as much of it as a replay needs.
 * Summaries and scores are not read, since ReplayMatch works them out again from the actions.
 */
#include "common/match_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tavlo::tools {

namespace {

// For 2.5 or a missing key the two calls give 0 and 1, which differ; for 7 both give 7.
qint64 ReadInteger(const QJsonValue& value, const char* what) {
    // toInteger answers with its argument for anything that is no whole number.
    if (value.toInteger(0) != value.toInteger(1)) throw DecodeError(QStringLiteral("%1 is no whole number").arg(what));
    return value.toInteger();
}

QJsonArray ReadArray(const QJsonValue& value, const char* what) {
    // A missing key reads as undefined, which is no array either, so it ends here too.
    if (!value.isArray()) throw DecodeError(QStringLiteral("%1 is no list").arg(what));
    return value.toArray();
}

HandRecord ReadHand(const QJsonValue& json) {
    HandRecord hand;
    // Text and numbers keep their kind on the way back: a string becomes a text action, and
    // anything else has to be a whole number.
    for (const QJsonValue action : ReadArray(json["actions"], "actions"))
        hand.actions.push_back(action.isString() ? Action(action.toString())
                                                 : Action(ReadInteger(action, "an action")));
    return hand;
}

QJsonObject WriteHand(const HandRecord& hand) {
    QJsonArray actions;
    for (const Action& action : hand.actions)
        actions.append(action.IsText() ? QJsonValue(action.Text()) : QJsonValue(action.Code()));
    return {{"actions", actions}, {"summary", hand.summary}};
}

}  // namespace

QByteArray ToJsonLine(const QString& game, const MatchRecord& record) {
    QJsonArray hands;
    for (const HandRecord& hand : record.hands) hands.append(WriteHand(hand));
    QJsonArray scores;
    for (const int score : record.scores) scores.append(score);
    const QJsonObject line{
        {"game", game}, {"g", record.settings.g}, {"h", record.settings.h}, {"hands", hands}, {"scores", scores}};
    // The compact form has no line breaks, so a match stays on one line.
    return QJsonDocument(line).toJson(QJsonDocument::Compact);
}

MatchRecord FromJsonLine(const QByteArray& line) {
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(line, &error);
    // Catches only what is no JSON at all. A line that holds a list, say, passes here and fails
    // below, where "g" is undefined.
    if (json.isNull()) throw DecodeError(error.errorString());

    MatchRecord record{{ReadInteger(json["g"], "g"), ReadInteger(json["h"], "h")}};
    for (const QJsonValue hand : ReadArray(json["hands"], "hands")) record.hands.push_back(ReadHand(hand));
    return record;
}

}  // namespace tavlo::tools
