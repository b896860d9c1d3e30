/*
 * Reads a JSON file once at construction and from then on only hands whole texts to a background
 * writer. The file passes through the reader before the writer takes it over, so no write can come
 * before the load.
 */
#include "platform/desktop/play/LocalRecord.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Storage.h"

namespace platform {

namespace {

engine::SafeFile AfterReading(engine::SafeFile file, const LocalRecord::Reader& read, engine::Log& log) {
    const auto isReadable = [&read](const std::string& text) {
        // Bad syntax and a reader that rejects the form both end here as unreadable; other
        // exceptions pass through.
        try {
            read(nlohmann::json::parse(text));
            return true;
        } catch (const nlohmann::json::exception&) {
            return false;
        }
    };
    file.Read(isReadable, log);
    return file;
}

} // namespace

LocalRecord::LocalRecord(engine::Storage& storage, const std::string& fileName, const Reader& read, engine::Log& log)
    : _writer(AfterReading(storage.OpenFile(fileName), read, log)) {}

void LocalRecord::Write(const nlohmann::json& content) {
    _writer.Submit(content.dump() + '\n');
}

void LocalRecord::Rewrite(const nlohmann::json& content) {
    _writer.SubmitRewrite(content.dump() + '\n');
}

} // namespace platform
