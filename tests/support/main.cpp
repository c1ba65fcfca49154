#include "support/Testing.h"

#include <QApplication>

namespace {

class OneQuietTest : public testing::Environment
{
    void SetUp() override
    {
        ASSERT_EQ(testing::UnitTest::GetInstance()->test_to_run_count(), 1)
            << "Each test needs a process of its own: use ctest, or name one with --gtest_filter.";
        App::collectWarnings();
    }

    // This is also what catches a missing picture or text, and a debug line that is on.
    void TearDown() override { EXPECT_THAT(App::warnings, IsEmpty()); }
};

} // namespace

int main(int argc, char *argv[])
{
    testing::InitGoogleMock(&argc, argv);
    testing::AddGlobalTestEnvironment(new OneQuietTest);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
