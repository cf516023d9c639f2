/*
 * Cuts a text into lines or words by searching for the next separator from a moving start, copying
 * each piece into a string of its own.
 */
#include "textsplit.h"

std::vector<std::string> textLines(std::string_view text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        // Two '\n's in a row give end == start and so an empty line, which is kept.
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> textWords(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\v\f\r";
    std::vector<std::string> words;
    size_t start = text.find_first_not_of(blanks);
    while (start != std::string_view::npos) {
        const size_t end = text.find_first_of(blanks, start);
        // A last word with no blank after it passes npos as the length, which substr cuts to the
        // rest of the text.
        words.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        start = end == std::string_view::npos ? end : text.find_first_not_of(blanks, end);
    }
    return words;
}
