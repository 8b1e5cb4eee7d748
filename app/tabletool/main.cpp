// tabletool: reads a configuration table from its raw CSV file and dumps it
// as JSON, exports it again or looks up one key.
//
//   tabletool dump String Config/        the table as JSON on standard output
//   tabletool export String Config/ out.csv
//   tabletool lookup String Config/ 57

#include "TableTool.h"
#include "app/ProgramLine.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>

int main(int argc, char** argv) {
    CLI::App app{"Reads a configuration table from <folder>/csv/<Name>.csv and dumps, exports or searches it"};
    app.require_subcommand(1);
    std::string table, folder, file, key;
    const auto common = [&](CLI::App* sub) {
        sub->add_option("table", table, "the table's name, as in csv/<Name>")->required();
        sub->add_option("folder", folder, "the configuration folder that holds csv/<Name>.csv")->required();
    };
    CLI::App* dump = app.add_subcommand("dump", "print the table as JSON");
    common(dump);
    CLI::App* exp = app.add_subcommand("export", "write the table back to a CSV file");
    common(exp);
    exp->add_option("file", file, "the CSV file to write")->required();
    CLI::App* lookup = app.add_subcommand("lookup", "print the row of one key as JSON");
    common(lookup);
    lookup->add_option("key", key, "the key as its cell reads")->required();
    if (const std::optional<int> code = program::Parse(app, "tabletool", argc, argv)) return *code;

    TableTool tool;
    if (!tool.Open(table, folder)) {
        std::cerr << "tabletool: " << tool.Error() << '\n';
        return tool.ErrorCode();
    }
    int rc = TableTool::kOk;
    if (dump->parsed()) rc = tool.Dump(std::cout);
    if (exp->parsed()) rc = tool.Export(file);
    if (lookup->parsed()) rc = tool.Lookup(key, std::cout);
    if (rc != TableTool::kOk && !tool.Error().empty()) std::cerr << "tabletool: " << tool.Error() << '\n';
    return rc;
}
