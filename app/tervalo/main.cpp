// The headless client. Grows with the client; for now it only parses options.
#include <CLI/CLI.hpp>

#include <string>

int main(int argc, char** argv) {
    CLI::App app{"tervalo: the headless game client"};
    std::string content = "content";
    app.add_option("--content", content, "folder of the bundled content");
    CLI11_PARSE(app, argc, argv);
    return 0;
}
