/*
 * Runs one to three jobs picked by command-line options, stopping at the first exception. They run
 * in a fixed order, whatever order the options were typed in: build, contact sheet, validation.
 * One call can therefore write a folder and then check it.
 */
#include <CLI/CLI.hpp>
#include <exception>
#include <filesystem>
#include <iostream>

#include "ContentBuilder.h"
#include "content/ContentValidator.h"

// tankyard-content: builds the vehicle packages, part icons and catalogue, draws the contact
// sheet, or validates a content folder.
int main(int argc, char** argv) {
    CLI::App app{"Builds and checks Tankyard's vehicle content packages."};
    std::filesystem::path output;
    std::filesystem::path contactSheet;
    std::filesystem::path validate;
    app.add_option("--output", output, "Write packages, part icons and catalogue into this folder");
    app.add_option("--contact-sheet", contactSheet, "Write a PNG of all finished vehicles");
    app.add_option("--validate", validate, "Check the packages of a content folder");
    // Running with no option is a parse error, so the tool never exits successfully without a job.
    // The parse macro returns from main itself on errors and on help.
    app.require_option(1, 3);
    CLI11_PARSE(app, argc, argv);
    try {
        // An empty path means the option was not given.
        if (!output.empty()) {
            tankyard::ContentBuilder::BuildContent(output);
        }
        if (!contactSheet.empty()) {
            tankyard::ContentBuilder::WriteContactSheet(contactSheet);
        }
        if (!validate.empty()) {
            // Problems come back as a list, so they are all printed before the exit code becomes
            // 1.
            const auto problems = tankyard::ContentValidator::ValidateDirectory(validate);
            for (const auto& problem : problems) {
                std::cerr << problem << '\n';
            }
            if (!problems.empty()) {
                return 1;
            }
            std::cout << "All packages in " << validate.string() << " are valid.\n";
        }
    } catch (const std::exception& error) {
        std::cerr << "tankyard-content: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
