/*
 * Takes the first of four environment variables that is set and not empty, and cuts it at the
 * first separator.
 */
#include "engine/text/SystemLanguage.h"

#include <cstdlib>

namespace engine {

std::string SystemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string locale = value;
            // "de:fr" gives "de"; without a separator the whole value is kept.
            return locale.substr(0, locale.find_first_of("_.@:"));
        }
    }
    return {};
}

} // namespace engine
