/*
 * Checks the text that the log macros produce and that a disabled line costs nothing. The fixture
 * turns debug lines on and installs a Qt message handler, which stores what it hears in the
 * fixture's list.
 */
#include "platform/base/log.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace tavlo {
namespace {

// Qt takes a plain function as its handler, which can capture nothing, so the list is reached
// through this pointer. It must be set while Hear is installed.
QStringList* heard = nullptr;

void Hear(QtMsgType, const QMessageLogContext& context, const QString& line) {
    if (QLatin1String(context.category) == QLatin1String("tavlo")) *heard << line;
}

// Debug lines are on while it lives, and what they say is kept.
class LogTest : public testing::Test {
protected:
    LogTest() {
        heard = &lines;
        QLoggingCategory::setFilterRules("tavlo.debug=true");
        previous = qInstallMessageHandler(Hear);
    }
    ~LogTest() override {
        // The handler goes first, so that no line can reach it once the pointer is null.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules({});
        heard = nullptr;
    }

    QStringList lines;
    QtMessageHandler previous = nullptr;
};

TEST_F(LogTest, ATaggedLineIsTheTagInBracketsThenTheMessage) {
    TAVLO_LOG("Scores") << 12;
    TAVLO_LOG("Tavlo");
    // Neither a tag nor extra spaces are added here: the only space before 3 is the one in the
    // text.
    TAVLO_DEBUG() << "[QUEUE] size " << 3;
    EXPECT_EQ(lines, (QStringList{"[Scores]:: 12", "[Tavlo]:: ", "[QUEUE] size 3"}));
}

TEST_F(LogTest, ALineThatIsOffIsNeverBuilt) {
    QLoggingCategory::setFilterRules({});
    int built = 0;
    const auto build = [&] { return ++built; };
    // An operand with a side effect: the macro has to check the category before it evaluates what
    // is streamed.
    TAVLO_LOG("AI") << build();
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(lines.isEmpty());
}

}  // namespace
}  // namespace tavlo
