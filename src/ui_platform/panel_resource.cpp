#include "ui_platform/panel_resource.h"

#include <toml++/toml.h>

#include <climits>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "ui_platform/one_line.h"
#include "ui_platform/resource_nesting.h"

namespace {

// Thrown inside the reader only; readPanelResource turns it into its result.
struct ResourceFault {
    ResourceStatus status;
    std::string message;
};

class ResourceReader {
  public:
    ResourceReader(const std::string &path, std::string_view language) : path_(path), language_(language) {}

    // Works on the raw text, so it has to run before toml::parse builds nested values from it. The
    // place found is already a line and column, and is put into the message directly.
    void checkNesting(std::string_view text) const {
        SourcePlace place{};
        std::string what;
        if (!nestingWithinLimits(text, place, what)) {
            throw ResourceFault{ResourceStatus::malformed, path_ + ":" + std::to_string(place.line) + ":" +
                                                               std::to_string(place.column) + ": " + what};
        }
    }

    void readPanel(const toml::table &root, int panelId, PanelResource &panel) const {
        const toml::table &table = panelTable(root, panelId);
        checkKeys(table, {"title", "width", "height", "callback", "control", "texts"}, "title");
        panel.languageCount = 0;
        copyTranslated(table, "title", panel.title, panel);
        panel.width = integer(table, "width", 1, kMaxPanelWidth);
        panel.height = integer(table, "height", 1, kMaxPanelHeight);
        panel.callbackPlace = copyText(table, "callback", panel.callback, false);
        readTexts(table, panel);
        panel.controlCount = 0;
        const toml::node *controls = table.get("control");
        if (controls == nullptr) return;
        const toml::array *list = controls->as_array();
        if (list == nullptr)
            throw malformed(*controls, "\"control\" must be a list of [[panel.N.control]] tables");
        for (const toml::node &entry : *list) {
            if (!entry.is_table()) throw malformed(entry, "each control must be a table");
            if (panel.controlCount == kMaxControls) {
                throw malformed(entry, "more than " + std::to_string(kMaxControls) + " controls");
            }
            ControlResource &control = panel.controls[panel.controlCount];
            readControl(*entry.as_table(), panel, control);
            checkAgainstEarlier(panel, control, *entry.as_table());
            ++panel.controlCount;
        }
    }

    // Takes a bare source region because a key and a parse error have a place in the text without
    // being nodes.
    ResourceFault malformed(const toml::source_region &place, const std::string &what) const {
        return {ResourceStatus::malformed, where(place) + ": " + what};
    }

    ResourceFault malformed(const toml::node &node, const std::string &what) const {
        return malformed(node.source(), what);
    }

  private:
    std::string where(const toml::source_region &place) const {
        if (place.begin.line == 0) return path_;
        return path_ + ":" + std::to_string(place.begin.line) + ":" + std::to_string(place.begin.column);
    }

    const toml::table &panelTable(const toml::table &root, int panelId) const {
        // TOML keys are texts: panel 3 is found under "3", and a table written as [panel.03] does
        // not match.
        const std::string key = std::to_string(panelId);
        const toml::node *panels = root.get("panel");
        if (panels == nullptr) throw notInFile(panelId);
        if (!panels->is_table()) throw malformed(*panels, "\"panel\" must be a table of [panel.N] tables");
        const toml::node *panel = panels->as_table()->get(key);
        if (panel == nullptr) throw notInFile(panelId);
        if (!panel->is_table()) throw malformed(*panel, "panel." + key + " must be a table");
        return *panel->as_table();
    }

    ResourceFault notInFile(int panelId) const {
        return {ResourceStatus::malformed,
                path_ + ": panel " + std::to_string(panelId) + " is not in the file"};
    }

    // [panel.N.texts]: each key names a text, and name_xx gives it in another
    // language, as a caption is given.
    void readTexts(const toml::table &panelTable, PanelResource &panel) const {
        panel.textCount = 0;
        const toml::node *node = panelTable.get("texts");
        if (node == nullptr) return;
        const toml::table *texts = node->as_table();
        if (texts == nullptr) throw malformed(*node, "\"texts\" must be a table of named texts");
        for (const auto &[key, value] : *texts) {
            if (isTranslation(*texts, key.str())) continue;
            if (panel.textCount == kMaxTexts) {
                throw malformed(key.source(), "more than " + std::to_string(kMaxTexts) + " texts");
            }
            TextResource &text = panel.texts[panel.textCount];
            if (!isTextName(key.str())) {
                throw malformed(key.source(), "a text's name is small letters, digits and _, at most " +
                                                  std::to_string(kTextNameSize - 1) + " bytes");
            }
            std::memcpy(text.name, key.str().data(), key.str().size());
            text.name[key.str().size()] = '\0';
            copyTranslated(*texts, key.str(), text.text, panel);
            ++panel.textCount;
        }
    }

