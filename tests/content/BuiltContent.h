#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "content/ContentCatalogue.h"
#include "content/ContentFormat.h"
#include "content/ContentPackageLoader.h"
#include "content/Sha256.h"

namespace tankyard::testing {

// The content folder the build made, as a remote serves it.
class BuiltContent {
public:
    static std::filesystem::path Folder() {
        return std::filesystem::path(TANKYARD_BINARY_DIR) / "content";
    }

    static const ContentCatalogue& Catalogue() {
        static const ContentCatalogue catalogue =
                ContentCatalogue::Parse(ReadText(Folder() / ContentFormat::CATALOGUE_FILE));
        return catalogue;
    }

    static const std::vector<uint8_t>& Package(const std::string& key) {
        static std::map<std::string, std::vector<uint8_t>> packages;
        auto& bytes = packages[key];
        if (bytes.empty()) {
            bytes = ContentPackageLoader::ReadFile(Folder() / Catalogue().Find(key)->file);
        }
        return bytes;
    }

    // The catalogue and every package, by file name.
    static std::map<std::string, std::vector<uint8_t>> Files() {
        return FilesWith(Catalogue(), {});
    }

    // The files of a remote whose package for `key` is `bytes`, listed truthfully in its
    // catalogue, so that only the package's content can be wrong with it.
    static std::map<std::string, std::vector<uint8_t>> FilesWithPackage(
            const std::string& key, const std::vector<uint8_t>& bytes) {
        ContentCatalogue catalogue = Catalogue();
        const ContentCatalogue::Entry& entry = *catalogue.Find(key);
        catalogue.Add({key, entry.file, bytes.size(), Sha256::Hex(bytes)});
        return FilesWith(catalogue, {{entry.file, bytes}});
    }

    static std::vector<uint8_t> Bytes(const std::string& text) {
        return {text.begin(), text.end()};
    }

private:
    static std::string ReadText(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    static std::map<std::string, std::vector<uint8_t>> FilesWith(
            const ContentCatalogue& catalogue,
            const std::map<std::string, std::vector<uint8_t>>& replaced) {
        std::map<std::string, std::vector<uint8_t>> files = replaced;
        files.emplace(std::string(ContentFormat::CATALOGUE_FILE), Bytes(catalogue.ToJson()));
        for (const ContentCatalogue::Entry& entry : Catalogue().Entries()) {
            files.emplace(entry.file, Package(entry.key));
        }
        return files;
    }
};

// The names of the files in a cache folder, sorted.
inline std::vector<std::string> CacheFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        names.push_back(file.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tankyard::testing
