/*
 * Reads whole files and replaces files by way of a temporary neighbour. Reading raises
 * std::runtime_error with the path and the cause, which the ReadJsonFile template turns into a
 * failed result. Writing reports its failures as a pair.
 */
#include "models/helpers/file_helper.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace ZOR::Mobile::Helper {

namespace {

std::string SystemMessage(int error) {
    return std::generic_category().message(error);
}

}  // namespace

std::string FileHelper::ReadAllText(const std::filesystem::path& fileName) {
    // Only a regular file is data: a folder is named as such, and a FIFO or device would block
    // or never end.
    std::error_code statusError;
    // This overload reports through the error code instead of raising. A missing file passes the
    // check below and is left to the open, which then supplies the cause.
    const auto status = std::filesystem::status(fileName, statusError);
    if (!statusError && std::filesystem::exists(status) &&
        !std::filesystem::is_regular_file(status)) {
        throw std::runtime_error("Could not read the file '" + fileName.string() + "': " +
                                 (std::filesystem::is_directory(status)
                                      ? "it is a directory."
                                      : "it is not a regular file."));
    }
    // Cleared so that an error left by an earlier call is not reported as the cause; if the open
    // fails without setting it, ENOENT stands in.
    errno = 0;
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        const int error = errno != 0 ? errno : ENOENT;
        throw std::runtime_error("Could not read the file '" + fileName.string() +
                                 "': " + SystemMessage(error));
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        throw std::runtime_error("Could not read the file '" + fileName.string() + "'.");
    }
    return text.str();
}

std::pair<bool, std::string> FileHelper::WriteJsonFile(const std::filesystem::path& path,
                                                       std::string_view json) {
    std::filesystem::path temporary = path;
    // Appends to the name itself, so "a.json" becomes "a.json.tmp" in the same folder, where the
    // rename needs no move between file systems.
    temporary += ".tmp";
    try {
        {
            errno = 0;
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            if (!out) {
                const int error = errno != 0 ? errno : EACCES;
                return {false, "Could not write the file '" + path.string() +
                                   "': " + SystemMessage(error)};
            }
            out.write(json.data(), static_cast<std::streamsize>(json.size()));
            // Small writes may sit in the stream's buffer, so a full disk may show only at the
            // flush; testing the stream earlier could miss it.
            out.flush();
            if (!out) {
                out.close();
                // The error-code overload keeps a failed cleanup from raising and hiding the first
                // cause.
                std::error_code ignored;
                std::filesystem::remove(temporary, ignored);
                return {false, "Could not write the file '" + path.string() + "'."};
            }
        }
        // The stream's block has ended, so the file is closed before it is renamed. Until this
        // step the old file at the path is untouched.
        std::filesystem::rename(temporary, path);
    } catch (const std::exception& e) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return {false, e.what()};
    }
    return {true, "success"};
}

}  // namespace ZOR::Mobile::Helper
