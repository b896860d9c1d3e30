/*
 * Parses a purchase receipt from JSON and looks up single entries of its payload.
 */
#include "services/purchases/AndroidReceiptData.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game {

AndroidReceiptData AndroidReceiptData::FromJson(const std::string& text) {
    try {
        const auto json = nlohmann::json::parse(text);
        AndroidReceiptData receipt{.Store = json.value("Store", ""), .TransactionID = json.value("TransactionID", "")};
        // A missing or null payload leaves the map empty. One that is not an object of strings
        // throws, and is reported below as not being a receipt.
        if (const auto payload = json.value("Payload", nlohmann::json()); !payload.is_null())
            payload.get_to(receipt.Payload);
        return receipt;
    } catch (const nlohmann::json::parse_error& error) {
        // Only the position is passed on, not the library's message, which can quote the input.
        // This handler must stay first, as parse_error derives from the exception caught next.
        throw std::invalid_argument(fmt::format("not JSON at byte {}", error.byte));
    } catch (const nlohmann::json::exception&) {
        throw std::invalid_argument("JSON, but not in the form of a receipt");
    }
}

std::optional<std::string> AndroidReceiptData::PayloadEntry(const std::string& key) const {
    const auto entry = Payload.find(key);
    return entry == Payload.end() ? std::nullopt : std::optional(entry->second);
}

} // namespace game
