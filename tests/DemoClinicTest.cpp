/*
 * Sends answer codes to the demo clinic, parses its replies with the app's own Reply and tests the
 * advised kinds against the answers. One test goes through the valid codes, the other through
 * codes that must be refused.
 */
#include "demo-clinic/Advice.h"
#include "support/Testing.h"
#include "tulvia/components/logic/webservice/Reply.h"

namespace {

/// The kinds that the demo clinic advises, checked against what no clinic would advise.
QStringList advisedKinds(int family, int age, int hers, std::optional<int> his)
{
    // Family 1, age 2, hers 8 and his 4 make "1-2-8-4"; without his part it is "1-2-8".
    const QString code = QString("%1-%2-%3").arg(family).arg(age).arg(hers) +
                         (his ? "-" + QString::number(*his) : "");
    SCOPED_TRACE(code.toStdString());
    const Reply reply = Reply::parse(adviceFor(code.toStdString()).value().c_str(), "GBP").value();
    EXPECT_THAT(reply.entries.size(), AnyOf(1, 2));

    QStringList kinds;
    for (const ResultEntry &entry : reply.entries) {
        const QString &kind = kinds.emplace_back(entry.id);
        const bool isInsemination = kind.startsWith("IA");
        const bool usesPartnersSemen = !kind.contains("SEMEN") && kind != C::IAD;
        // Bit 2 of her answers rules out insemination, a missing partner rules out his semen, and
        // age 4 or bit 1 calls for a kind with OVULE.
        EXPECT_FALSE(isInsemination && (hers & 2));
        EXPECT_FALSE(usesPartnersSemen && !his);
        EXPECT_FALSE(!kind.contains("OVULE") && (age == 4 || (hers & 1)));
    }
    return kinds;
}

} // namespace

TEST(DemoClinic, AdvisesPlausiblyOnEveryAnswerCode)
{
    QStringList kinds;
    for (const int age : {1, 2, 4}) {
        // From 0 to 7 are the sums of her options 1, 2 and 4, and 8 stands alone; his run likewise
        // to 31, with 32 alone.
        for (int hers = 0; hers <= 8; ++hers) {
            kinds << advisedKinds(2, age, hers, {}) << advisedKinds(4, age, hers, {});
            for (int his = 0; his <= 32; ++his)
                kinds << advisedKinds(1, age, hers, his);
        }
    }
    kinds.removeDuplicates();
    // Each of six kinds has to turn up for some code.
    EXPECT_EQ(kinds.size(), 6);
}

TEST(DemoClinic, RefusesAnyOtherCode)
{
    // Family 1 needs his part and family 4 must not have it. The others have an unknown family or
    // age, a number out of range, a leading zero, NaN or a trailing space.
    for (const char *code : {"", "1-1-8", "4-1-8-0", "3-1-8", "4-3-8", "4-1-9", "1-1-8-33",
                             "1-1-8-01", "1-2-NaN-4", "4-1-8 "})
        EXPECT_FALSE(adviceFor(code)) << code;
}
