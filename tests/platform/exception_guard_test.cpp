// The guard around model code that a backend runs from a native callback.

#include "exception_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "application.h"
#include "exceptions.h"
#include "fake_backend.h"

namespace {

// Gives each test an application whose OnException collects the messages. Guarded and
// ReportEscaped are not handed the application, so it has to exist before they are called.
class Guard : public testing::Test {
  protected:
    void SetUp() override {
        application.OnException = [this](const std::exception& e) { reported.push_back(e.what()); };
    }
    TApplication application{std::make_unique<FakeBackend>()};
    std::vector<std::string> reported;
};

TEST_F(Guard, AnExceptionFromAHandlerIsReportedAndGoesNoFurther) {
    // Counts the returns from Guarded: had an exception passed through, the line after it would
    // not run.
    int after = 0;
    Guarded([] { throw EConvertError("'.' is not a valid integer value"); });
    ++after;
    Guarded([] { throw std::runtime_error("plain"); });
    ++after;
    Guarded([] {});
    EXPECT_EQ(after, 2);
    EXPECT_EQ(reported, (std::vector<std::string>{"'.' is not a valid integer value", "plain"}));
}

// Catching and reporting are separate steps: the handler hears nothing until ReportEscaped. A call
// that throws nothing yields an empty result, and reporting an empty one adds no message.
TEST_F(Guard, ACaughtExceptionWaitsUntilItIsReported) {
    const auto error = CatchEscaped([] { throw EJPEG("JPEG error #42"); });
    ASSERT_TRUE(error);
    EXPECT_TRUE(reported.empty());
    ReportEscaped(error);
    EXPECT_EQ(reported, (std::vector<std::string>{"JPEG error #42"}));

    EXPECT_FALSE(CatchEscaped([] {}));
    ReportEscaped(nullptr);
    EXPECT_EQ(reported.size(), 1u);
}

// A plain TEST, since the fixture would create an application. With none there is no handler to
// call, and the exception must still not leave Guarded.
TEST(GuardWithoutApplication, SwallowsTheException) {
    ASSERT_EQ(Application, nullptr);
    EXPECT_NO_THROW(Guarded([] { throw Exception("nobody to tell"); }));
}

}  // namespace
