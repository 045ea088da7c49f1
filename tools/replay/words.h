#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace tamsel {

/// The words of one script line, read from left to right. A word of the wrong kind throws.
class Words {
public:
    /// Quotes keep a name together, and "#" begins a comment.
    explicit Words(std::string_view line);

    bool done() const { return m_next == m_words.size(); }
    bool nextIsNumber() const;
    bool nextIsQuoted() const { return !done() && m_words[m_next].quoted; }
    /// Takes the next word when it is this keyword.
    bool take(std::string_view keyword);

    std::string word(std::string_view what);
    float number();
    int integer();
    float seconds();
    engine::Vec2 point();
    /// Throws when words are left.
    void finish() const;

private:
    struct Word {
        std::string text;
        bool quoted;
    };
    std::vector<Word> m_words;
    std::size_t m_next = 0;
};

}  // namespace tamsel
