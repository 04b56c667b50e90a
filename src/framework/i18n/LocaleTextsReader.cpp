/*
 * Reads a locale file in one pass over the JSON parser's events, giving up at the first that does
 * not fit. The handler is a state machine: `place` says what may come next, and an event either
 * moves it on or returns false, which ends the parse. A key and its text are gathered in members
 * and enter the caller's map when their item closes. ReadPlainLocaleTexts hands the map out only
 * if the last place was reached.
 */
#include "framework/i18n/LocaleTextsReader.h"

#include <nlohmann/json.hpp>

namespace tarnwick::code {

namespace {

/// Follows the events of exactly that shape, and stops at the first other one.
class PlainLocaleHandler final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit PlainLocaleHandler(II18nService::TextsByKey& texts) : texts(texts) {}

    bool null() override { return false; }
    bool boolean(bool /*value*/) override { return false; }
    bool number_integer(number_integer_t /*value*/) override { return false; }
    bool number_unsigned(number_unsigned_t /*value*/) override { return false; }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return false; }
    bool binary(binary_t& /*value*/) override { return false; }
    bool string(string_t& value) override {
        if (place == Place::KEY_TEXT) {
            itemKey = std::move(value);
            hasKey = true;
        } else if (place == Place::TEXT) {
            itemText = std::move(value);
            hasText = true;
        } else {
            return false;
        }
        // Back to the item, so "k" and "v" may come in either order.
        place = Place::ITEM;
        return true;
    }
    bool start_object(std::size_t /*elements*/) override {
        if (place == Place::START) {
            place = Place::ROOT;
        } else if (place == Place::ITEMS) {
            place = Place::ITEM;
            // The flags are still true from the item before; without this reset, the next item's
            // "k" would be refused as a repeat.
            hasKey = hasText = false;
        } else {
            return false;
        }
        return true;
    }
    bool key(string_t& name) override {
        if (place == Place::ROOT && name == "items") {
            // Any other name at the root is refused, as is one after the array, where no branch
            // matches.
            place = Place::BEFORE_ITEMS;
        } else if (place == Place::ITEM && name == "k" && !hasKey) {
            place = Place::KEY_TEXT;
        } else if (place == Place::ITEM && name == "v" && !hasText) {
            place = Place::TEXT;
        } else {
            return false;
        }
        return true;
    }
    bool end_object() override {
        if (place == Place::ITEM && hasKey && hasText) {
            place = Place::ITEMS;
            // emplace inserts nothing for a key already in the map, and the false it reports stops
            // the parse, so a repeated key is refused here.
            return texts.emplace(std::move(itemKey), std::move(itemText)).second;
        }
        // An empty root object is refused, because its place is still ROOT.
        if (place == Place::AFTER_ITEMS) {
            place = Place::END;
            return true;
        }
        return false;
    }
    bool start_array(std::size_t /*elements*/) override {
        if (place != Place::BEFORE_ITEMS) {
            return false;
        }
        place = Place::ITEMS;
        return true;
    }
    bool end_array() override {
        if (place != Place::ITEMS) {
            return false;
        }
        // An empty array passes as well, and gives an empty map rather than nothing.
        place = Place::AFTER_ITEMS;
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override {
        return false;
    }

    bool Finished() const { return place == Place::END; }

private:
    // A file with one item goes START, ROOT, BEFORE_ITEMS, ITEMS, ITEM, KEY_TEXT, ITEM, TEXT,
    // ITEM, ITEMS, AFTER_ITEMS, END.
    enum class Place { START, ROOT, BEFORE_ITEMS, ITEMS, ITEM, KEY_TEXT, TEXT, AFTER_ITEMS, END };

    // Belongs to the caller and must outlive the handler.
    II18nService::TextsByKey& texts;
    Place place = Place::START;
    std::string itemKey;
    std::string itemText;
    bool hasKey = false;
    bool hasText = false;
};

} // namespace

std::optional<II18nService::TextsByKey> ReadPlainLocaleTexts(std::string_view json) {
    II18nService::TextsByKey texts;
    PlainLocaleHandler handler(texts);
    // A parse that stopped midway may have left some texts in the map, so they are dropped
    // together.
    if (!nlohmann::json::sax_parse(json, &handler) || !handler.Finished()) {
        return std::nullopt;
    }
    return texts;
}

} // namespace tarnwick::code
