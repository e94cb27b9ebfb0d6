// Many requests in a row: the program's memory stays where it was.

#include "program_instance.h"

namespace {

TEST(ManyRequests, FiveHundredPrognosesInARowDoNotGrowTheMemory) {
    XServer server;
    ProgramInstance w(server);
    ASSERT_TRUE(TypeDates(w.display, "12.05.1980", "01.06.2006"));  // the focus on Prognose
    const auto press = [&](int times) {
        for (int i = 0; i < times; ++i)
            if (!key(w.display, "Return")) return false;
        return true;
    };
    ASSERT_TRUE(press(50));
    const auto after50 = process_memory(w.app.pid());
    ASSERT_TRUE(press(450));
    const auto after500 = process_memory(w.app.pid());
    ASSERT_TRUE(after50 && after500);
    EXPECT_LE(after500->rss_kib - after50->rss_kib, 256)
        << after50->rss_kib << " KiB after 50, " << after500->rss_kib << " KiB after 500";
    EXPECT_EQ(FieldText(w, "Edit3"), "01.06.2006 вас ожидает тоска (melancholy)");
}

}  // namespace
