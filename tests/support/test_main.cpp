#include <gtest/gtest.h>

#include "engine/log.h"

// Tests read log lines back instead of printing them; CARDROOM_TEST_ECHO=1 shows them.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const char* echo = std::getenv("CARDROOM_TEST_ECHO");
    engine::Log::SetEcho(echo != nullptr && echo[0] == '1');
    return RUN_ALL_TESTS();
}
