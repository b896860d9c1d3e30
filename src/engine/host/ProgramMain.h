#pragma once

#include <exception>
#include <functional>
#include <iostream>

#include <CLI/CLI.hpp>

namespace engine {

/// What a program's `main` does around its work: parses the command line and runs `run`. A bad command line exits
/// with `badCall`; a failure is reported on standard error after the program's name and exits with what `statusOf`
/// makes of it.
inline int RunProgram(CLI::App& app, int argc, char** argv, const std::function<void()>& run, int badCall,
                      const std::function<int(const std::exception&)>& statusOf) {
    try {
        app.parse(argc, argv);
        run();
        return 0;
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : badCall;
    } catch (const std::exception& error) {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return statusOf(error);
    }
}

} // namespace engine
