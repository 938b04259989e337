#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "models/data/json_serializer.h"
#include "models/helpers/operation_result.h"

namespace ZOR::Mobile::Helper {

// Game-data file routines. Both do their work before they return.
class FileHelper {
public:
    // Reads the whole file as JSON into a T. Any failure (missing file, text that is not JSON,
    // a value that does not fit its member) is reported in the result, never raised.
    template <typename T>
    static OperationResult<T> ReadJsonFile(const std::filesystem::path& fileName) {
        OperationResult<T> result;
        try {
            result.Data = Json::JsonSerializer::Deserialize<T>(ReadAllText(fileName));
            result.Succcess = true;
        } catch (const Json::JsonError& e) {
            // The file and the place, never the text around it.
            result.Data.reset();
            result.Message = "'" + fileName.string() + "': " + e.what();
            result.Succcess = false;
        } catch (const std::exception& e) {
            result.Data.reset();
            result.Message = e.what();
            result.Succcess = false;
        }
        return result;
    }

    // Replaces the file with the text (through a temporary file beside it, then a rename).
    // Returns (true, "success"), or (false, the cause).
    static std::pair<bool, std::string> WriteJsonFile(const std::filesystem::path& path,
                                                      std::string_view json);

    // The whole file as text; raises std::runtime_error with the file system's message.
    static std::string ReadAllText(const std::filesystem::path& fileName);
};

}  // namespace ZOR::Mobile::Helper
