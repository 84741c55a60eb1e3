/*
 * Parses label markup in one pass over the bytes. Run tries each "<" as a tag: Apply changes the
 * open style (a stack of colours, a bold counter, a stack of links), and what it rejects goes to
 * Append as ordinary text. Append compares the open style with that of the last span and starts a
 * new span only on a difference, so tags alone produce none.
 */
#include "Platform/UI/RichText.h"

#include <cctype>

namespace Platform {
namespace {

// Longer "tags" are treated as text; bounds the look-ahead so a text full of "<" stays linear.
constexpr std::size_t MaxTagLength = 256;

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, which bytes above 127
        // would be where char is signed; hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> ParseLinkId(std::string_view body) {
    constexpr std::string_view prefix = "link=";
    if (body.size() < prefix.size() || !EqualsIgnoreCase(body.substr(0, prefix.size()), prefix)) {
        return std::nullopt;
    }
    std::string_view id = body.substr(prefix.size());
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (id.size() >= 2 && id.front() == '"' && id.back() == '"') {
        id = id.substr(1, id.size() - 2);
    }
    return std::string(id);
}

// Meant for a single Run: the document is moved out at the end, and the open styles are not reset.
class Parser {
public:
    RichTextDocument Run(std::string_view markup) {
        std::size_t i = 0;
        while (i < markup.size()) {
            if (markup[i] == '<') {
                std::size_t length = TagLength(markup, i);
                // The body excludes both brackets: for "<b>" the length is 3 and one byte is
                // passed on.
                if (length > 0 && Apply(markup.substr(i + 1, length - 2))) {
                    i += length;
                    continue;
                }
            }
            Append(markup[i]);
            ++i;
        }
        return std::move(document_);
    }

private:
    // Length of "<...>" starting at `start`, or 0 when no ">" closes it before another "<".
    static std::size_t TagLength(std::string_view markup, std::size_t start) {
        std::size_t end = std::min(markup.size(), start + MaxTagLength);
        for (std::size_t j = start + 1; j < end; ++j) {
            if (markup[j] == '>') {
                return j - start + 1;
            }
            if (markup[j] == '<') {
                // In "a<<b>" the first "<" therefore becomes text, and the second still opens a
                // tag.
                return 0;
            }
        }
        return 0;
    }

    // Applies a known tag and answers true; answers false for anything else.
    bool Apply(std::string_view body) {
        if (!body.empty() && body.front() == '#') {
            std::optional<Color> color = Color::FromHex(body.substr(1));
            if (!color) {
                return false;
            }
            colors_.push_back(*color);
            return true;
        }
        if (EqualsIgnoreCase(body, "/color")) {
            if (!colors_.empty()) {
                colors_.pop_back();
            }
            return true;
        }
        if (EqualsIgnoreCase(body, "b")) {
            ++boldDepth_;
            return true;
        }
        if (EqualsIgnoreCase(body, "/b")) {
            if (boldDepth_ > 0) {
                --boldDepth_;
            }
            return true;
        }
        if (EqualsIgnoreCase(body, "/link")) {
            if (!links_.empty()) {
                links_.pop_back();
            }
            return true;
        }
        if (std::optional<std::string> id = ParseLinkId(body)) {
            // The index is taken before the push below, so it names the entry about to be added; a
            // repeated id gets an entry of its own.
            links_.push_back(static_cast<int>(document_.linkIds.size()));
            document_.linkIds.push_back(std::move(*id));
            return true;
        }
        return false;
    }

    void Append(char c) {
        RichTextSpan style;
        if (!colors_.empty()) {
            style.color = colors_.back();
        }
        style.bold = boldDepth_ > 0;
        style.link = links_.empty() ? -1 : links_.back();
        auto& spans = document_.spans;
        // "a<b></b>c" stays one span, as the style is the same again when "c" arrives. Appending
        // byte by byte keeps characters whole: styles change only at tags, and "<" never occurs
        // inside a multi-byte UTF-8 sequence.
        if (spans.empty() || spans.back().color != style.color || spans.back().bold != style.bold ||
            spans.back().link != style.link) {
            spans.push_back(std::move(style));
        }
        spans.back().text.push_back(c);
    }

    RichTextDocument document_;
    std::vector<Color> colors_;
    int boldDepth_ = 0;
    std::vector<int> links_;
};

}  // namespace

std::string RichTextDocument::PlainText() const {
    std::string text;
    for (const RichTextSpan& span : spans) {
        text += span.text;
    }
    return text;
}

RichTextDocument RichText::Parse(std::string_view markup) {
    return Parser().Run(markup);
}

}  // namespace Platform
