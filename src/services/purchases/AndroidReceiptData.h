#pragma once

#include <map>
#include <optional>
#include <string>

namespace game {

/// The receipt of a purchase.
struct AndroidReceiptData {
    /// Throws `std::invalid_argument`, whose message quotes nothing of the text, when that is no receipt.
    static AndroidReceiptData FromJson(const std::string& text);

    std::optional<std::string> PayloadEntry(const std::string& key) const;

    std::string Store;
    std::string TransactionID;
    std::map<std::string, std::string> Payload;
};

} // namespace game