    static bool isTextName(std::string_view name) {
        if (name.empty() || name.size() >= kTextNameSize) return false;
        for (const char c : name) {
            if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
        }
        return true;
    }

    // Whether `key` is another text of `texts` in some language, name_xx.
    static bool isTranslation(const toml::table &texts, std::string_view key) {
        const std::size_t mark = key.rfind('_');
        if (mark == std::string_view::npos) return false;
        const std::string_view base = key.substr(0, mark);
        return texts.contains(base) && !languageOf(key, base).empty();
    }

    void readControl(const toml::table &table, PanelResource &panel, ControlResource &control) const {
        checkKeys(
            table,
            {"id", "kind", "caption", "left", "top", "width", "height", "callback", "read_only", "default"},
            "caption");
        control.id = integer(table, "id", 1, INT_MAX);
        control.kind = kind(table);
        copyTranslated(table, "caption", control.caption, panel);
        control.left = integer(table, "left", 0, panel.width - 1, kInside);
        control.top = integer(table, "top", 0, panel.height - 1, kInside);
        control.width = integer(table, "width", 1, panel.width - control.left, kInside);
        control.height = integer(table, "height", 1, panel.height - control.top, kInside);
        control.callbackPlace = copyText(table, "callback", control.callback, false);
        control.readOnly = boolean(table, "read_only");
        control.isDefault = boolean(table, "default");
        if (control.readOnly && control.kind != ControlKind::text) {
            throw malformed(*table.get("read_only"), "read_only applies only to text controls");
        }
        if (control.isDefault && control.kind != ControlKind::button) {
            throw malformed(*table.get("default"), "only a button can be the default");
        }
    }

    // Expects `control` to be read in full but not yet counted. Since each control passes here
    // before it is counted, ids are unique and at most one button is the default in a finished
    // panel.
    void checkAgainstEarlier(const PanelResource &panel, const ControlResource &control,
                             const toml::table &table) const {
        for (std::size_t i = 0; i < panel.controlCount; ++i) {
            const ControlResource &earlier = panel.controls[i];
            if (earlier.id == control.id) {
                throw malformed(*table.get("id"), "duplicate control id " + std::to_string(control.id));
            }
            if (earlier.isDefault && control.isDefault) {
                throw malformed(*table.get("default"), "a second default button (control " +
                                                           std::to_string(earlier.id) + " is the first)");
            }
        }
    }

    // `translated` may also be given in other languages.
    void checkKeys(const toml::table &table, std::initializer_list<std::string_view> known,
                   std::string_view translated) const {
        for (const auto &[key, value] : table) {
            // Only the one translated key may carry a language: in a control "caption_ko" passes,
            // while "callback_ko" is unknown.
            bool isKnown = !languageOf(key.str(), translated).empty();
            for (std::string_view name : known) isKnown = isKnown || key.str() == name;
            if (!isKnown) throw malformed(key.source(), "unknown key \"" + std::string(key.str()) + "\"");
        }
    }

    // The language of `key` when it is `base` in another language, as
    // base_xx with xx a language's ISO 639 code (two or three small
    // letters); empty for any other key.
    static std::string_view languageOf(std::string_view key, std::string_view base) {
        // For the base "title", 5 bytes long, "title_ko" has 8 and "title_kor" 9, the two lengths
        // let through. The length test stands first so that key[base.size()] is inside the key.
        if (key.size() < base.size() + 3 || key.size() > base.size() + 4 ||
            key.substr(0, base.size()) != base || key[base.size()] != '_') {
            return {};
        }
        const std::string_view language = key.substr(base.size() + 1);
        for (const char letter : language) {
            if (letter < 'a' || letter > 'z') return {};
        }
        return language;
    }

    // A text given as `key` and, maybe, in other languages as key_xx, each
    // checked as `key` is whichever language is taken: the user's where the
    // resource has it, else `key` itself.
    template <std::size_t N>
    void copyTranslated(const toml::table &table, std::string_view key, char (&out)[N],
                        PanelResource &panel) const {
        copyText(table, key, out, true);
        for (const auto &[name, value] : table) {
            const std::string_view language = languageOf(name.str(), key);
            if (language.empty()) continue;
            char translation[N];
            copyText(table, name.str(), translation, true);
            noteLanguage(panel, language, value);
            if (language == language_) std::memcpy(out, translation, N);
        }
    }

