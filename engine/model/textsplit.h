#pragma once
// A text cut into lines and words without a stream: what std::getline and
// operator>> of a string stream give, at none of their code's size in the page.

#include <string>
#include <string_view>
#include <vector>

// The lines between '\n's, as std::getline reads them: a last line without
// its '\n' counts, an empty text and a final '\n' add none.
std::vector<std::string> textLines(std::string_view text);

// The runs of characters between blanks (space, tab, line breaks, \v, \f), as
// operator>> reads words in the C locale.
std::vector<std::string> textWords(std::string_view text);
