// cardroom: the card-game collection.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run.h"

int main(int argc, char** argv) {
    // The program's name is left out, so ParseOptions sees the options alone.
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "cardroom: %s\n\n%s", parsed.error.c_str(), app::UsageText().c_str());
        // Status 2 is also what Run returns for a path it cannot use.
        return 2;
    }
    return app::Run(parsed.options);
}