    void noteLanguage(PanelResource &panel, std::string_view language, const toml::node &where) const {
        for (std::size_t i = 0; i < panel.languageCount; ++i) {
            if (language == panel.languages[i]) return;
        }
        if (panel.languageCount == kMaxLanguages) {
            throw malformed(where, "texts in more than " + std::to_string(kMaxLanguages) + " languages");
        }
        char *const code = panel.languages[panel.languageCount++];
        std::memcpy(code, language.data(), language.size());
        code[language.size()] = '\0';
    }

    const toml::node &required(const toml::table &table, std::string_view key) const {
        const toml::node *node = table.get(key);
        // An absent key has no place of its own, so the message points at the table that lacks it.
        if (node == nullptr) throw malformed(table, "missing key \"" + std::string(key) + "\"");
        return *node;
    }

    static constexpr std::string_view kInside = " to lie inside the panel";

    int integer(const toml::table &table, std::string_view key, int smallest, int largest,
                std::string_view why = {}) const {
        const toml::node &node = required(table, key);
        // value_exact does not convert, so 300.0 is refused here although it equals a whole
        // number.
        const std::optional<std::int64_t> value = node.value_exact<std::int64_t>();
        if (!value) throw malformed(node, "\"" + std::string(key) + "\" must be an integer");
        // Compared in 64 bits before the cast: 4294967297 is refused here, where a cast done first
        // could turn it into 1.
        if (*value < smallest || *value > largest) {
            throw malformed(node, "\"" + std::string(key) + "\" must be from " + std::to_string(smallest) +
                                      " to " + std::to_string(largest) + std::string(why));
        }
        return static_cast<int>(*value);
    }

    bool boolean(const toml::table &table, std::string_view key) const {
        const toml::node *node = table.get(key);
        // An absent flag is false, but one that is present must be a real boolean; 1 or "true" is
        // a fault.
        if (node == nullptr) return false;
        if (!node->is_boolean()) throw malformed(*node, "\"" + std::string(key) + "\" must be true or false");
        return node->as_boolean()->get();
    }

    ControlKind kind(const toml::table &table) const {
        const toml::node &node = required(table, "kind");
        const std::optional<std::string_view> name = node.value_exact<std::string_view>();
        if (!name) throw malformed(node, "\"kind\" must be a string");
        if (*name == "text") return ControlKind::text;
        if (*name == "button") return ControlKind::button;
        throw malformed(node,
                        "unknown kind \"" + std::string(*name) + "\" (a control is \"text\" or \"button\")");
    }

    // Copies the string at `key` with its terminator into `out`; an absent
    // optional key leaves `out` empty. Gives where the string stands.
    template <std::size_t N>
    SourcePlace copyText(const toml::table &table, std::string_view key, char (&out)[N],
                         bool isRequired) const {
        out[0] = '\0';
        const toml::node *node = isRequired ? &required(table, key) : table.get(key);
        if (node == nullptr) return {0, 0};
        const std::optional<std::string_view> text = node->value_exact<std::string_view>();
        // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) about
        // a literal + std::string here.
        const std::string name = std::string(1, '"').append(key).append(1, '"');
        if (!text) throw malformed(*node, name + " must be a string");
        if (text->find('\0') != std::string_view::npos) throw malformed(*node, name + " must not hold a NUL");
        // The limit counts bytes and leaves one for the terminator: a 64-byte caption takes 63,
        // which is 21 Hangul syllables at 3 bytes each in UTF-8.
        if (text->size() >= N) {
            throw malformed(*node, name + " is too long (" + std::to_string(text->size()) +
                                       " bytes, at most " + std::to_string(N - 1) + ")");
        }
        std::memcpy(out, text->data(), text->size());
        out[text->size()] = '\0';
        return {static_cast<int>(node->source().begin.line), static_cast<int>(node->source().begin.column)};
    }

    std::string path_;
    std::string_view language_;
};

}  // namespace

ResourceStatus readPanelResource(std::string_view text, const std::string &path, int panelId,
                                 PanelResource &panel, std::string &message, std::string_view language) {
    const ResourceReader reader(path, language);
    try {
        reader.checkNesting(text);
        try {
            // The parsed tree is a temporary that is gone after this statement; this works because
            // readPanel copies texts and numbers into `panel` and keeps no pointer into the tree.
            reader.readPanel(toml::parse(text, std::string_view(path)), panelId, panel);
        } catch (const toml::parse_error &error) {
            // Thrown from the inner handler to reach the outer one, so that syntax errors and the
            // reader's own faults get their message and status in one place.
            throw reader.malformed(error.source(), std::string(error.description()));
        }
    } catch (const ResourceFault &fault) {
        message = oneLine(fault.message);
        return fault.status;
    }
    return ResourceStatus::ok;
}
